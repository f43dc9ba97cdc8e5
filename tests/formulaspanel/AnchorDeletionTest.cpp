#include "FormulasPanelFixture.h"

// The user deletes the text of a cell that holds a formula, in the document: the formula leaves the list as if the
// panel's delete button had taken it, and what read its cell shows the cell's text.
using AnchorDeletionTest = FormulasPanelFixture;

TEST_F(AnchorDeletionTest, TheFormulaLeavesTheListWithItsRowAndWhatReadItFollows) {
	const char* formulas[] = {"=B2+B3", "=C2*C3", "=A4/2"};
	for (int32 column = 0; column < 3; ++column) EnterFormula(3, column, formulas[column]);
	ASSERT_EQ(FormulaCount(), 3);
	const UID gone = NthFormula(0);
	ASSERT_TRUE(ui->SelectRows(kPanel, kNumoUITreeViewWidgetID, {0}));
	ASSERT_EQ(PanelSelection().size(), 1);
	ASSERT_TRUE(Enabled(kNumoUIDeleteFormulaButtonWidgetID));
	host->ClearCommands();

	ASSERT_TRUE(builder->SetCellText(table, GridAddress(3, 0), "8"));
	EXPECT_EQ(FormulaCount(), 2);
	EXPECT_EQ(StoredText(gone), "<gone>");
	EXPECT_FALSE(document.GetDataBase()->IsValidUID(gone));
	EXPECT_EQ(Rows(), (std::vector<std::string>{"C2 * C3 | 12", "A4 / 2 | 4"}));
	EXPECT_EQ(Cell(3, 0), "8");
	EXPECT_EQ(Cell(3, 2), "4");
	EXPECT_EQ(Shown(kNumoUIFormulaCountInfoTextWidgetID), "2 Formulas");
	EXPECT_TRUE(PanelSelection().IsEmpty());
	EXPECT_TRUE(SelectedRows().empty());
	EXPECT_FALSE(Enabled(kNumoUIDeleteFormulaButtonWidgetID));
	EXPECT_EQ(host->CountCommands(kNumoDeleteFormulaCmdBoss), 0) << "the model's own refresh took it out";
	EXPECT_TRUE(PanelLogLines().empty());
}

// The formula the user is editing in the panel goes with its cell's text: the edit ends, as when the delete button
// takes it, and nothing is written back.
TEST_F(AnchorDeletionTest, AnEditOfTheFormulaEndsWithIt) {
	EnterFormula(3, 0, "=B2+B3");
	ASSERT_TRUE(ui->SelectRows(kPanel, kNumoUITreeViewWidgetID, {0}));
	ASSERT_TRUE(FocusEditBox());
	ASSERT_EQ(EditState(), kNumoUIFormulaEditActive);
	ASSERT_TRUE(Type("*2"));
	host->ClearCommands();

	ASSERT_TRUE(builder->SetCellText(table, GridAddress(3, 0), "x"));
	EXPECT_EQ(FormulaCount(), 0);
	EXPECT_EQ(EditState(), kNumoUIFormulaEditIdle);
	EXPECT_TRUE(Rows().empty());
	EXPECT_EQ(Cell(3, 0), "x");
	EXPECT_EQ(host->CountCommands(kNumoModifyFormulaCmdBoss), 0);
	EXPECT_TRUE(PanelLogLines().empty());
}
