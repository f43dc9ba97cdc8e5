/*
 * Runs a fake modal dialog through its whole life and checks how answers and key presses end it,
 * what reaches its data, and what the rest of the host sees meanwhile. Most tests queue answers on
 * the user and then call Run, which creates, opens and waits for the dialog; one test leaves the
 * dialog open and presses keys in it instead. The fakes write each step to the log in State(), so
 * its order shows the sequence of initialize, validate and apply. The user keeps a separate record
 * of each dialog and alert.
 */
#include <string>
#include <vector>

#include "CAlert.h"
#include "CWidgetObserver.h"
#include "DialogIDs.h"
#include "IApplication.h"
#include "IDialog.h"
#include "IDialogMgr.h"
#include "ISession.h"
#include "IStringData.h"
#include "ITextControlData.h"
#include "InterfacePtr.h"
#include "UIFixture.h"

using namespace uifakes;
using testkit::UserAnswer;

namespace {

class DialogTest : public UIFixture {
protected:
	IDialogMgr* DialogMgr() {
		InterfacePtr<IApplication> app(host->Session()->QueryApplication());
		InterfacePtr<IDialogMgr> mgr(app, IID_IDIALOGMGR);
		return mgr.get();  // the application keeps it
	}

	// Opens the fake dialog with the text in its field, waits for it, and answers what the field held on OK.
	IDialog::Outcome Run(const std::string& initial, std::string* result = nullptr) {
		// A failed ASSERT inside the lambda leaves the lambda alone, not Run. The caller then gets
		// kStillOpen, which no test here expects, so the failure shows there as well.
		IDialog::Outcome outcome = IDialog::kStillOpen;
		host->AsOneEntry([&] {
			InterfacePtr<IDialog> dialog(DialogMgr()->CreateNewDialog(
				RsrcSpec(MLocaleSetting::GetLocale(), kFakeUIPluginID, kViewRsrcType, kFakeDialogRsrcID)));
			ASSERT_NE(dialog, nullptr);
			InterfacePtr<IStringData> data(dialog->GetDialogPanel(), IID_ISTRINGDATA);
			// Set before Open, so that the field comes up with this text; the first test finds
			// "first" in the record of what was shown.
			data->Set(PMString(initial.c_str()));
			dialog->Open();
			dialog->WaitForDialog();
			outcome = dialog->GetOutcome();
			// Reads the dialog's data, not its field. After a cancel this is still the initial
			// text, whatever was typed.
			if (result) *result = data->GetString().GetUTF8String();
			EXPECT_FALSE(dialog->IsOpen());
		});
		return outcome;
	}
};

}  // namespace

TEST_F(DialogTest, OKValidatesAppliesAndReentersTheHost) {
	ASSERT_TRUE(user->ShowPanel(kFakePanelWidgetID));
	// Called while Run is still waiting in WaitForDialog, so everything in it happens with the
	// dialog open.
	State().onApply = [&] {
		// Inside the modal dialog the host goes on: the panel's widgets notify, and an alert comes up and is answered.
		InterfacePtr<ITextControlData> text(user->Widget(kFakePanelWidgetID, kFieldB), IID_ITEXTCONTROLDATA);
		text->SetString(PMString("from the dialog"));
		CAlert::WarningAlert(PMString("qy14f7kFakeWarningKey"));
		State().log.push_back("alert answered");
	};
	// Answers are taken in the order they are queued: the dialog comes up first and takes this
	// one, and the alert raised during apply takes the next.
	user->AnswerNext(UserAnswer().SetText(kDialogField, "typed").PressOK());
	user->AnswerNext(UserAnswer::OK());
	std::string result;
	EXPECT_EQ(Run("first", &result), IDialog::kOK);
	EXPECT_EQ(result, "typed");
	// The message from kFieldB stands between "apply" and "alert answered", so the panel's
	// observer heard the change before the callback had finished.
	EXPECT_EQ(State().log, (std::vector<std::string>{"initialize", "validate", "apply", Heard(kFieldB, IID_ITEXTCONTROLDATA, kTextChangeStateMessage),
													  "alert answered"}));
	ASSERT_EQ(user->Dialogs().size(), 1u);
	const DialogRecord& record = user->Dialogs().front();
	EXPECT_EQ(record.title, "Fake dialog");
	EXPECT_EQ(record.shown.Find(kDialogField)->text, "first") << "what the user saw when it came up";
	EXPECT_TRUE(record.shown.Find(kDialogField)->focused) << "the first field has the key focus";
	EXPECT_EQ(record.closing.Find(kDialogField)->text, "typed");
	ASSERT_EQ(user->Alerts().size(), 1u);
	EXPECT_TRUE(user->Alerts().front().answered);
	EXPECT_EQ(user->PendingAnswers(), 0u);
}

TEST_F(DialogTest, ARefusedFieldGetsTheFocusAndTheDialogStaysOpen) {
	// A single answer with two OK presses. The first meets an empty field and is refused, and the
	// remaining steps go on in the same dialog, which gives two "validate" entries but one
	// "apply".
	user->AnswerNext(UserAnswer().SetText(kDialogField, "").PressOK().SetText(kDialogField, "fixed").PressOK());
	std::string result;
	EXPECT_EQ(Run("x", &result), IDialog::kOK);
	EXPECT_EQ(result, "fixed");
	EXPECT_EQ(State().log, (std::vector<std::string>{"initialize", "validate", "validate", "apply"}));
	EXPECT_EQ(user->Dialogs().front().refusedFields, std::vector<WidgetID>{kDialogField});
}

