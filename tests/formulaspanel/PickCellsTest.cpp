#include "FormulasPanelFixture.h"
#include "IRangeData.h"
#include "TableNameQuotingCases.h"

// With the select-cells button on, cells picked in the document go into the formula being edited as references,
// at the edit box's selection.
class PickCellsTest : public FormulasPanelFixture {
protected:
	void StartFormula(const std::string& text) {
		ASSERT_TRUE(PickCell(3, 1));
		ASSERT_TRUE(FocusEditBox());
		ASSERT_TRUE(Type(text));
		ASSERT_TRUE(Click(kNumoUISelectCellsButtonWidgetID));
		ASSERT_EQ(TriState(kNumoUISelectCellsButtonWidgetID), 2);
		ASSERT_EQ(ui->FocusedWidget(), kNumoUIEditFormulaWidgetID) << "a click on a button leaves the focus";
	}
};

// Each pick lands at the caret, a comma first when a value stands before it; the caret goes after it.
TEST_F(PickCellsTest, PickedCellsAreInsertedAtTheCaret) {
	StartFormula("=SUM(");
	ASSERT_TRUE(PickCell(1, 1));
	EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), "=SUM(B2");
	EXPECT_EQ(ui->FocusedWidget(), kNumoUIEditFormulaWidgetID) << "the focus comes back for the next key";
	EXPECT_EQ(EditSelection(), std::make_pair(7, 7));
	EXPECT_EQ(Shown(kNumoUIFormulaResultTextWidgetID), "") << "not a formula yet";
	ASSERT_TRUE(PickCells(GridArea(1, 2, 3, 3)));
	EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), "=SUM(B2, C2:C3");
	ASSERT_TRUE(Type(")"));
	EXPECT_EQ(Shown(kNumoUIFormulaResultTextWidgetID), "=9");
	EXPECT_EQ(EditState(), kNumoUIFormulaEditActive) << "picking commits nothing";
	Press(Key::kReturn);
	EXPECT_EQ(Cell(3, 1), "9");
	EXPECT_EQ(TriState(kNumoUISelectCellsButtonWidgetID), 0);
}

// While the user drags over cells the reference stays selected, so each pick of the drag replaces the last.
TEST_F(PickCellsTest, DraggingOverCellsReplacesTheReferenceUntilRelease) {
	StartFormula("=SUM(");
	ui->FocusDocument();
	ASSERT_TRUE(selection->DragCells(table, {GridArea(1, 1, 2, 2), GridArea(1, 1, 3, 2), GridArea(1, 1, 3, 3)}));
	EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), "=SUM(B2:C3");
	EXPECT_EQ(EditSelection(), std::make_pair(10, 10));
	EXPECT_EQ(ui->FocusedWidget(), kNumoUIEditFormulaWidgetID);
}

// No comma after an operator, a parenthesis or at the start; one after a letter or a digit.
TEST_F(PickCellsTest, ACommaOnlyFollowsAValue) {
	const struct {
		const char* typed;
		const char* result;
	} cases[] = {{"=1+", "=1+B2"}, {"=(", "=(B2"}, {"", "B2"}, {"=A", "=A, B2"}, {"=7", "=7, B2"}};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.typed);
		StartFormula(c.typed);
		ASSERT_TRUE(PickCell(1, 1));
		EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), c.result);
		Press(Key::kEscape);
	}
}

// A cell of another table is named by its table, between double quotes, a quote inside it doubled.
TEST_F(PickCellsTest, CellsOfAnotherTableCarryItsName) {
	const UIDRef prices = NewTable("Prices", {{"1", "2"}, {"3", "4"}});
	const UIDRef quoted = NewTable("Bob\"s", {{"5", "6"}});
	StartFormula("=A1");
	ui->FocusDocument();
	ASSERT_TRUE(selection->SelectCell(prices, GridAddress(1, 1)));
	EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), "=A1, \"Prices\".B2");
	ui->FocusDocument();
	ASSERT_TRUE(selection->SelectCells(quoted, GridArea(0, 0, 1, 2)));
	EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), "=A1, \"Prices\".B2, \"Bob\"\"s\".A1:B1");
	ASSERT_TRUE(ui->SetText(kPanel, kNumoUIEditFormulaWidgetID, "=SUM(\"Prices\".B2, \"Bob\"\"s\".A1:B1)"));
	EXPECT_EQ(Shown(kNumoUIFormulaResultTextWidgetID), "=15") << "the reference reads back as the tables picked";
}

