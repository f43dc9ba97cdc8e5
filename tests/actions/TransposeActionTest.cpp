// Transposing from the menu: a square area of two or more rows when one is selected, else the whole table.
#include "ActionsFixture.h"
#include "ITableModel.h"

namespace {

class TransposeActionTest : public ActionsFixture {
protected:
	bool ShowsPanel() const override { return false; }

	// A table of the size, its cells numbered by row and column ("r0c1"), in a frame of its own.
	UIDRef NumberedTable(int32 rows, int32 cols) {
		std::vector<std::vector<std::string>> texts(static_cast<std::size_t>(rows));
		for (int32 r = 0; r < rows; ++r)
			for (int32 c = 0; c < cols; ++c) texts[r].push_back("r" + std::to_string(r) + "c" + std::to_string(c));
		return builder->PlaceTable(builder->StoryOf(builder->NewTextFrame("Other")), rows, cols, texts);
	}
	// The cells of the table, row by row.
	std::vector<std::string> Cells(const UIDRef& t) {
		InterfacePtr<ITableModel> model(t, IID_ITABLEMODEL);
		std::vector<std::string> cells;
		const GridArea total = model->GetTotalArea();
		for (int32 r = 0; r < total.bottomRow; ++r)
			for (int32 c = 0; c < total.rightCol; ++c) cells.push_back(Cell(GridAddress(r, c), t));
		return cells;
	}
	std::string MenuItemName() {
		const testkit::MenuView menu = testkit::UserMenus::Open(kNumoUIMainMenuPath);
		const testkit::MenuItemView* item = testkit::UserMenus::Find(menu, kNumoUITransposeTableActionID);
		return item ? item->name : std::string("<absent>");
	}
};

}  // namespace

// The item's name tells which of the two is transposed; a whole square table is the table, however it is counted.
TEST_F(TransposeActionTest, TheSelectionDecidesTheAreaAndTheItemSaysWhich) {
	struct Case {
		const char* what;
		int32 rows, cols;
		GridArea selected;  // an empty area: a caret in the first cell
		const char* item;
		std::vector<std::string> after;
	};
	const std::vector<Case> cases{
		{"a 2 by 2 area", 4, 4, GridArea(1, 1, 3, 3), "Transpose Area in Table",
		 {"r0c0", "r0c1", "r0c2", "r0c3", "r1c0", "r1c1", "r2c1", "r1c3",  //
		  "r2c0", "r1c2", "r2c2", "r2c3", "r3c0", "r3c1", "r3c2", "r3c3"}},
		{"one cell", 2, 2, GridArea(0, 1, 1, 2), "Transpose Table", {"r0c0", "r1c0", "r0c1", "r1c1"}},
		{"a caret in a cell", 2, 2, GridArea(), "Transpose Table", {"r0c0", "r1c0", "r0c1", "r1c1"}},
		{"a 2 by 3 area", 3, 3, GridArea(0, 0, 2, 3), "Transpose Table",
		 {"r0c0", "r1c0", "r2c0", "r0c1", "r1c1", "r2c1", "r0c2", "r1c2", "r2c2"}},
		{"a whole 3 by 3 table", 3, 3, GridArea(0, 0, 3, 3), "Transpose Table",
		 {"r0c0", "r1c0", "r2c0", "r0c1", "r1c1", "r2c1", "r0c2", "r1c2", "r2c2"}},
		{"a whole 2 by 3 table", 2, 3, GridArea(0, 0, 2, 3), "Transpose Table",
		 {"r0c0", "r1c0", "r0c1", "r1c1", "r0c2", "r1c2"}},
	};
	for (const Case& c : cases) {
		const UIDRef t = NumberedTable(c.rows, c.cols);
		ui->FocusDocument();
		if (c.selected.IsEmpty()) {
			ASSERT_TRUE(Selection().PlaceCaret(builder->StoryOfTable(t), builder->CellRange(t, GridAddress(0, 0)).Start()))
				<< c.what;
		} else {
			ASSERT_TRUE(SelectCells(c.selected, t)) << c.what;
		}
		EXPECT_EQ(MenuItemName(), c.item) << c.what;
		ASSERT_TRUE(testkit::UserMenus::Choose(kNumoUIMainMenuPath, kNumoUITransposeTableActionID)) << c.what;
		EXPECT_EQ(Cells(t), c.after) << c.what;
	}
}

// The formulas go with their cells and read the cells they read before, wherever those went.
TEST_F(TransposeActionTest, FormulasGoWithTheirCells) {
	const UID sum = MakeFormula(GridAddress(0, 3), "A1+B1");
	ASSERT_TRUE(SelectCells(GridArea(0, 0, 4, 4)));
	Do(kNumoUITransposeTableActionID);
	EXPECT_EQ(FormulaText(sum), "A1 + A2");
	EXPECT_EQ(Cell(GridAddress(3, 0)), "43") << "the cell with the formula moved from D1 to A4";
}

TEST_F(TransposeActionTest, ARefusedTransposeChangesNothing) {
	ASSERT_TRUE(SelectCells(GridArea(0, 0, 4, 4)));
	const std::vector<std::string> before = Cells(table);
	host->FailNextCommand(kNumoTransposeTableCmdBoss);
	Do(kNumoUITransposeTableActionID);
	EXPECT_EQ(Cells(table), before);
	EXPECT_TRUE(LogHas("transposeCmd failed"));
	EXPECT_TRUE(ui->Alerts().empty());
	// With no table selected there is nothing to transpose: logged, nothing made.
	ui->FocusDocument();
	Selection().SelectNothing();
	host->ClearCommands();
	Do(kNumoUITransposeTableActionID);
	EXPECT_EQ(host->CountCommands(kNumoTransposeTableCmdBoss), 0);
	EXPECT_TRUE(LogHas("tableModel"));
}
