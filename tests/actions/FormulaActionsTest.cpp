// Converting, updating and deleting formulas from the menus and from a formula row's context menu.
#include "ActionsFixture.h"
#include "treeviews/TreeViewImpl.h"

namespace {

class FormulaActionsTest : public ActionsFixture {
protected:
	void SetUp() override {
		ActionsFixture::SetUp();
		Remake();
	}
	// Three formulas in the last column, reading the first; cells that held formulas get their numbers back first.
	void Remake() {
		formulas.clear();
		for (int32 row = 0; row < 3; ++row) {
			ASSERT_TRUE(builder->SetCellText(table, GridAddress(row, 3), std::to_string(4 * row + 4)));
			formulas.push_back(MakeFormula(GridAddress(row, 3), "A" + std::to_string(row + 1) + "*2"));
		}
		ASSERT_EQ(FormulaCount(), 3);
		ASSERT_EQ(ui->RowCount(kPanel, kList), 3);
		host->ClearCommands();
	}
	IControlView* Row(int32 row) {
		host::ui::TreeViewMgrImpl* tree = host::ui::TreeViewOf(ui->Widget(kPanel, kList));
		return tree ? tree->GetRowWidget(row - tree->GetFirstVisibleRow()) : nullptr;
	}
	std::vector<int32> SelectedRows() {
		std::vector<int32> rows;
		for (const testkit::RowState& row : ui->RowsInView(kPanel, kList))
			if (row.selected) rows.push_back(row.row);
		return rows;
	}
	// Which of the three formulas are still formulas.
	std::vector<bool> Left() {
		std::vector<bool> left;
		for (UID f : formulas) left.push_back(IsFormula(f));
		return left;
	}
	std::vector<UID> formulas;
};

}  // namespace

// The row's context menu acts on the rows selected when the clicked row is among them, else on the clicked formula
// alone; the list's selection stays as it was.
TEST_F(FormulaActionsTest, TheRowMenuActsOnTheSelectionOrOnTheClickedRow) {
	struct Case {
		const char* what;
		std::vector<int32> selected;
		int32 clicked;
		const char* item;
		std::vector<bool> left;
	};
	const std::vector<Case> cases{
		{"a row outside the selection", {0, 2}, 1, "Convert Formula 'A2 * 2' to Text", {true, false, true}},
		{"a row of the selection", {0, 1}, 1, "Convert Formulas to Text", {false, false, true}},
		{"no row selected", {}, 2, "Convert Formula 'A3 * 2' to Text", {true, true, false}},
	};
	for (const Case& c : cases) {
		Remake();
		ui->SelectRows(kPanel, kList, c.selected);
		ASSERT_TRUE(ui->RightClickRow(kPanel, kList, c.clicked)) << c.what;
		EXPECT_EQ(SelectedRows(), c.selected) << c.what << ": a right-click selects nothing";
		const std::optional<testkit::MenuView> menu = testkit::UserMenus::PopUp();
		ASSERT_TRUE(menu) << c.what;
		EXPECT_TRUE(testkit::UserMenus::Find(*menu, c.item)) << c.what << ", the menu shows\n" << testkit::DescribeMenu(*menu);
		ASSERT_TRUE(testkit::UserMenus::ChooseFromPopUp(c.item)) << c.what;
		EXPECT_EQ(Left(), c.left) << c.what;
		EXPECT_EQ(host->CountCommands(kNumoConvertFormulasToTextCmdBoss), 1) << c.what;
	}
}

TEST_F(FormulaActionsTest, TheRowMenuUpdatesAndDeletesAtOnce) {
	ui->SelectRows(kPanel, kList, {0, 2});
	host->ClearCommands();
	ASSERT_TRUE(ui->RightClickRow(kPanel, kList, 2));
	ASSERT_TRUE(testkit::UserMenus::ChooseFromPopUp("Update Formulas"));
	EXPECT_EQ(host->CountCommands(kNumoEvaluateFormulaCmdBoss), 1);
	ASSERT_TRUE(ui->RightClickRow(kPanel, kList, 1));
	ASSERT_TRUE(testkit::UserMenus::ChooseFromPopUp("Delete Formula 'A2 * 2'"));
	EXPECT_EQ(Left(), (std::vector<bool>{true, false, true}));
	EXPECT_TRUE(ui->Alerts().empty()) << "no question before deleting";
	EXPECT_EQ(ui->RowCount(kPanel, kList), 2);
}

