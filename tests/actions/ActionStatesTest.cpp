// The enabling rules of the menu items: the state and the name each action's item gets from the selection, the
// workspace and the Formulas panel, as the host asks the action component before it shows a menu.
#include "ActionsFixture.h"
#include "IDocumentCommands.h"
#include "UtilsBoss.h"
#include "treeviews/TreeViewImpl.h"

namespace {

using Entry = ActionsFixture::Entry;

// Adds the formula list's rows to the fixture's 4 by 4 table and shown panel. The two UIDs stay
// invalid until a test calls TwoFormulas.
class ActionStatesTest : public ActionsFixture {
protected:
	// The row widget of the formula list's row.
	IControlView* Row(int32 row) {
		host::ui::TreeViewMgrImpl* tree = host::ui::TreeViewOf(ui->Widget(kPanel, kList));
		// The tree counts its row widgets from the first visible row: with row 2 at the top, row 5
		// has widget 3.
		return tree ? tree->GetRowWidget(row - tree->GetFirstVisibleRow()) : nullptr;
	}
	// Two formulas in the last column, listed in the panel in this order.
	void TwoFormulas() {
		// GridAddress takes the row, then the column, both from 0: (0, 3) is the last cell of the
		// first row. The order of these two calls decides which formula is row 0 and which row 1
		// in the tests below.
		first = MakeFormula(GridAddress(0, 3), "A1+B1");
		second = MakeFormula(GridAddress(1, 3), "A2*2");
		ASSERT_EQ(ui->RowCount(kPanel, kList), 2);
	}
	UID first = kInvalidUID, second = kInvalidUID;
};

}  // namespace

TEST_F(ActionStatesTest, ActionsWithoutARuleKeepWhatTheHostGaveThem) {
	const std::vector<ActionID> noRule{ActionID(0x14F714),			   ActionID(0x14F78E),
									   kNumoUIInsertFunctionActionID,	  kNumoUIFormulaOptionsActionID,
									   kNumoUIFirstRecentFunctionActionID, kNumoUISecondRecentFunctionActionID,
									   kNumoUIInsertBulletActionID,		  kNumoUIRecentFunctionsSeparatorActionID,
									   ActionID(0x14F726),				  ActionID(0x14F785)};
	for (const Entry& entry : Update(noRule)) {
		EXPECT_EQ(entry.state, kUntouchedState);
		EXPECT_EQ(entry.name, "untouched");
	}
}

TEST_F(ActionStatesTest, AMissingContextOrListIsLoggedAndSetsNothing) {
	InterfacePtr<IActionComponent> component(
		host::menus::ActionManagerImpl::Get()->BossOf(kNumoUIActionComponentBoss), IID_IACTIONCOMPONENT);
	// Called directly, because the fixture's Update passes both a context and a list. With both
	// nil, the line about the context is the one looked for.
	component->UpdateActionStates(nullptr, nullptr, kInvalidMousePoint, nullptr);
	EXPECT_TRUE(LogHas("activeContext == nil"));
}

TEST_F(ActionStatesTest, TheTogglesAreEnabledAndNameTheChangeTheyMake) {
	struct Case {
		ActionID action;
		PMIID flag;
		const char* whenOff;
		const char* whenOn;
	};
	for (const Case& c : {Case{kNumoUIShowFormulasActionID, IID_INUMOSHOWFORMULASBOOLDATA, "Show Formulas", "Hide Formulas"},
						  Case{kNumoUILiveUpdatesActionID, IID_INUMOENABLEUPDATEBOOLDATA, "Enable Live Updates",
							   "Disable Live Updates"}}) {
		// The expected name is read from the flag in each pass, so the test holds whatever the
		// flag starts as. Performing the action at the end of a pass prepares the other name for
		// the next.
		for (int pass = 0; pass < 2; ++pass) {
			const Entry entry = Update(c.action);
			EXPECT_EQ(entry.state, 1);
			EXPECT_EQ(entry.name, Flag(c.flag) ? c.whenOn : c.whenOff);
			Do(c.action);
		}
	}
}

