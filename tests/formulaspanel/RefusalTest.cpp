#include "DialogIDs.h"
#include "FormulasPanelFixture.h"

using testkit::UserAnswer;

// A commit the model refuses opens the warning alert with why; OK abandons the edit, any other close goes on with it.
class RefusalTest : public FormulasPanelFixture {
protected:
	// The message of the last warning alert the user read, and how it ended.
	std::string AlertMessage() const {
		if (ui->Dialogs().empty()) return "<no alert>";
		const testkit::DialogRecord& alert = ui->Dialogs().back();
		const testkit::WidgetState* text = alert.shown.Find(kNumoUIWarningAlertTextWidgetID);
		return text ? text->text : "<no message>";
	}
	IDialog::Outcome AlertOutcome() const { return ui->Dialogs().empty() ? IDialog::kStillOpen : ui->Dialogs().back().outcome; }
	void TypeNewFormula(const std::string& text) {
		ASSERT_TRUE(PickCell(3, 1));
		ASSERT_TRUE(FocusEditBox());
		ASSERT_TRUE(Type(text));
	}
};

// The parser's own text is shown; any close but OK goes on with the edit, the error's range selected in the box.
TEST_F(RefusalTest, AParseErrorIsShownAndTheEditGoesOnWithItsRangeSelected) {
	const struct {
		const char* how;
		UserAnswer answer;
	} closes[] = {{"Cancel", UserAnswer::Cancel()}, {"the close box", UserAnswer::Close()}};
	TypeNewFormula("=1+(2*");
	for (const auto& c : closes) {
		SCOPED_TRACE(c.how);
		ui->AnswerNext(c.answer);
		EXPECT_TRUE(Press(Key::kReturn)) << "a refused text keeps the key";
		EXPECT_EQ(ui->Dialogs().back().rsrcID, kNumoUIWarningAlertDialogRsrcID);
		EXPECT_EQ(AlertMessage(), "A value is missing.") << "the parser's text for its code";
		const testkit::WidgetState* cancel = ui->Dialogs().back().shown.Find(kCancelButton_WidgetID);
		ASSERT_TRUE(cancel);
		EXPECT_TRUE(cancel->hilited) << "the alert opens with its Cancel button hilited";
		EXPECT_NE(AlertOutcome(), IDialog::kOK);
		EXPECT_EQ(EditState(), kNumoUIFormulaEditActive);
		EXPECT_EQ(ui->FocusedWidget(), kNumoUIEditFormulaWidgetID);
		EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), "=1+(2*");
		EXPECT_EQ(EditSelection(), std::make_pair(5, 6)) << "the operator at fault";
		EXPECT_EQ(FormulaCount(), 1);
		EXPECT_EQ(Cell(3, 1), "");
	}
	ASSERT_TRUE(Type("3)")) << "typing replaces the error's range";
	Press(Key::kReturn);
	EXPECT_EQ(Cell(3, 1), "24");
}

// OK abandons the edit: a formula never stored goes, an existing one keeps its text.
TEST_F(RefusalTest, OKAbandonsTheEdit) {
	TypeNewFormula("=SUM(");
	ui->AnswerNext(UserAnswer::OK());
	EXPECT_FALSE(Press(Key::kReturn)) << "the edit has ended: the key goes on as usual";
	EXPECT_EQ(AlertOutcome(), IDialog::kOK);
	EXPECT_EQ(FormulaCount(), 0);
	EXPECT_EQ(EditState(), kNumoUIFormulaEditIdle);
	EXPECT_TRUE(Rows().empty());

	EnterFormula(3, 1, "=2+2");
	ASSERT_TRUE(PickCell(3, 1));
	ASSERT_TRUE(ui->SetText(kPanel, kNumoUIEditFormulaWidgetID, "=2+"));
	ui->AnswerNext(UserAnswer::OK());
	Press(Key::kReturn);
	EXPECT_EQ(StoredText(NthFormula(0)), "2 + 2");
	EXPECT_EQ(Cell(3, 1), "4");
	EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), "2 + 2");
	EXPECT_EQ(EditState(), kNumoUIFormulaEditIdle);
}