TEST_F(FormulaActionsTest, ConvertingFromARowTakesTheSelectedRowsOnly) {
	Do(kNumoUIConvertFormulaToTextActionID, Row(1));
	EXPECT_EQ(Left(), (std::vector<bool>{true, true, true})) << "no row selected: the clicked one does not count";
	EXPECT_TRUE(LogHas("!rows.empty() == false"));
	ui->SelectRows(kPanel, kList, {1, 2});
	Do(kNumoUIConvertFormulaToTextActionID, Row(0));
	EXPECT_EQ(Left(), (std::vector<bool>{true, false, false}));
	EXPECT_EQ(Cell(GridAddress(1, 3)), "810") << "the cell keeps the formula's result as its text";
}

TEST_F(FormulaActionsTest, FromAMenuTheDocumentsSelectionIsConverted) {
	ui->SelectRows(kPanel, kList, {0});
	ASSERT_TRUE(SelectCells(GridArea(2, 3, 3, 4)));
	EXPECT_TRUE(testkit::UserMenus::Choose(kNumoUIMainMenuPath, "Convert Formulas to Text"));
	EXPECT_EQ(Left(), (std::vector<bool>{true, true, false}));
	ASSERT_TRUE(builder->SetCellText(table, GridAddress(3, 3), "A1+A2"));
	ASSERT_TRUE(SelectCells(GridArea(3, 3, 4, 4)));
	EXPECT_TRUE(testkit::UserMenus::Choose(kNumoUIMainMenuPath, "Convert Text to Formulas"));
	EXPECT_EQ(FormulaCount(), 3);
	EXPECT_EQ(Cell(GridAddress(3, 3)), "6");
}

TEST_F(FormulaActionsTest, UpdateAndDeleteTheListsSelectionAndUpdateAll) {
	host->ClearCommands();
	ui->SelectRows(kPanel, kList, {0, 1});
	EXPECT_TRUE(testkit::UserMenus::ChoosePanelMenuItem(kPanel, "Update Formulas"));
	EXPECT_TRUE(testkit::UserMenus::ChoosePanelMenuItem(kPanel, "Update All Formulas"));
	EXPECT_EQ(host->CountCommands(kNumoEvaluateFormulaCmdBoss), 2);
	EXPECT_TRUE(testkit::UserMenus::ChoosePanelMenuItem(kPanel, "Delete Formulas"));
	EXPECT_EQ(Left(), (std::vector<bool>{false, false, true}));
	// Without formulas, Update All makes no command.
	ui->SelectRows(kPanel, kList, {0});
	EXPECT_TRUE(testkit::UserMenus::ChoosePanelMenuItem(kPanel, "Delete Formula"));
	host->ClearCommands();
	Do(kNumoUIUpdateAllFormulasActionID);
	EXPECT_EQ(host->CountCommands(kNumoEvaluateFormulaCmdBoss), 0);
}

// A delete the model refuses leaves the formulas listed: the list is told its rows go only once the command is
// made, and is built again from the model when it fails.
TEST_F(FormulaActionsTest, AFailedDeleteKeepsTheRowsOfTheFormulasThatStay) {
	ui->SelectRows(kPanel, kList, {0, 1});
	host->FailNextCommand(kNumoDeleteFormulaCmdBoss);
	Do(kNumoUIDeleteFormulasActionID);
	EXPECT_EQ(Left(), (std::vector<bool>{true, true, true}));
	EXPECT_EQ(ui->RowCount(kPanel, kList), 3);
	ASSERT_TRUE(ui->RightClickRow(kPanel, kList, 2));
	host->FailNextCommand(kNumoDeleteFormulaCmdBoss);
	ASSERT_TRUE(testkit::UserMenus::ChooseFromPopUp(kNumoUIFormulaTreeNodeDeleteActionID));
	EXPECT_EQ(ui->RowCount(kPanel, kList), 3);
}