TEST_F(ActionStatesTest, TheLabelOptionOfTheWorkspaceCarriesTheCheckMark) {
	// The order matters: an action's index here is the option value it stores, and the loop below
	// uses the value as the index.
	const std::vector<ActionID> options{kNumoUILabelsSelectedTableActionID, kNumoUILabelsFormulaTablesActionID,
										kNumoUILabelsAllTablesActionID, kNumoUILabelsOffActionID};
	for (int32 value : {2, 0, 3, 1}) {
		Do(options[static_cast<std::size_t>(value)]);
		ASSERT_EQ(LabelOption(), value);
		const std::vector<Entry> entries = Update(options);
		// State 3 is enabled with the check mark, 1 enabled without it: for value 2 the four
		// states are 1, 1, 3, 1.
		for (int32 i = 0; i < 4; ++i) EXPECT_EQ(entries[static_cast<std::size_t>(i)].state, i == value ? 3 : 1) << value;
	}
}

TEST_F(ActionStatesTest, TransposeNamesWhatItWouldTransposeAndStopsAtMergedCells) {
	const UIDRef merged = builder->PlaceTable(story, 4, 4);
	ASSERT_TRUE(builder->MergeCells(merged, GridArea(0, 0, 2, 2)));
	// A merged cell whose anchor alone lies in an area: the area still cuts it.
	const UIDRef anchored = builder->PlaceTable(story, 4, 4);
	// GridArea is top, left, bottom, right, with the last two exclusive. The area (1, 1, 3, 3)
	// used below covers rows and columns 1 to 2, so it meets this merged cell at (2, 2) alone.
	ASSERT_TRUE(builder->MergeCells(anchored, GridArea(2, 2, 4, 4)));
	struct Case {
		const char* what;
		UIDRef in;
		GridArea selected;
		int16 state;
		std::string name;
	};
	const std::string area = "Transpose Area in Table", whole = "Transpose Table";
	// A square of several cells, smaller than the table, is transposed by itself, so only merged
	// cells it touches disable the item. One cell or an oblong area stands for the whole table:
	// cell (3, 3) of the merged table gives 0 although the merged cell lies elsewhere.
	const std::vector<Case> cases{
		{"the whole table", table, GridArea(0, 0, 4, 4), 1, whole},
		{"a square area inside", table, GridArea(1, 0, 4, 3), 1, area},
		{"one cell", table, GridArea(2, 2, 3, 3), 1, whole},
		{"a 2 by 3 area", table, GridArea(0, 0, 2, 3), 1, whole},
		{"merged: the whole table", merged, GridArea(0, 0, 4, 4), 0, ""},
		{"merged: a square area clear of the merged cell", merged, GridArea(2, 2, 4, 4), 1, area},
		{"merged: a square area over it", merged, GridArea(1, 1, 3, 3), 0, ""},
		{"merged: one cell", merged, GridArea(3, 3, 4, 4), 0, ""},
		{"an area holding only a merged cell's anchor", anchored, GridArea(1, 1, 3, 3), 0, ""},
		{"the merged cell itself", anchored, GridArea(2, 2, 4, 4), 0, ""},
	};
	for (const Case& c : cases) {
		ASSERT_TRUE(SelectCells(c.selected, c.in)) << c.what;
		const Entry entry = Update(kNumoUITransposeTableActionID);
		EXPECT_EQ(entry.state, c.state) << c.what;
		// A disabled item gets an empty name here; it doesn't keep "untouched".
		EXPECT_EQ(entry.name, c.name) << c.what;
	}
}

