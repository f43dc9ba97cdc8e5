#include "IDropDownListController.h"
#include "IGridAreaData.h"
#include "INumoSortData.h"
#include "IUIDData.h"
#include "TablesPanelFixture.h"

// Sorting a table in the Sort dialog: the levels it opens with, editing them in their rows and with the buttons, the
// area each choice sorts, and the levels kept on the table.
class SortDialogTest : public TablesPanelFixture {
protected:
	static constexpr WidgetID kDialog = testkit::UserInterface::kFrontDialog;
	static constexpr WidgetID kLevels = kNumoUITreeViewWidgetID;

	// A named table of rows x cols whose cell (r, c) holds (rows - r) * 10 + (cols - c): it falls along every row
	// and every column, so an ascending sort turns round what it sorts.
	UIDRef NumberTable(const std::string& name, int32 rows, int32 cols, int32 header = 0, int32 footer = 0) {
		std::vector<std::vector<std::string>> texts(static_cast<size_t>(rows));
		for (int32 r = 0; r < rows; ++r)
			for (int32 c = 0; c < cols; ++c) texts[static_cast<size_t>(r)].push_back(std::to_string((rows - r) * 10 + (cols - c)));
		const UIDRef table = builder->PlaceTable(story, rows, cols, texts);
		EXPECT_EQ(NameTable(table, name), kSuccess);
		if (header || footer) {
			EXPECT_TRUE(builder->SetHeaderFooter(table, header, footer));
		}
		return table;
	}
	std::vector<std::vector<std::string>> Grid(const UIDRef& table, int32 rows, int32 cols) const {
		std::vector<std::vector<std::string>> grid(static_cast<size_t>(rows));
		for (int32 r = 0; r < rows; ++r)
			for (int32 c = 0; c < cols; ++c) grid[static_cast<size_t>(r)].push_back(builder->CellText(table, GridAddress(r, c)));
		return grid;
	}

	// The user opens the dialog on the table with the cells selected, as the menu action does; it stays open.
	void Open(const UIDRef& table, const GridArea& cells = GridArea(0, 0, 1, 1)) {
		ASSERT_TRUE(ui->OpenDialog(kNumoUIPluginID, kNumoUISortDialogRsrcID, [&](IPMUnknown* dialog) {
			InterfacePtr<IUIDData>(dialog, IID_IUIDDATA)->Set(table);
			InterfacePtr<IGridAreaData>(dialog, IID_IGRIDAREADATA)->Set(cells);
		}));
	}
	// Each level row as the user reads it: "sort by | sort on | order".
	std::vector<std::string> Levels() const {
		std::vector<std::string> levels;
		for (const testkit::RowState& row : ui->RowsInView(kDialog, kLevels)) {
			std::string by, on, order;
			for (const testkit::WidgetState& w : row.widgets) {
				if (w.id == kNumoUISortByPopupWidgetID) by = w.text;
				if (w.id == kNumoUISortOnPopupWidgetID) on = w.text;
				if (w.id == kNumoUISortOrderIconWidgetID) order = w.text;
			}
			levels.push_back(by + " | " + on + " | " + order);
		}
		return levels;
	}
	std::vector<std::string> SortByEntries(int32 row) const {
		for (const testkit::RowState& r : ui->RowsInView(kDialog, kLevels))
			if (r.row == row)
				for (const testkit::WidgetState& w : r.widgets)
					if (w.id == kDropDownListWidgetID) return w.entries;
		return {};
	}
	// Delete, up and down: "+" enabled, "-" disabled.
	std::string Buttons() const {
		std::string s;
		for (WidgetID id : {kNumoUISortDeleteLevelButtonWidgetID, kNumoUISortMoveUpButtonWidgetID, kNumoUISortMoveDownButtonWidgetID})
			s += ui->ReadWidget(kDialog, id)->enabled ? "+" : "-";
		return s;
	}
	std::vector<int32> SelectedLevelRows() const {
		std::vector<int32> rows;
		for (const testkit::RowState& row : ui->RowsInView(kDialog, kLevels))
			if (row.selected) rows.push_back(row.row);
		return rows;
	}
	std::string Shown(const WidgetID& widget) const { return ui->ReadWidget(kDialog, widget)->text; }
	bool Click(const WidgetID& widget) { return ui->Click(kDialog, widget); }
	bool OK() { return ui->AnswerOpenDialog(testkit::UserAnswer::OK()); }
};

