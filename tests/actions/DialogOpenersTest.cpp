// The dialog actions and the Formulas panel's fx button: what each hands its dialog, whether it waits for it, and
// what it does with what the dialog returns.
#include "ActionsFixture.h"
#include "IDialogSwitcher.h"
#include "IEditBoxAttributes.h"
#include "IGridAreaData.h"
#include "INumoFunctionUsage.h"
#include "IRangeData.h"
#include "IUIDData.h"
#include "IUIDListData.h"
#include "NumoUIDialogID.h"
#include "NumoUIFormulaDialogsID.h"
#include "NumoUIInsertFunctionID.h"
#include "NumoUITablesPanelID.h"
#include "treeviews/TreeViewImpl.h"

namespace {

class DialogOpenersTest : public ActionsFixture {
protected:
	// The formulas the open Number Format Options dialog was given.
	UIDList ChosenFormulas() const {
		InterfacePtr<IUIDListData> chosen(
			ui->Widget(kNumoUINumberFormatOptionsDialogWidgetID, kNumoUINumberFormatOptionsDialogWidgetID), IID_IUIDLISTDATA);
		return chosen ? chosen->Get() : UIDList();
	}
	// The user of the Insert Function dialog: searches, takes the first function listed, and presses OK; nothing
	// searched: Cancel.
	static testkit::UserAnswer InsertFunction(const std::string& search) {
		if (search.empty()) return testkit::UserAnswer::Cancel();
		return testkit::UserAnswer()
			.SetText(kNumoUIFunctionSearchEditWidgetID, search)
			.ClickRow(kNumoUIFunctionsTreeViewWidgetID, 0)
			.PressOK();
	}

	// A new formula in an empty cell with the text typed and the characters from start to end selected.
	void Editing(const std::string& text, int32 start, int32 end) {
		ASSERT_TRUE(builder->SetCellText(table, GridAddress(3, 3), ""));
		ASSERT_TRUE(SelectCells(GridArea(3, 3, 4, 4)));
		ASSERT_TRUE(ui->Focus(kPanel, kNumoUIEditFormulaWidgetID));
		ASSERT_TRUE(ui->Type(text));
		ASSERT_TRUE(ui->SelectText(kPanel, kNumoUIEditFormulaWidgetID, start, end));
	}
	std::string EditText() const { return ui->ReadWidget(kPanel, kNumoUIEditFormulaWidgetID)->text; }
	std::pair<int32, int32> EditSelection() const {
		InterfacePtr<IEditBoxAttributes> box(ui->Widget(kPanel, kNumoUIEditFormulaWidgetID), IID_IEDITBOXATTRIBUTES);
		return {box->GetSelectionStart(), box->GetSelectionEnd()};
	}
	std::pair<int32, int32> SavedSelection() const {
		InterfacePtr<IRangeData> range(ui->Panel(kPanel), IID_IRANGEDATA);
		return {range->GetStart(), range->GetEnd()};
	}
	void AddRecentFunction(const char* name) {
		InterfacePtr<IWorkspace> workspace(host->Session()->QueryWorkspace());
		InterfacePtr<INumoFunctionUsage>(workspace, IID_INUMOFUNCTIONUSAGE)->AddFunction(PMString(name));
	}
	void ClearRecentFunctions() {
		InterfacePtr<IWorkspace> workspace(host->Session()->QueryWorkspace());
		InterfacePtr<INumoFunctionUsage>(workspace, IID_INUMOFUNCTIONUSAGE)->Clear();
	}
};

struct InsertCase {
	const char* what;
	std::string text;
	int32 start, end;
	std::string search;  // the function the user takes in the dialog; empty: cancelled
	std::string result;
	std::pair<int32, int32> selection;
};

const std::vector<InsertCase> kInsertCases{
	{"at the caret, a function with arguments", "1+", 2, 2, "abs", "1+ABS()", {6, 6}},
	{"at the caret, a function without", "1+", 2, 2, "pi", "1+PI()", {6, 6}},
	{"in place of the selection", "A1+B1", 3, 5, "abs", "A1+ABS()", {7, 7}},
	{"cancelled", "A1+B1", 1, 3, "", "A1+B1", {1, 3}},
};

}  // namespace

// The Insert Function action and the fx button (with no recent functions) put the returned call in place of the edit
// box's selection, the caret where the dialog says, the key focus in the edit box; a cancel gives the selection back.
TEST_F(DialogOpenersTest, TheCallReplacesTheSelectionOrTheSelectionComesBack) {
	ClearRecentFunctions();
	for (bool fromButton : {false, true})
		for (const InsertCase& c : kInsertCases) {
			SCOPED_TRACE(std::string(c.what) + (fromButton ? ", from the fx button" : ", from the menu"));
			ui->FocusDocument();
			Editing(c.text, c.start, c.end);
			ui->ClearRecords();
			ui->AnswerNext(InsertFunction(c.search));
			if (fromButton) {
				ASSERT_TRUE(ui->Click(kPanel, kNumoUIInsertFunctionButtonWidgetID));
			} else {
				Do(kNumoUIInsertFunctionActionID);
			}
			ASSERT_EQ(ui->Dialogs().size(), 1u);
			EXPECT_EQ(ui->Dialogs()[0].rsrcID, kNumoUIInsertFunctionDialogRsrcID);
			EXPECT_FALSE(ui->IsDialogOpen());
			EXPECT_EQ(EditText(), c.result);
			EXPECT_EQ(EditSelection(), c.selection);
			EXPECT_EQ(SavedSelection(), std::make_pair(c.start, c.end));
			EXPECT_EQ(ui->FocusedWidget(), kNumoUIEditFormulaWidgetID);
			ui->PressKey(testkit::UserInterface::Key::kEscape);
		}
}