TEST_F(ActionStatesTest, SortWantsATableWithoutMergedCells) {
	const UIDRef merged = builder->PlaceTable(story, 3, 3);
	ASSERT_TRUE(builder->MergeCells(merged, GridArea(1, 1, 3, 3)));
	// This has to come before the first SelectCells, while the document still has no selection.
	EXPECT_EQ(Update(kNumoUISortTableActionID).state, 0) << "nothing selected";
	ASSERT_TRUE(SelectCells(GridArea(3, 3, 4, 4)));
	EXPECT_EQ(Update(kNumoUISortTableActionID).state, 1);
	ASSERT_TRUE(Selection().PlaceCaret(builder->StoryOfTable(table), builder->CellRange(table, GridAddress(1, 1)).Start()));
	EXPECT_EQ(Update(kNumoUISortTableActionID).state, 1) << "a caret in a cell names its table";
	// Cell (0, 0) lies outside the merged cell, yet the state is 0: the whole table counts, not
	// the selected area.
	ASSERT_TRUE(SelectCells(GridArea(0, 0, 1, 1), merged));
	EXPECT_EQ(Update(kNumoUISortTableActionID).state, 0);
}

TEST_F(ActionStatesTest, QuickFunctionsWantMoreThanOneCell) {
	const std::vector<ActionID> quick{kNumoUIQuickSumActionID, kNumoUIQuickAverageActionID, kNumoUIQuickMinActionID,
									  kNumoUIQuickMaxActionID};
	struct Case {
		GridArea area;
		int16 state;
	};
	// One cell is too few; three cells in a row (columns 0 to 2) or in a column (rows 0 to 2) are
	// enough.
	for (const Case& c : {Case{GridArea(1, 1, 2, 2), 0}, Case{GridArea(0, 0, 1, 3), 1}, Case{GridArea(0, 2, 3, 3), 1}}) {
		ASSERT_TRUE(SelectCells(c.area));
		for (const Entry& entry : Update(quick)) EXPECT_EQ(entry.state, c.state);
	}
	// Text outside tables names no area: the items keep the host's state.
	ASSERT_TRUE(Selection().SelectText(story, 0, 3));
	for (const Entry& entry : Update(quick)) EXPECT_EQ(entry.state, kUntouchedState);
}

TEST_F(ActionStatesTest, UpdateAndDeleteFollowTheRowsSelectedInTheList) {
	TwoFormulas();
	struct Case {
		std::vector<int32> rows;
		int16 state;
		const char* deleteName;
	};
	// The plural starts at two rows. With no row selected, Delete is disabled but still gets its
	// singular name, while Update keeps the host's name throughout.
	for (const Case& c : {Case{{}, 0, "Delete Formula"}, Case{{0}, 1, "Delete Formula"}, Case{{0, 1}, 1, "Delete Formulas"}}) {
		ui->SelectRows(kPanel, kList, c.rows);
		const std::vector<Entry> entries = Update({kNumoUIUpdateFormulasActionID, kNumoUIDeleteFormulasActionID});
		EXPECT_EQ(entries[0].state, c.state);
		EXPECT_EQ(entries[0].name, "untouched");
		EXPECT_EQ(entries[1].state, c.state);
		EXPECT_EQ(entries[1].name, c.deleteName);
	}
}

TEST_F(ActionStatesTest, ConvertToTextFromARowCountsTheListsRowsAndFromAMenuAsksTheSelection) {
	TwoFormulas();
	struct Case {
		std::vector<int32> rows;
		int16 state;
		const char* name;
	};
	for (const Case& c : {Case{{}, 0, "untouched"}, Case{{1}, 1, "Convert Formula to Text"},
						  Case{{0, 1}, 1, "Convert Formulas to Text"}}) {
		ui->SelectRows(kPanel, kList, c.rows);
		// The row widget makes the component count the list's selected rows. It is row 0's even
		// when only row 1 is selected, and the item is still enabled.
		const Entry entry = Update(kNumoUIConvertFormulaToTextActionID, Row(0));
		EXPECT_EQ(entry.state, c.state);
		EXPECT_EQ(entry.name, c.name);
	}
	// From an ordinary menu the document's selection decides, whatever the list shows.
	ui->SelectRows(kPanel, kList, {0, 1});
	// Both rows stay selected in the list, but cell (2, 0) holds just the number 9, so the state
	// is 0. Cell (0, 3) holds the first formula and gives 1.
	ASSERT_TRUE(SelectCells(GridArea(2, 0, 3, 1)));
	EXPECT_EQ(Update(kNumoUIConvertFormulaToTextActionID).state, 0);
	ASSERT_TRUE(SelectCells(GridArea(0, 3, 1, 4)));
	EXPECT_EQ(Update(kNumoUIConvertFormulaToTextActionID).state, 1);
}