// A table with nothing kept opens with one first level; a whole-table sort keeps the levels and options, which the
// next opening shows; sorting the selection leaves what the table keeps.
TEST_F(SortDialogTest, TheLevelsOfAWholeTableSortAreKeptAndOfferedNextTime) {
	const UIDRef table = NumberTable("Prices", 3, 3);
	Open(table);
	EXPECT_EQ(Levels(), (std::vector<std::string>{"Column A | First word | (ascending)"}));
	EXPECT_EQ(Shown(kNumoUISortOrientationDropDownWidgetID), "Rows");
	EXPECT_EQ(ui->ReadWidget(kDialog, kNumoUISortWholeTableRadioWidgetID)->state, 2);
	EXPECT_EQ(Shown(kNumoUISortEntireColumnsRadioWidgetID), "Entire columns of the selection");
	EXPECT_EQ(Buttons(), "---") << "no level is selected";

	ASSERT_TRUE(ui->Choose(kDialog, kNumoUISortOrientationDropDownWidgetID, "Columns"));
	EXPECT_EQ(Shown(kNumoUISortEntireColumnsRadioWidgetID), "Entire rows of the selection");
	ASSERT_TRUE(Click(kNumoUISortAddLevelButtonWidgetID));
	ASSERT_TRUE(ui->ChooseInRow(kDialog, kLevels, 1, kNumoUISortByPopupWidgetID, "Row 3"));
	ASSERT_TRUE(ui->ClickRowWidget(kDialog, kLevels, 1, kNumoUISortOrderIconWidgetID));
	ASSERT_TRUE(Click(kNumoUISortCaseSensitiveCheckBoxWidgetID));
	EXPECT_EQ(Levels(), (std::vector<std::string>{"Row 1 | First word | (ascending)", "Row 3 | Number | (descending)"}));
	ASSERT_TRUE(OK());

	InterfacePtr<INumoSortData> kept(table, IID_INUMOSORTDATA);
	ASSERT_EQ(kept->GetKeyCount(), 2);
	EXPECT_EQ(kept->GetKey(1), (NumoSortKey{2, 0, 0}));
	EXPECT_FALSE(kept->GetSortRows());
	EXPECT_EQ(kept->GetCaseSensitive(), 1);

	Open(table);
	EXPECT_EQ(Levels(), (std::vector<std::string>{"Row 1 | First word | (ascending)", "Row 3 | Number | (descending)"}));
	EXPECT_EQ(Shown(kNumoUISortOrientationDropDownWidgetID), "Columns");
	EXPECT_EQ(ui->ReadWidget(kDialog, kNumoUISortCaseSensitiveCheckBoxWidgetID)->state, 2);
	EXPECT_EQ(Shown(kNumoUISortEntireColumnsRadioWidgetID), "Entire rows of the selection");
	ASSERT_TRUE(Click(kNumoUISortSelectionRadioWidgetID));
	ASSERT_TRUE(Click(kNumoUISortAddLevelButtonWidgetID));
	ASSERT_TRUE(OK());
	EXPECT_EQ(InterfacePtr<INumoSortData>(table, IID_INUMOSORTDATA)->GetKeyCount(), 2) << "a selection's sort keeps nothing";
}