// A text that parses but whose value is an error is refused with the error's own text, and no range.
TEST_F(RefusalTest, AnErrorValueIsRefusedWithItsText) {
	TypeNewFormula("=B2/0");
	ui->AnswerNext(UserAnswer::Cancel());
	Press(Key::kReturn);
	EXPECT_EQ(AlertMessage(), "Division by zero");
	EXPECT_EQ(EditSelection(), std::make_pair(0, 0));
	EXPECT_EQ(EditState(), kNumoUIFormulaEditActive);
}

// Leaving the edit box with a refused text shows the alert and keeps the key focus in the box.
TEST_F(RefusalTest, LeavingTheBoxWithARefusedTextKeepsTheFocus) {
	TypeNewFormula("=1+");
	ui->AnswerNext(UserAnswer::Cancel());
	EXPECT_FALSE(ui->FocusDocument());
	EXPECT_EQ(ui->FocusedWidget(), kNumoUIEditFormulaWidgetID);
	EXPECT_EQ(ui->Dialogs().size(), 1u);
	EXPECT_EQ(EditState(), kNumoUIFormulaEditActive);
}

// The focus leaving right after a refused Return commits nothing, so the alert is not shown twice for one text;
// once the box has had the focus again, leaving it commits as before.
TEST_F(RefusalTest, TheFirstLeaveAfterARefusedReturnCommitsNothing) {
	TypeNewFormula("=1+");
	ui->AnswerNext(UserAnswer::Cancel());
	Press(Key::kReturn);
	ASSERT_EQ(ui->Dialogs().size(), 1u);
	EXPECT_TRUE(ui->FocusDocument());
	EXPECT_EQ(ui->Dialogs().size(), 1u);
	EXPECT_EQ(EditState(), kNumoUIFormulaEditActive) << "the edit goes on";
	EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), "=1+");

	ASSERT_TRUE(FocusEditBox());
	ui->AnswerNext(UserAnswer::Cancel());
	EXPECT_FALSE(ui->FocusDocument());
	EXPECT_EQ(ui->Dialogs().size(), 2u);
	ASSERT_TRUE(ui->SetText(kPanel, kNumoUIEditFormulaWidgetID, "=1+2"));
	EXPECT_TRUE(ui->FocusDocument());
	EXPECT_EQ(Cell(3, 1), "3");
	EXPECT_EQ(EditState(), kNumoUIFormulaEditIdle);
}

// A click on another row while a formula is edited commits it first: accepted, the row clicked is shown; refused,
// the edited row stays the only one selected.
TEST_F(RefusalTest, ClickingAnotherRowCommitsTheEditFirst) {
	EnterFormula(1, 2, "=10");
	EnterFormula(2, 2, "=20");
	ASSERT_TRUE(PickCell(2, 2));
	ASSERT_TRUE(ui->SetText(kPanel, kNumoUIEditFormulaWidgetID, "=21"));
	ASSERT_TRUE(ui->ClickRow(kPanel, kNumoUITreeViewWidgetID, 0));
	EXPECT_EQ(StoredText(NthFormula(1)), "21");
	EXPECT_EQ(SelectedRows(), (std::vector<int32>{0}));
	EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), "10");
	EXPECT_EQ(EditState(), kNumoUIFormulaEditIdle);

	ASSERT_TRUE(PickCell(2, 2));
	ASSERT_TRUE(ui->SetText(kPanel, kNumoUIEditFormulaWidgetID, "=2*"));
	ui->AnswerNext(UserAnswer::Cancel());
	ASSERT_TRUE(ui->ClickRow(kPanel, kNumoUITreeViewWidgetID, 0));
	EXPECT_EQ(ui->Dialogs().size(), 1u);
	EXPECT_EQ(SelectedRows(), (std::vector<int32>{1})) << "the edited formula's row is selected again";
	EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), "=2*");
	EXPECT_EQ(EditState(), kNumoUIFormulaEditActive);
	EXPECT_EQ(StoredText(NthFormula(1)), "21");
}