TEST_F(ActionStatesTest, ConvertTextToFormulasWantsATextThatReadsAsOne) {
	ASSERT_TRUE(builder->SetCellText(table, GridAddress(3, 0), "two words"));
	ASSERT_TRUE(SelectCells(GridArea(3, 0, 4, 1)));
	EXPECT_EQ(Update(kNumoUIConvertTextToFormulaActionID).state, 0);
	// Cell (3, 1) still has the fixture's "14"; a plain number reads as a formula.
	ASSERT_TRUE(SelectCells(GridArea(3, 1, 4, 2)));
	EXPECT_EQ(Update(kNumoUIConvertTextToFormulaActionID).state, 1);
}

TEST_F(ActionStatesTest, TheFormulaRowsMenuNamesTheFormulaUnderTheMouse) {
	TwoFormulas();
	struct Case {
		std::vector<int32> selected;
		int32 clicked;
		std::vector<std::string> names;
	};
	// A click on a row outside the selection names that row's formula, as with row 0 selected and
	// row 1 clicked. A click on one of several selected rows gives the plural names. The formula
	// entered as "A2*2" is shown with spaces around the operator.
	const std::vector<Case> cases{
		{{}, 1, {"Update Formula 'A2 * 2'", "Convert Formula 'A2 * 2' to Text", "Delete Formula 'A2 * 2'"}},
		{{0}, 1, {"Update Formula 'A2 * 2'", "Convert Formula 'A2 * 2' to Text", "Delete Formula 'A2 * 2'"}},
		{{0, 1}, 0, {"Update Formulas", "Convert Formulas to Text", "Delete Formulas"}},
	};
	for (const Case& c : cases) {
		ui->SelectRows(kPanel, kList, c.selected);
		ASSERT_TRUE(ui->RightClickRow(kPanel, kList, c.clicked));
		const std::optional<testkit::MenuView> menu = testkit::UserMenus::PopUp();
		ASSERT_TRUE(menu);
		// The count is checked before the items are indexed; their order is update, convert,
		// delete.
		ASSERT_EQ(menu->items.size(), 3u);
		for (std::size_t i = 0; i < 3; ++i) {
			EXPECT_EQ(menu->items[i].name, c.names[i]);
			EXPECT_TRUE(menu->items[i].IsEnabled());
		}
	}
}

TEST_F(ActionStatesTest, DocumentRulesFollowTheFrontDocument) {
	const std::vector<ActionID> actions{kNumoUIUpdateAllFormulasActionID, kNumoUICreateReportActionID,
										kNumoUINewNameActionID, kNumoUILoadNamesActionID,
										kNumoUIRenameTableActionID, kNumoUITableOptions3ActionID};
	// Asks the component again at each call, so the same actions can be compared after each change
	// of the document. The states come in the order of the list above.
	auto states = [&] {
		std::vector<int16> out;
		for (const Entry& e : Update(actions)) out.push_back(e.state);
		return out;
	};
	// The two actions for names need only an open document, hence the 1s in the third and fourth
	// places.
	EXPECT_EQ(states(), (std::vector<int16>{0, 0, 1, 1, 0, 0})) << "no formula, no table selected";
	// The formula enables the first two actions, the selected cell the last two.
	MakeFormula(GridAddress(0, 3), "1");
	ASSERT_TRUE(SelectCells(GridArea(1, 1, 2, 2)));
	EXPECT_EQ(states(), (std::vector<int16>{1, 1, 1, 1, 1, 1}));
	// Closing comes last, since the fixture's table and story belong to this document.
	ASSERT_TRUE(host->CloseDocument(document));
	EXPECT_EQ(states(), (std::vector<int16>{0, 0, 0, 0, 0, 0})) << "no document";
}