// What each area choice sorts, for a table of 2 header, 5 body and 1 footer rows and 4 columns with the cells of
// body rows 2 to 3 and columns B to C selected. Header and footer rows keep their place when rows are sorted.
TEST_F(SortDialogTest, EachAreaChoiceSortsItsCells) {
	const struct {
		WidgetID radio;
		bool columns;
		GridArea turned;  // the area whose rows (or columns) come out turned round
	} cases[] = {
		{kNumoUISortWholeTableRadioWidgetID, false, GridArea(2, 0, 7, 4)},
		{kNumoUISortSelectionRadioWidgetID, false, GridArea(3, 1, 5, 3)},
		{kNumoUISortEntireColumnsRadioWidgetID, false, GridArea(2, 1, 7, 3)},
		{kNumoUISortEntireColumnsRadioWidgetID, true, GridArea(3, 0, 5, 4)},
	};
	int32 n = 0;
	for (const auto& c : cases) {
		SCOPED_TRACE(testing::Message() << "case " << n);
		const UIDRef table = NumberTable("T" + std::to_string(n++), 8, 4, 2, 1);
		const auto before = Grid(table, 8, 4);
		Open(table, GridArea(3, 1, 5, 3));
		if (c.columns) {
			ASSERT_TRUE(ui->Choose(kDialog, kNumoUISortOrientationDropDownWidgetID, "Columns"));
			ASSERT_TRUE(ui->ChooseInRow(kDialog, kLevels, 0, kNumoUISortByPopupWidgetID, "Row 2"));
		} else {
			ASSERT_TRUE(ui->ChooseInRow(kDialog, kLevels, 0, kNumoUISortByPopupWidgetID, "Column B"));
		}
		ASSERT_TRUE(ui->ChooseInRow(kDialog, kLevels, 0, kNumoUISortOnPopupWidgetID, "Number"));
		ASSERT_TRUE(Click(c.radio));
		ASSERT_TRUE(OK());
		auto expected = before;
		const GridArea& a = c.turned;
		for (int32 r = a.topRow; r < a.bottomRow; ++r)
			for (int32 col = a.leftCol; col < a.rightCol; ++col)
				expected[static_cast<size_t>(r)][static_cast<size_t>(col)] =
					c.columns ? before[static_cast<size_t>(r)][static_cast<size_t>(a.rightCol - 1 - (col - a.leftCol))]
							  : before[static_cast<size_t>(a.bottomRow - 1 - (r - a.topRow))][static_cast<size_t>(col)];
		EXPECT_EQ(Grid(table, 8, 4), expected);
	}
}

// Adding puts a new level after the selected one (or last), deleting takes the selected one, moving trades it with
// its neighbour and keeps it selected; the buttons follow the selection, and the last level cannot be deleted.
TEST_F(SortDialogTest, LevelsAreAddedDeletedAndMovedWithTheButtonsFollowing) {
	Open(NumberTable("Prices", 2, 3));
	ASSERT_TRUE(ui->ClickRow(kDialog, kLevels, 0));
	EXPECT_EQ(Buttons(), "---") << "one level: nothing to delete or move";
	ASSERT_TRUE(ui->ChooseInRow(kDialog, kLevels, 0, kNumoUISortByPopupWidgetID, "Column C"));
	ASSERT_TRUE(Click(kNumoUISortAddLevelButtonWidgetID));
	ASSERT_TRUE(ui->ChooseInRow(kDialog, kLevels, 1, kNumoUISortByPopupWidgetID, "Column B"));
	ASSERT_TRUE(ui->ClickRow(kDialog, kLevels, 0));
	ASSERT_TRUE(Click(kNumoUISortAddLevelButtonWidgetID));
	EXPECT_EQ(Levels(), (std::vector<std::string>{"Column C | First word | (ascending)", "Column A | Number | (ascending)",
												  "Column B | Number | (ascending)"}))
		<< "added after the selected level";
	const struct {
		int32 row;
		std::string buttons;
	} rules[] = {{0, "+-+"}, {1, "+++"}, {2, "++-"}};
	for (const auto& rule : rules) {
		ASSERT_TRUE(ui->ClickRow(kDialog, kLevels, rule.row));
		EXPECT_EQ(Buttons(), rule.buttons) << "row " << rule.row;
	}
	ASSERT_TRUE(Click(kNumoUISortMoveUpButtonWidgetID));
	EXPECT_EQ(Levels()[1], "Column B | Number | (ascending)");
	EXPECT_EQ(SelectedLevelRows(), (std::vector<int32>{1})) << "the moved level stays selected";
	EXPECT_EQ(Buttons(), "+++");
	ASSERT_TRUE(Click(kNumoUISortDeleteLevelButtonWidgetID));
	ASSERT_TRUE(ui->ClickRow(kDialog, kLevels, 0));
	ASSERT_TRUE(Click(kNumoUISortDeleteLevelButtonWidgetID));
	EXPECT_EQ(Levels(), (std::vector<std::string>{"Column A | Number | (ascending)"}));
	ASSERT_TRUE(ui->ClickRow(kDialog, kLevels, 0));
	EXPECT_EQ(Buttons(), "---");
	ASSERT_TRUE(ui->AnswerOpenDialog(testkit::UserAnswer::Cancel()));
}

