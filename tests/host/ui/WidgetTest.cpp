/*
 * Clicks, types and sets values on the widgets of a fake panel and checks which messages are
 * heard, and in what order. The messages collect in the log of uifakes::FakeState, and Heard()
 * builds the entry a test expects to find there. SetUp shows the panel and empties the log before
 * each test; a test clears it again where its own preparing steps would mix into the result.
 * Because whole logs are compared, an extra message fails a test as surely as a missing one.
 */
#include <string>
#include <vector>

#include "CWidgetObserver.h"
#include "IEditBoxAttributes.h"
#include "ITextControlData.h"
#include "ITriStateControlData.h"
#include "InterfacePtr.h"
#include "UIFixture.h"

using namespace uifakes;

namespace {

// A widget observer of the test's own, on a boss of the fake panel: its set helpers, with and without notification.
class Helpers : public CWidgetObserver {
public:
	explicit Helpers(IPMUnknown* panel) : CWidgetObserver(panel) {}
};

class WidgetTest : public UIFixture {
protected:
	void SetUp() override {
		// The base class makes the user that shows the panel, so it has to run first. The log is
		// cleared last, to drop whatever showing the panel wrote.
		UIFixture::SetUp();
		ASSERT_TRUE(user->ShowPanel(kFakePanelWidgetID));
		State().log.clear();
	}
	IControlView* Panel() { return user->Window(kFakePanelWidgetID); }
};

}  // namespace

TEST_F(WidgetTest, TheSetHelpersNotifyOnlyWhenAsked) {
	Helpers helpers(Panel());
	struct Case {
		const char* what;
		std::function<void(bool notify)> set;
		std::string heard;
	};
	const std::vector<Case> cases{
		{"text", [&](bool n) { helpers.SetTextControlData(kFieldB, PMString("x"), nil, kTrue, n); },
		 Heard(kFieldB, IID_ITEXTCONTROLDATA, kTextChangeStateMessage)},
		{"check box", [&](bool n) {
			 // The two calls set different states, because setting a check box to the state it
			 // already has sends nothing and the second call would stay silent. The text case can
			 // use "x" both times: setting the same text with notification is still heard.
			 helpers.SetTriStateControlData(kCheckBox, n ? ITriStateControlData::kSelected : ITriStateControlData::kIndeterminate, nil, kTrue, n);
		 }, Heard(kCheckBox, IID_ITRISTATECONTROLDATA, kTrueStateMessage)},
	};
	for (const Case& c : cases) {
		State().log.clear();
		c.set(false);
		EXPECT_TRUE(State().log.empty()) << c.what << ": a set without notification reaches no observer";
		c.set(true);
		// Comparing with a vector of one entry also proves that the notification came once.
		EXPECT_EQ(State().log, std::vector<std::string>{c.heard}) << c.what;
	}
	EXPECT_EQ(helpers.GetTextControlData(kFieldB), PMString("x"));
	EXPECT_EQ(helpers.GetTriStateControlData(kCheckBox), ITriStateControlData::kSelected);
}

TEST_F(WidgetTest, TriStatesReportEachChangeOfState) {
	InterfacePtr<ITriStateControlData> box(user->Widget(kFakePanelWidgetID, kCheckBox), IID_ITRISTATECONTROLDATA);
	ASSERT_TRUE(user->Click(kFakePanelWidgetID, kCheckBox));
	EXPECT_EQ(box->GetState(), ITriStateControlData::kSelected);
	ASSERT_TRUE(user->Click(kFakePanelWidgetID, kCheckBox));
	EXPECT_EQ(box->GetState(), ITriStateControlData::kUnselected);
	// The second call changes nothing. Three clicks and two calls therefore leave four entries in
	// the log, one of them for the mixed state.
	box->SetIndeterminate();
	box->SetIndeterminate();
	ASSERT_TRUE(user->Click(kFakePanelWidgetID, kCheckBox));
	EXPECT_EQ(State().log, (std::vector<std::string>{Heard(kCheckBox, IID_ITRISTATECONTROLDATA, kTrueStateMessage),
													  Heard(kCheckBox, IID_ITRISTATECONTROLDATA, kFalseStateMessage),
													  Heard(kCheckBox, IID_ITRISTATECONTROLDATA, kMixedStateMessage),
													  Heard(kCheckBox, IID_ITRISTATECONTROLDATA, kTrueStateMessage)}))
		<< "setting the state it has sends nothing; a mixed box becomes selected when clicked";
}

TEST_F(WidgetTest, ARadioButtonUnselectsTheOthersOfItsCluster) {
	ASSERT_TRUE(user->Click(kFakePanelWidgetID, kRadio0));
	State().log.clear();
	ASSERT_TRUE(user->Click(kFakePanelWidgetID, kRadio2));
	// The order matters: the button that loses the selection reports before the one that gains it.
	EXPECT_EQ(State().log, (std::vector<std::string>{Heard(kRadio0, IID_ITRISTATECONTROLDATA, kFalseStateMessage),
													  Heard(kRadio2, IID_ITRISTATECONTROLDATA, kTrueStateMessage)}));
	ASSERT_TRUE(user->Click(kFakePanelWidgetID, kRadio2));
	EXPECT_EQ(State().log.size(), 2u) << "a selected radio button stays as it is";
	// The state is read as a number here: 0 is unselected and 2 is selected.
	EXPECT_EQ(user->ReadWidget(kFakePanelWidgetID, kRadio0)->state, 0);
	EXPECT_EQ(user->ReadWidget(kFakePanelWidgetID, kRadio2)->state, 2);
}