// The inserted call is typing to the panel: the live result follows it.
TEST_F(DialogOpenersTest, TheLiveResultFollowsTheInsertedCall) {
	Editing("A1+", 3, 3);
	ui->AnswerNext(InsertFunction("pi"));
	Do(kNumoUIInsertFunctionActionID);
	EXPECT_EQ(EditText(), "A1+PI()");
	EXPECT_EQ(ui->ReadWidget(kPanel, kNumoUIFormulaResultTextWidgetID)->text.rfind("=4.14", 0), 0u)
		<< ui->ReadWidget(kPanel, kNumoUIFormulaResultTextWidgetID)->text;
}

// With recently used functions the press pops up their menu and the release opens nothing; choosing from it
// inserts the function.
TEST_F(DialogOpenersTest, WithRecentFunctionsTheButtonPopsUpTheirMenu) {
	ClearRecentFunctions();
	AddRecentFunction("SUM");
	Editing("A1+", 3, 3);
	ui->ClearRecords();
	ASSERT_TRUE(ui->Click(kPanel, kNumoUIInsertFunctionButtonWidgetID));
	EXPECT_TRUE(ui->Dialogs().empty());
	const std::optional<testkit::MenuView> popUp = testkit::UserMenus::PopUp();
	ASSERT_TRUE(popUp);
	EXPECT_NE(testkit::UserMenus::Find(*popUp, "SUM"), nullptr) << testkit::DescribeMenu(*popUp);
	ASSERT_TRUE(testkit::UserMenus::ChooseFromPopUp("SUM"));
	EXPECT_EQ(EditText(), "A1+SUM()");
	EXPECT_TRUE(ui->Dialogs().empty());
	// Dismissed without a choice: nothing changes, and the release still opens nothing.
	ASSERT_TRUE(ui->Click(kPanel, kNumoUIInsertFunctionButtonWidgetID));
	testkit::UserMenus::DismissPopUp();
	EXPECT_EQ(EditText(), "A1+SUM()");
	EXPECT_TRUE(ui->Dialogs().empty());
}

// Number Format Options gets the formulas selected in the list, in the list's order, or none for the defaults, and
// the action returns with the dialog still open; Formula Options is waited for.
TEST_F(DialogOpenersTest, NumberFormatOptionsGetsTheSelectedFormulasAndFormulaOptionsIsWaitedFor) {
	const UID first = MakeFormula(GridAddress(0, 3), "A1*2");
	const UID second = MakeFormula(GridAddress(1, 3), "A2*2");
	const UID third = MakeFormula(GridAddress(2, 3), "A3*2");
	ASSERT_EQ(ui->RowCount(kPanel, kList), 3);
	ASSERT_TRUE(ui->SelectRows(kPanel, kList, {2, 0, 1}));
	Do(kNumoUINumberFormatOptionsActionID);
	ASSERT_TRUE(ui->IsDialogOpen());
	EXPECT_EQ(ui->Dialogs().back().rsrcID, kNumoUINumberFormatOptionsDialogRsrcID);
	EXPECT_EQ(ChosenFormulas(), UIDList(document.GetDataBase(), {first, second, third}));
	ASSERT_TRUE(ui->AnswerOpenDialog(testkit::UserAnswer::Cancel()));

	ASSERT_TRUE(ui->SelectRows(kPanel, kList, {}));
	Do(kNumoUINumberFormatOptionsActionID);
	ASSERT_TRUE(ui->IsDialogOpen());
	EXPECT_TRUE(ChosenFormulas().IsEmpty());
	EXPECT_EQ(ChosenFormulas().GetDataBase(), document.GetDataBase());
	ASSERT_TRUE(ui->AnswerOpenDialog(testkit::UserAnswer::Cancel()));

	Do(kNumoUIFormulaOptionsActionID);
	EXPECT_FALSE(ui->IsDialogOpen());
	ASSERT_FALSE(ui->Dialogs().empty());
	EXPECT_EQ(ui->Dialogs().back().rsrcID, kNumoUIFormulaOptionsDialogRsrcID);
	EXPECT_EQ(ui->Dialogs().back().outcome, IDialog::kCancelled);
}