// A level's row lists the table's columns, or its header, body and footer rows, as the orientation says; a level
// whose column or row the other orientation has not goes back to the first, the others keep theirs.
TEST_F(SortDialogTest, ARowListsWhatTheLevelCanSortBy) {
	Open(NumberTable("Wide", 5, 28, 1, 1));
	std::vector<std::string> columns = SortByEntries(0);
	ASSERT_EQ(columns.size(), 28u);
	EXPECT_EQ(std::vector<std::string>(columns.end() - 3, columns.end()),
			  (std::vector<std::string>{"Column Z", "Column AA", "Column AB"}));
	ASSERT_TRUE(ui->ChooseInRow(kDialog, kLevels, 0, kNumoUISortByPopupWidgetID, "Column AB"));
	ASSERT_TRUE(Click(kNumoUISortAddLevelButtonWidgetID));
	ASSERT_TRUE(ui->ChooseInRow(kDialog, kLevels, 1, kNumoUISortByPopupWidgetID, "Column C"));
	ASSERT_TRUE(ui->Choose(kDialog, kNumoUISortOrientationDropDownWidgetID, "Columns"));
	EXPECT_EQ(SortByEntries(0),
			  (std::vector<std::string>{"Header row 1", "Row 1", "Row 2", "Row 3", "Footer row 1"}));
	EXPECT_EQ(Levels(), (std::vector<std::string>{"Header row 1 | First word | (ascending)", "Row 2 | Number | (ascending)"}));
	ASSERT_TRUE(ui->AnswerOpenDialog(testkit::UserAnswer::Cancel()));
}

// The model's sort on its own: the levels compare numbers, words with or without regard to letter case, empty cells
// last; a formula moves with its row and its references follow their cells, one that reads across the sorted rows
// keeps its value; a sort it cannot do is refused with the table as it was.
class SortTableCommandTest : public SortDialogTest {
protected:
	ErrorCode Sort(const UIDRef& table, const GridArea& area, const std::vector<NumoSortKey>& levels,
				   bool caseSensitive = false) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoSortTableCmdBoss));
		InterfacePtr<IGridAreaData> areaData(cmd, IID_IGRIDAREADATA);
		InterfacePtr<INumoSortData> keys(cmd, IID_INUMOSORTDATA);
		if (!areaData || !keys) return kFailure;
		cmd->SetItemList(UIDList(table));
		areaData->Set(area);
		for (const NumoSortKey& key : levels) keys->AddKey(key);
		keys->SetCaseSensitive(caseSensitive ? 1 : 0);
		ErrorCode result = kFailure;
		host->AsOneEntry([&] { result = CmdUtils::ProcessCommand(cmd); });
		return result;
	}
	std::vector<std::string> Column(const UIDRef& table, int32 column, int32 rows) const {
		std::vector<std::string> texts;
		for (int32 r = 0; r < rows; ++r) texts.push_back(builder->CellText(table, GridAddress(r, column)));
		return texts;
	}
};