TEST_F(WidgetTest, APushButtonReportsEachPressAndStaysUnselected) {
	ASSERT_TRUE(user->Click(kFakePanelWidgetID, kButton));
	ASSERT_TRUE(user->Click(kFakePanelWidgetID, kButton));
	// Two presses give two true-state messages and nothing else, so the button's return to
	// unselected is not reported.
	EXPECT_EQ(State().log, (std::vector<std::string>(2, Heard(kButton, IID_ITRISTATECONTROLDATA, kTrueStateMessage))));
	EXPECT_EQ(user->ReadWidget(kFakePanelWidgetID, kButton)->state, 0);
	user->Widget(kFakePanelWidgetID, kButton)->Disable();
	EXPECT_FALSE(user->Click(kFakePanelWidgetID, kButton)) << "a disabled button takes no clicks";
	EXPECT_EQ(State().log.size(), 2u);
}

TEST_F(WidgetTest, TypingChangesTheTextAtTheSelectionAndCommitsOnReturn) {
	ASSERT_TRUE(user->Focus(kFakePanelWidgetID, kFieldB));
	State().log.clear();
	ASSERT_TRUE(user->Type("abc"));
	InterfacePtr<IEditBoxAttributes> box(user->Widget(kFakePanelWidgetID, kFieldB), IID_IEDITBOXATTRIBUTES);
	EXPECT_EQ(user->ReadWidget(kFakePanelWidgetID, kFieldB)->text, "abc");
	EXPECT_EQ(box->GetSelectionStart(), 3);
	// Each typed character is a change of its own, so three letters give three messages.
	EXPECT_EQ(State().log, std::vector<std::string>(3, Heard(kFieldB, IID_ITEXTCONTROLDATA, kTextChangeStateMessage)));

	// The selection from 1 to 2 covers the "b" of "abc". X replaces it and Y follows, with the
	// caret then at 3. Left moves the caret to 2, Backspace takes the X and leaves it at 1, and
	// Delete takes the Y after it.
	box->SetSelection(1, 2);
	ASSERT_TRUE(user->Type("XY"));
	EXPECT_EQ(user->ReadWidget(kFakePanelWidgetID, kFieldB)->text, "aXYc");
	user->PressKey(testkit::UserInterface::Key::kLeft);
	user->PressKey(testkit::UserInterface::Key::kBackspace);
	EXPECT_EQ(user->ReadWidget(kFakePanelWidgetID, kFieldB)->text, "aYc");
	EXPECT_EQ(box->GetSelectionStart(), 1);
	user->PressKey(testkit::UserInterface::Key::kDelete);
	EXPECT_EQ(user->ReadWidget(kFakePanelWidgetID, kFieldB)->text, "ac");

	State().log.clear();
	// A false answer means the box did not use the key up. It commits all the same, but only on
	// the first Return, since nothing changes between the two.
	EXPECT_FALSE(user->PressKey(testkit::UserInterface::Key::kReturn)) << "Return goes on to the window";
	EXPECT_FALSE(user->PressKey(testkit::UserInterface::Key::kReturn));
	EXPECT_EQ(State().log, std::vector<std::string>{Heard(kFieldB, IID_ITEXTCONTROLDATA, kTextCommittedMessage)})
		<< "a text is committed once for each change";
	user->Type("d");
	State().log.clear();
	ASSERT_TRUE(user->FocusDocument());
	// The commit has to come before the loss of focus, so an observer of the focus message already
	// finds the text committed.
	EXPECT_EQ(State().log, (std::vector<std::string>{Heard(kFieldB, IID_ITEXTCONTROLDATA, kTextCommittedMessage),
													  Heard(kFieldB, IID_IKEYFOCUS, kLostKeyFocusMessage)}))
		<< "leaving the box commits what was typed";
}

TEST_F(WidgetTest, AProgramsTextCountsAsTypedOnlyWhenItSaysSo) {
	InterfacePtr<ITextControlData> text(user->Widget(kFakePanelWidgetID, kFieldB), IID_ITEXTCONTROLDATA);
	ASSERT_TRUE(user->Focus(kFakePanelWidgetID, kFieldB));
	text->SetString(PMString("set"), kTrue, kTrue);
	State().log.clear();
	user->PressKey(testkit::UserInterface::Key::kReturn);
	EXPECT_TRUE(State().log.empty()) << "nothing typed, nothing to commit";
	// Only the fourth argument differs from the earlier call. It marks the text as typed, so
	// Return now has something to commit.
	text->SetString(PMString("as typed"), kTrue, kTrue, kTrue);
	State().log.clear();
	user->PressKey(testkit::UserInterface::Key::kReturn);
	EXPECT_EQ(State().log, std::vector<std::string>{Heard(kFieldB, IID_ITEXTCONTROLDATA, kTextCommittedMessage)});
}