// Rename Table gets the selected table and is waited for; Sort gets the table and exactly the selected area and
// returns with its dialog open; Create Report gets nothing and returns at once.
TEST_F(DialogOpenersTest, TheTablesDialogsGetTheSelectedTableAndArea) {
	const UIDRef expected(document.GetDataBase(), table.GetUID());
	ASSERT_TRUE(NameTable(table, "Costs"));
	for (const GridArea& area : {GridArea(1, 1, 3, 3), GridArea(0, 0, 4, 4)}) {
		ASSERT_TRUE(SelectCells(area));
		ui->ClearRecords();
		host->ClearLog();
		Do(kNumoUIRenameTableActionID);
		ASSERT_EQ(ui->Dialogs().size(), 1u);
		EXPECT_EQ(ui->Dialogs()[0].rsrcID, kNumoUIRenameTableDialogRsrcID);
		EXPECT_NE(ui->Dialogs()[0].outcome, IDialog::kStillOpen);
		// The Rename Table dialog shows the name of the table it was given.
		const testkit::WidgetState* name = ui->Dialogs()[0].shown.Find(kNumoUIRenameTableNameWidgetID);
		ASSERT_TRUE(name);
		EXPECT_EQ(name->text, "Costs");
		// Without a Tables panel there is no list to rebuild, and that is no failure.
		EXPECT_TRUE(host->LogLines().empty());

		Do(kNumoUISortTableActionID);
		// The Sort dialog itself keeps what it was given on its boss.
		ASSERT_TRUE(ui->IsDialogOpen());
		EXPECT_EQ(ui->Dialogs().back().rsrcID, kNumoUISortDialogRsrcID);
		EXPECT_EQ(InterfacePtr<IUIDData>(ui->Window(testkit::UserInterface::kFrontDialog), IID_IUIDDATA)->GetRef(), expected);
		EXPECT_EQ(InterfacePtr<IGridAreaData>(ui->Window(testkit::UserInterface::kFrontDialog), IID_IGRIDAREADATA)->Get(), area);
		ASSERT_TRUE(ui->AnswerOpenDialog(testkit::UserAnswer::Cancel()));

		Do(kNumoUICreateReportActionID);
		// The Create Report dialog itself lists the document's contexts: its own and the table's.
		ASSERT_TRUE(ui->IsDialogOpen());
		EXPECT_EQ(ui->Dialogs().back().rsrcID, kNumoUICreateReportDialogRsrcID);
		EXPECT_EQ(ui->RowCount(testkit::UserInterface::kFrontDialog, kNumoUITreeViewWidgetID), 2);
		ASSERT_TRUE(ui->AnswerOpenDialog(testkit::UserAnswer::Cancel()));
	}
}

// The table options actions open the host's dialog on their panel and return while it is open.
TEST_F(DialogOpenersTest, TableOptionsOpenTheHostsDialogOnTheirPanel) {
	ASSERT_TRUE(SelectCells(GridArea(0, 0, 1, 1)));
	const std::vector<std::pair<ActionID, WidgetID>> cases{
		{kNumoUITableOptions1ActionID, kTableOptionsPanel1WidgetID}, {kNumoUITableOptions2ActionID, kTableOptionsPanel2WidgetID},
		{kNumoUITableOptions3ActionID, kTableOptionsPanel3WidgetID}, {kNumoUITableOptions4ActionID, kTableOptionsPanel4WidgetID},
		{kNumoUITableOptions5ActionID, kTableOptionsPanel5WidgetID}};
	for (const auto& [action, panel] : cases) {
		SCOPED_TRACE(testing::Message() << std::hex << action.Get());
		EXPECT_EQ(Update(action).state, 1);
		Do(action);
		ASSERT_TRUE(ui->IsDialogOpen());
		InterfacePtr<IDialogSwitcher> switcher(ui->Window(testkit::UserInterface::kFrontDialog), IID_IDIALOGSWITCHER);
		ASSERT_TRUE(switcher);
		EXPECT_EQ(switcher->GetCurrentPanel(), panel);
		for (const auto& [other, otherPanel] : cases)
			EXPECT_EQ(ui->ReadWidget(testkit::UserInterface::kFrontDialog, otherPanel)->visible, otherPanel == panel);
		ASSERT_TRUE(ui->AnswerOpenDialog(testkit::UserAnswer::Cancel()));
		EXPECT_FALSE(ui->IsDialogOpen());
	}
	// Without a table in the selection they are disabled.
	ASSERT_TRUE(Selection().SelectText(story, 0, 0));
	EXPECT_EQ(Update(kNumoUITableOptions1ActionID).state, 0);
}

namespace {

class DialogOpenersWithoutPanelTest : public DialogOpenersTest {
protected:
	bool ShowsPanel() const override { return false; }
};

}  // namespace

// With the Formulas panel never shown no formula is selected: Number Format Options opens on the defaults.
TEST_F(DialogOpenersWithoutPanelTest, NumberFormatOptionsWithoutTheFormulasPanelEditsTheDefaults) {
	MakeFormula(GridAddress(0, 3), "A1*2");
	ASSERT_TRUE(SelectCells(GridArea(0, 3, 1, 4)));
	Do(kNumoUINumberFormatOptionsActionID);
	ASSERT_TRUE(ui->IsDialogOpen());
	EXPECT_TRUE(ChosenFormulas().IsEmpty());
	ASSERT_TRUE(ui->AnswerOpenDialog(testkit::UserAnswer::Cancel()));
}