// Whatever a table is named, a picked cell of it names it as formulas write table names, and reads back as it.
TEST_F(PickCellsTest, TableNamesAreQuotedAsFormulasWriteThem) {
	int32 n = 0;
	for (const auto& c : numocases::kTableNameQuotingCases) {
		if (*c.name == 0) continue;  // the empty name names no table
		SCOPED_TRACE(c.name);
		const UIDRef other = NewTable(c.name, {{std::to_string(++n)}});
		StartFormula("=SUM(B2");
		ui->FocusDocument();
		ASSERT_TRUE(selection->SelectCell(other, GridAddress(0, 0)));
		EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), std::string("=SUM(B2, ") + c.inFormula + ".A1");
		ASSERT_TRUE(Type(")"));
		EXPECT_EQ(Shown(kNumoUIFormulaResultTextWidgetID), "=" + std::to_string(2 + n));
		Press(Key::kEscape);
	}
}

// A stale saved selection beyond the text is made to fit it: the reference goes at the end.
TEST_F(PickCellsTest, AStaleSavedRangeIsKeptWithinTheText) {
	StartFormula("=1+");
	ui->FocusDocument();
	InterfacePtr<IRangeData> saved(ui->Panel(kPanel), IID_IRANGEDATA);
	saved->Set(40, 90);
	ASSERT_TRUE(selection->SelectCell(table, GridAddress(1, 1)));
	EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), "=1+B2");
}

// Picking something that is no cell commits the formula, as Return does, and turns the button off.
TEST_F(PickCellsTest, PickingOutsideTablesCommits) {
	StartFormula("=B2+B3");
	ui->FocusDocument();
	ASSERT_TRUE(selection->PlaceCaret(story, 2));
	EXPECT_EQ(Cell(3, 1), "7");
	EXPECT_EQ(EditState(), kNumoUIFormulaEditIdle);
	EXPECT_EQ(TriState(kNumoUISelectCellsButtonWidgetID), 0);

	StartFormula("=1+");
	ui->AnswerNext(testkit::UserAnswer::Cancel());
	ui->FocusDocument();
	ASSERT_TRUE(selection->PlaceCaret(story, 2));
	EXPECT_EQ(ui->Dialogs().size(), 1u) << "a refused text shows the alert";
	EXPECT_EQ(EditState(), kNumoUIFormulaEditActive);
	EXPECT_EQ(TriState(kNumoUISelectCellsButtonWidgetID), 2);
}

// After a commit made by a pick in body text, the edit box is off and so is New, which could start nothing there;
// on an empty cell New is on again and starts a formula.
TEST_F(PickCellsTest, NewIsOnOnlyWhereItStartsAFormula) {
	StartFormula("=B2+B3");
	ui->FocusDocument();
	ASSERT_TRUE(selection->PlaceCaret(story, 2));
	ASSERT_EQ(EditState(), kNumoUIFormulaEditIdle);
	EXPECT_FALSE(Enabled(kNumoUIEditFormulaWidgetID));
	EXPECT_FALSE(Enabled(kNumoUINewFormulaButtonWidgetID));

	ASSERT_TRUE(PickCell(3, 2));
	ASSERT_TRUE(Enabled(kNumoUINewFormulaButtonWidgetID));
	const int32 before = FormulaCount();
	ASSERT_TRUE(Click(kNumoUINewFormulaButtonWidgetID));
	EXPECT_NE(EditState(), kNumoUIFormulaEditIdle) << "a new formula is being edited";
	EXPECT_EQ(FormulaCount(), before + 1);
}

// With the button off, a change of the selection that leaves the focus in the box touches nothing.
TEST_F(PickCellsTest, WithTheButtonOffPicksDoNothing) {
	ASSERT_TRUE(PickCell(3, 1));
	ASSERT_TRUE(FocusEditBox());
	ASSERT_TRUE(Type("=1+"));
	ASSERT_TRUE(selection->SelectCell(table, GridAddress(1, 1)));
	EXPECT_EQ(Shown(kNumoUIEditFormulaWidgetID), "=1+");
	EXPECT_EQ(EditState(), kNumoUIFormulaEditActive);
}