TEST_F(SortTableCommandTest, LevelsCompareAsTheySay) {
	const struct {
		std::vector<NumoSortKey> levels;
		bool caseSensitive;
		std::vector<std::string> first;  // column A afterwards
	} cases[] = {
		{{{1, 1, 0}}, false, {"b x", "B y", "a z", "c w", ""}},       // numbers, then texts, then empty
		{{{1, 0, 0}}, false, {"c w", "a z", "b x", "B y", ""}},       // descending, ties kept; empty stays last
		{{{0, 1, 1}}, false, {"a z", "b x", "B y", "c w", ""}},       // first word, letter case aside, stable
		{{{0, 1, 1}}, true, {"B y", "a z", "b x", "c w", ""}},        // capitals first
		{{{0, 1, 2}}, false, {"c w", "b x", "B y", "a z", ""}},       // the second word
		{{{1, 1, 0}, {0, 1, 1}}, true, {"B y", "b x", "a z", "c w", ""}},  // ties of the first level by the second
	};
	int32 n = 0;
	for (const auto& c : cases) {
		SCOPED_TRACE(testing::Message() << "case " << n);
		const UIDRef table = builder->PlaceTable(story, 5, 2, {{"b x", "1"}, {"a z", "10"}, {"", ""}, {"c w", "x"}, {"B y", "1"}});
		ASSERT_EQ(NameTable(table, "S" + std::to_string(n++)), kSuccess);
		ASSERT_EQ(Sort(table, GridArea(0, 0, 5, 2), c.levels, c.caseSensitive), kSuccess);
		EXPECT_EQ(Column(table, 0, 5), c.first);
	}
}

TEST_F(SortTableCommandTest, FormulasMoveWithTheirRowsAndTheirReferencesFollow) {
	const UIDRef table = builder->PlaceTable(story, 4, 3, {{"a", "3"}, {"b", "1"}, {"c", "2"}, {"total", ""}});
	ASSERT_EQ(NameTable(table, "Stock"), kSuccess);
	ASSERT_TRUE(builder->SetHeaderFooter(table, 0, 1));
	const UID twice = NewFormula(table, GridAddress(0, 2), "=B1*2");
	const UID sum = NewFormula(table, GridAddress(3, 1), "=SUM(B1:B3)");
	const UIDRef rates = builder->PlaceTable(story, 1, 1);
	ASSERT_EQ(NameTable(rates, "Rates"), kSuccess);
	const UID reader = NewFormula(rates, GridAddress(0, 0), "=Stock.B1+1");
	ASSERT_NE(reader, kInvalidUID);
	ASSERT_EQ(Sort(table, GridArea(0, 0, 4, 3), {{1, 1, 0}}), kSuccess);
	EXPECT_EQ(Column(table, 0, 4), (std::vector<std::string>{"b", "c", "a", "total"})) << "the footer row stays";
	EXPECT_EQ(FormulaText(twice), "B3 * 2");
	EXPECT_EQ(builder->CellText(table, GridAddress(2, 2)), "6\xEF\xBF\xBC") << "the value, then the formula's anchor";
	EXPECT_EQ(FormulaText(sum), "SUM(B1:B3)");
	EXPECT_EQ(builder->CellText(table, GridAddress(3, 1)), "6\xEF\xBF\xBC");
	EXPECT_EQ(FormulaText(reader), "\"Stock\".B3 + 1") << "a reference from another table follows its cell";
	EXPECT_EQ(builder->CellText(rates, GridAddress(0, 0)), "4\xEF\xBF\xBC");
}