TEST_F(DialogTest, AnswersEndTheDialogAsTheUserDoes) {
	struct Case {
		const char* what;
		std::vector<UserAnswer> answers;  // none: nobody answers
		IDialog::Outcome outcome;
		bool applied;
	};
	const std::vector<Case> cases{
		{"OK", {UserAnswer::OK()}, IDialog::kOK, true},
		{"Cancel", {UserAnswer::Cancel()}, IDialog::kCancelled, false},
		{"the close box", {UserAnswer::Close()}, IDialog::kClosed, false},
		{"no answer: cancelled", {}, IDialog::kCancelled, false},
		{"steps that do not end it: cancelled", {UserAnswer().Click(kDialogCheck)}, IDialog::kCancelled, false},
		{"a refusal never fixed: cancelled", {UserAnswer().SetText(kDialogField, "").PressOK()}, IDialog::kCancelled, false},
	};
	for (const Case& c : cases) {
		// The cases share one log; without this the "apply" of the OK case would still be found in
		// the cancelled ones.
		State().log.clear();
		for (const UserAnswer& a : c.answers) user->AnswerNext(a);
		std::string result;
		EXPECT_EQ(Run("start", &result), c.outcome) << c.what;
		// Holds for the OK case too, since nothing was typed and "start" is applied over itself.
		// In the refused case the emptied field never gets as far as the data.
		EXPECT_EQ(result, "start") << c.what << ": the dialog's data changes only when it applies";
		EXPECT_EQ(std::find(State().log.begin(), State().log.end(), "apply") != State().log.end(), c.applied) << c.what;
		// Records add up over the cases, so the latest dialog is at the back.
		EXPECT_EQ(user->Dialogs().back().outcome, c.outcome) << c.what;
	}
}

TEST_F(DialogTest, ReturnAndEscapeInADialogPressItsButtons) {
	// Stays in the queue: this dialog is opened without WaitForDialog, and its text is typed
	// through AnswerOpenDialog below. The count at the end includes it.
	user->AnswerNext(UserAnswer().SetText(kDialogField, "keyed"));
	// The dialog is left open without waiting; the user then presses keys in it.
	InterfacePtr<IDialog> dialog;
	// The pointer is declared outside the lambda so that the outcome can still be read after a key
	// has closed the dialog.
	host->AsOneEntry([&] {
		dialog.reset(DialogMgr()->CreateNewDialog(
			RsrcSpec(MLocaleSetting::GetLocale(), kFakeUIPluginID, kViewRsrcType, kFakeDialogRsrcID)));
		dialog->Open();
	});
	ASSERT_TRUE(user->IsDialogOpen());
	EXPECT_FALSE(user->Click(kFakePanelWidgetID, kButton)) << "while a dialog is open, other windows take no clicks";
	// Acts on the open dialog at once and does not go through the queue. The field needs some text
	// here, because OK refuses an empty one.
	ASSERT_TRUE(user->AnswerOpenDialog(UserAnswer().SetText(kDialogField, "keyed")));
	ASSERT_TRUE(user->PressKey(testkit::UserInterface::Key::kReturn));
	EXPECT_EQ(dialog->GetOutcome(), IDialog::kOK);
	EXPECT_FALSE(user->IsDialogOpen());

	host->AsOneEntry([&] {
		dialog.reset(DialogMgr()->CreateNewDialog(
			RsrcSpec(MLocaleSetting::GetLocale(), kFakeUIPluginID, kViewRsrcType, kFakeDialogRsrcID)));
		dialog->Open();
	});
	ASSERT_TRUE(user->PressKey(testkit::UserInterface::Key::kEscape));
	EXPECT_EQ(dialog->GetOutcome(), IDialog::kCancelled);
	user->AnswerNext(UserAnswer());  // left for a dialog that never comes
	// Two are left: the "keyed" answer from the start and the empty one just queued.
	EXPECT_EQ(user->PendingAnswers(), 2u);
}

TEST_F(DialogTest, AModalDialogTakesTheFocusAwayAndGivesItBackWithoutAWord) {
	ASSERT_TRUE(user->ShowPanel(kFakePanelWidgetID));
	ASSERT_TRUE(user->Focus(kFakePanelWidgetID, kFieldB));
	// Drops the message that focusing kFieldB has just caused, so the log below holds only what
	// the dialog brings about.
	State().log.clear();
	user->AnswerNext(UserAnswer().SetText(kDialogField, "in the dialog").PressOK());
	EXPECT_EQ(Run("x"), IDialog::kOK);
	EXPECT_EQ(user->FocusedWidget(), kFieldB);
	EXPECT_EQ(State().log, (std::vector<std::string>{"initialize", "validate", "apply"}))
		<< "the panel's edit box hears no focus messages";
}

TEST_F(DialogTest, AMissingResourceMakesNoDialog) {
	// No view has this resource ID. The result must be null, and the count below shows that no
	// dialog was left open by the attempt.
	EXPECT_EQ(DialogMgr()->CreateNewDialog(RsrcSpec(MLocaleSetting::GetLocale(), kFakeUIPluginID, kViewRsrcType, 999)),
			  nullptr);
	EXPECT_EQ(DialogMgr()->CountOpenDialogs(), 0);
}
