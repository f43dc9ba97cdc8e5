/*
 * Checks what an alert shows, which answer it takes and what is recorded of it, first for alerts
 * raised through CAlert and then for one the host raises when a document will not open. Answers
 * are queued on the simulated user before the call, because ModalAlert returns with a button
 * already chosen. The tests then compare the returned number and the alert records, which pile up
 * in the order the alerts came.
 */
#include <string>
#include <vector>

#include "CAlert.h"
#include "IDFile.h"
#include "IDocumentCommands.h"
#include "UIFixture.h"
#include "UtilsBoss.h"

using testkit::UserAnswer;

using AlertTest = UIFixture;

TEST_F(AlertTest, AWarningShowsItsKeyTranslatedAndIsRecorded) {
	CAlert::WarningAlert(PMString("qy14f7kFakeWarningKey"));
	PMString shownAsItIs("qy14f7kFakeWarningKey");
	// The text is the same as before and only the flag differs, so a different result in the
	// second alert comes from the flag.
	shownAsItIs.SetTranslatable(kFalse);
	CAlert::WarningAlert(shownAsItIs);
	// Fatal on purpose: the indexing below needs both records to exist.
	ASSERT_EQ(user->Alerts().size(), 2u);
	const AlertRecord& first = user->Alerts()[0];
	EXPECT_EQ(first.kind, AlertRecord::Kind::kWarning);
	EXPECT_EQ(first.message, "qy14f7kFakeWarningKey");
	EXPECT_EQ(first.shown, "Something is wrong");
	EXPECT_EQ(first.buttons, std::vector<std::string>{"OK"});
	EXPECT_FALSE(first.answered) << "no answer waited: the default button";
	EXPECT_EQ(user->Alerts()[1].shown, "qy14f7kFakeWarningKey");
}

TEST_F(AlertTest, AYesNoAlertTakesTheAnswerGiven) {
	struct Case {
		const char* what;
		std::vector<UserAnswer> answers;
		int16 chosen;
		// Stays empty when the answer was taken or when none was queued.
		std::string unfit = {};
	};
	const std::vector<Case> cases{
		{"Yes", {UserAnswer::Yes()}, 1},
		{"No", {UserAnswer::No()}, 2},
		{"Cancel: the last button", {UserAnswer::Cancel()}, 2},
		{"no answer: the default", {}, 1},
		{"a button by number", {UserAnswer().PressButton(2)}, 2},
		// Answers no user could give: not taken, the default button instead.
		{"a button it lacks", {UserAnswer().PressButton(3)}, 1, "it has 2 buttons: there is no button 3"},
		{"a field", {UserAnswer().SetText(WidgetID(0x14F707), "x").PressNo()}, 1,
		 "an alert has no fields to fill or click"},
	};
	for (const Case& c : cases) {
		for (const UserAnswer& a : c.answers) user->AnswerNext(a);
		// The empty third label makes no button, which leaves Yes as 1 and No as 2; Cancel
		// therefore gives 2. The 1 after the labels is the default button, chosen when no fitting
		// answer is there.
		EXPECT_EQ(CAlert::ModalAlert(PMString("Delete?"), PMString("Yes"), PMString("No"), PMString(""), 1,
									 CAlert::eQuestionIcon),
				  c.chosen)
			<< c.what;
		EXPECT_EQ(user->Alerts().back().chosen, c.chosen) << c.what;
		EXPECT_EQ(user->Alerts().back().unfitAnswer, c.unfit) << c.what;
		EXPECT_EQ(user->Alerts().back().buttons, (std::vector<std::string>{"Yes", "No"})) << c.what;
	}
	// Unfit answers are used up too. One left in the queue would go to the next case and shift
	// every result after it.
	EXPECT_EQ(user->PendingAnswers(), 0u);
}

// A document file that cannot be opened: with the user in front the host says why in one error alert; a caller
// that suppresses the interface is told by the result and the last error alone.
TEST_F(AlertTest, AFileThatCannotBeOpenedIsToldWithTheUserInFront) {
	Utils<IDocumentCommands> commands;
	ASSERT_TRUE(commands);
	const IDFile missing("/nonexistent/folder/missing.numo");
	UIDRef opened;
	// The suppressed call goes first, while the alert list is still empty; after the kFullUI call
	// an empty list could no longer be expected.
	EXPECT_NE(commands->Open(&opened, missing, kSuppressUI), kSuccess);
	EXPECT_TRUE(user->Alerts().empty());
	EXPECT_NE(commands->Open(&opened, missing, kFullUI), kSuccess);
	ASSERT_EQ(user->Alerts().size(), 1u);
	EXPECT_EQ(user->Alerts()[0].kind, AlertRecord::Kind::kError);
	EXPECT_EQ(user->Alerts()[0].shown, commands->GetLastErrorMessage().GetUTF8String());
	EXPECT_NE(user->Alerts()[0].shown.find("missing.numo"), std::string::npos);
}