TEST_F(SortTableCommandTest, ASortItCannotDoIsRefusedWithTheTableAsItWas) {
	const UIDRef table = builder->PlaceTable(story, 3, 2, {{"b", "2"}, {"a", "1"}, {"c", "3"}});
	ASSERT_EQ(NameTable(table, "T"), kSuccess);
	const auto before = Column(table, 0, 3);
	EXPECT_NE(Sort(table, GridArea(0, 0, 3, 2), {}), kSuccess) << "no level";
	EXPECT_NE(Sort(table, GridArea(0, 0, 3, 2), {{5, 1, 1}}), kSuccess) << "a column the table has not";
	EXPECT_NE(Sort(table, GridArea(0, 0, 4, 2), {{0, 1, 1}}), kSuccess) << "an area beyond the table";
	ASSERT_TRUE(builder->MergeCells(table, GridArea(1, 0, 2, 2)));
	EXPECT_EQ(Sort(table, GridArea(0, 0, 3, 2), {{0, 1, 1}}), kNumoMergedCellsErrorCode);
	EXPECT_EQ(Column(table, 0, 3)[0], before[0]);
	EXPECT_EQ(Column(table, 0, 3)[2], before[2]);
}

// A table keeps as many levels as a document's file gives it again, no more.
TEST_F(SortTableCommandTest, ATableKeepsAtMostTheLevelsAFileHolds) {
	const UIDRef table = builder->PlaceTable(story, 1, 2);
	const auto keep = [&](int32 count) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoSetSortKeysCmdBoss));
		InterfacePtr<INumoSortData> keys(cmd, IID_INUMOSORTDATA);
		cmd->SetItemList(UIDList(table));
		for (int32 i = 0; i < count; ++i) keys->AddKey(NumoSortKey{1, 0, 0});
		ErrorCode result = kFailure;
		host->AsOneEntry([&] { result = CmdUtils::ProcessCommand(cmd); });
		return result;
	};
	ASSERT_EQ(keep(kNumoMostSortLevels), kSuccess);
	EXPECT_NE(keep(kNumoMostSortLevels + 1), kSuccess);
	EXPECT_EQ(InterfacePtr<INumoSortData>(table, IID_INUMOSORTDATA)->GetKeyCount(), kNumoMostSortLevels);
}

// A sort the model refuses (merged cells stand in the way) tells the user why, once, and leaves the dialog open on
// the levels, the table's cells and the levels it keeps as they were; a sort it can do then closes the dialog.
TEST_F(SortDialogTest, ARefusedSortSaysWhyAndKeepsTheDialogAndTheTable) {
	const UIDRef table = NumberTable("Prices", 4, 3);
	ASSERT_TRUE(builder->MergeCells(table, GridArea(1, 0, 2, 2)));
	const auto before = Grid(table, 4, 3);
	Open(table);
	ui->ClearRecords();
	ASSERT_TRUE(OK());
	ASSERT_EQ(ui->Alerts().size(), 1u);
	EXPECT_EQ(ui->Alerts()[0].kind, testkit::AlertRecord::Kind::kWarning);
	EXPECT_EQ(ui->Alerts()[0].shown, "Merged cells stand in the way.");
	EXPECT_TRUE(ui->IsDialogOpen());
	EXPECT_EQ(Grid(table, 4, 3), before);
	EXPECT_EQ(InterfacePtr<INumoSortData>(table, IID_INUMOSORTDATA)->GetKeyCount(), 0)
		<< "the whole table's levels are not kept for a sort that did not happen";

	// The cells below the merged ones sort.
	ASSERT_TRUE(Click(kNumoUISortSelectionRadioWidgetID));
	InterfacePtr<IGridAreaData>(ui->Window(kDialog), IID_IGRIDAREADATA)->Set(GridArea(2, 0, 4, 3));
	ASSERT_TRUE(OK());
	EXPECT_FALSE(ui->IsDialogOpen());
	EXPECT_EQ(ui->Alerts().size(), 1u);
	EXPECT_EQ(builder->CellText(table, GridAddress(2, 0)), before[3][0]);
}
