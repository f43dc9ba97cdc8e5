/*
 * Drives a tree view both ways it can be used: through a simulated user who clicks, scrolls and
 * types, and through its manager and controller interfaces. The fake adapters read the nodes from
 * State(), so a test fills items or groups before the panel is shown, and calls ChangeRoot after
 * changing them later. Results are read back as node numbers, row texts and the log of messages
 * the observers heard. The flat tree serves most tests; the two-level tree serves those about
 * expanding, row lookup and sideways scrolling.
 */
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "IPanelControlData.h"
#include "ITreeViewController.h"
#include "ITreeViewMgr.h"
#include "IntNodeID.h"
#include "InterfacePtr.h"
#include "UIFixture.h"
#include "treeviews/TreeViewImpl.h"

using namespace uifakes;

namespace {

// Turns nodes into plain numbers that can be compared with a literal list. A node that is not an
// IntNodeID becomes -1 instead of being skipped, so the result is as long as the input.
std::vector<int32> Items(const NodeIDList& nodes) {
	std::vector<int32> items;
	for (const NodeID& node : nodes) {
		TreeNodePtr<IntNodeID> n(node);
		items.push_back(n ? n->Get() : -1);
	}
	return items;
}

class TreeViewTest : public UIFixture {
protected:
	// Item n gets the value n, so row number, node number and the text "Item n" agree until a test
	// changes the items. The items must be in place before ShowPanel, which builds the rows. The
	// log and rowsFilled are cleared afterwards, so that tests count only their own actions;
	// rowAttaches is left alone and still includes the rows made while showing.
	void Show(int32 items) {
		State().items.resize(static_cast<std::size_t>(items));
		std::iota(State().items.begin(), State().items.end(), 0);
		ASSERT_TRUE(user->ShowPanel(kFakePanelWidgetID));
		State().log.clear();
		State().rowsFilled = 0;
	}
	// The InterfacePtr gives up its reference on return, so the raw pointer relies on the tree
	// widget staying alive. Fetch it anew for each use, as the tests do, and do not keep it after
	// the panel is hidden.
	ITreeViewController* Controller() {
		InterfacePtr<ITreeViewController> c(user->Widget(kFakePanelWidgetID, kTree), IID_ITREEVIEWCONTROLLER);
		return c.get();
	}
	ITreeViewMgr* Mgr() {
		InterfacePtr<ITreeViewMgr> m(user->Widget(kFakePanelWidgetID, kTree), IID_ITREEVIEWMGR);
		return m.get();
	}
	std::vector<int32> Selected() {
		NodeIDList nodes;
		Controller()->GetSelectedItems(nodes);
		return Items(nodes);
	}
	// Reads what the row widgets show, not what the adapter holds, so rows outside the view are
	// missing from the result.
	std::vector<std::string> RowTexts() {
		std::vector<std::string> texts;
		for (const auto& row : user->RowsInView(kFakePanelWidgetID, kTree))
			for (const auto& cell : row.widgets)
				if (cell.id == kRowText) texts.push_back(cell.text);
		return texts;
	}
};

}  // namespace

TEST_F(TreeViewTest, OnlyTheRowsInViewHaveWidgets) {
	// The tree's frame is 100 high and a row is 20, so five widgets serve all 10000 rows.
	Show(10000);
	EXPECT_EQ(user->RowCount(kFakePanelWidgetID, kTree), 10000);
	EXPECT_EQ(Mgr()->GetVisibleRowCount(), 5) << "100 high with rows of 20";
	EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Item 0", "Item 1", "Item 2", "Item 3", "Item 4"}));

	Mgr()->ChangeRoot(kFalse);
	EXPECT_EQ(State().rowsFilled, 5) << "a rebuild fills the rows in view and no others";
	ASSERT_TRUE(user->ScrollTree(kFakePanelWidgetID, kTree, 5000));
	EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Item 5000", "Item 5001", "Item 5002", "Item 5003", "Item 5004"}));
	// Row 20000 does not exist. The scroll stops at 10000 - 5 = 9995, the last position that still
	// fills the view. The fills add up to 15: five for the rebuild and five for each of the two
	// scrolls.
	ASSERT_TRUE(user->ScrollTree(kFakePanelWidgetID, kTree, 20000));
	EXPECT_EQ(Mgr()->GetFirstVisibleRow(), 9995) << "the last rows fill the view";
	EXPECT_EQ(State().rowsFilled, 15);

	// With two rows left, the old first row 9995 is past the end, so the rebuild has to bring the
	// view back to row 0.
	State().items.resize(2);
	Mgr()->ChangeRoot(kFalse);
	EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Item 0", "Item 1"}));
	EXPECT_EQ(Mgr()->GetFirstVisibleRow(), 0);
}

TEST_F(TreeViewTest, TheControllerNotifiesOnlyRealChangesAndOnlyWhenAsked) {
	Show(20);
	// Three of these calls are heard: selecting 7, deselecting 7, and the first DeselectAll.
	// Selecting 3 with kFalse is silent, selecting it again changes nothing, 999 is no node of the
	// tree, and the second DeselectAll finds nothing selected.
	Controller()->Select(IntNodeID::Create(7));
	Controller()->Select(IntNodeID::Create(3), kFalse);
	Controller()->Select(IntNodeID::Create(3));
	Controller()->Select(IntNodeID::Create(999));
	EXPECT_EQ(Selected(), (std::vector<int32>{3, 7})) << "in the order of the rows; a node not in the tree is not selected";
	Controller()->Deselect(IntNodeID::Create(7));
	Controller()->DeselectAll();
	Controller()->DeselectAll();
	EXPECT_EQ(State().log, (std::vector<std::string>(3, Heard(kTree, IID_ITREEVIEWCONTROLLER, kTreeSelectionChangedMessage))));
	EXPECT_EQ(Controller()->CountSelectedItems(), 0);
}

TEST_F(TreeViewTest, ClicksSelectRowsAsTheUserExpects) {
	Show(20);
	ASSERT_TRUE(user->ClickRow(kFakePanelWidgetID, kTree, 2));
	EXPECT_EQ(Selected(), std::vector<int32>{2});
	// Shift extends the selection from the row clicked before, 2, to the row clicked now, 4, and
	// takes in row 3 between them.
	Modifiers shift;
	shift.shift = true;
	ASSERT_TRUE(user->ClickRow(kFakePanelWidgetID, kTree, 4, shift));
	EXPECT_EQ(Selected(), (std::vector<int32>{2, 3, 4}));
	ASSERT_TRUE(user->SelectRows(kFakePanelWidgetID, kTree, {12, 1}));
	EXPECT_EQ(Selected(), (std::vector<int32>{1, 12})) << "row 12 was scrolled to before the click";
	ASSERT_TRUE(user->SelectRows(kFakePanelWidgetID, kTree, {}));
	EXPECT_TRUE(Selected().empty());
	// The second click on row 1 leaves the selection as it was and sends nothing. Of the six
	// messages, three come from the clicks on rows 2, 4 and 1, and three from the two SelectRows
	// calls.
	ASSERT_TRUE(user->ClickRow(kFakePanelWidgetID, kTree, 1));
	ASSERT_TRUE(user->ClickRow(kFakePanelWidgetID, kTree, 1));
	EXPECT_EQ(State().log, (std::vector<std::string>(6, Heard(kTree, IID_ITREEVIEWCONTROLLER, kTreeSelectionChangedByClickMessage))))
		<< "one message for each click that changed the selection";
	const auto rows = user->RowsInView(kFakePanelWidgetID, kTree);
	ASSERT_FALSE(rows.empty());
	// The list starts at the first row in view, not at row 0, so the row number is turned into an
	// index by subtracting the number of the front row. That needs the list not to be empty, which
	// is checked first.
	EXPECT_TRUE(rows[static_cast<std::size_t>(1 - rows.front().row)].selected);
}

TEST_F(TreeViewTest, ARebuildKeepsTheSelectedNodesThatAreStillThereWithoutAMessage) {
	Show(10);
	ASSERT_TRUE(user->SelectRows(kFakePanelWidgetID, kTree, {2, 5, 8}));
	State().log.clear();
	// Erasing index 5 removes node 5 and moves node 8 from row 8 to row 7. The selection must
	// follow the node and not the row, so 8 stays selected.
	State().items.erase(State().items.begin() + 5);
	Mgr()->ChangeRoot(kFalse);
	EXPECT_EQ(Selected(), (std::vector<int32>{2, 8}));
	// Node 8 is still in the items here: the announcement alone takes it out of the selection,
	// with no rebuild.
	Mgr()->NodeWillBeDeleted(IntNodeID::Create(8));
	EXPECT_EQ(Selected(), std::vector<int32>{2});
	EXPECT_TRUE(State().log.empty());
}

TEST_F(TreeViewTest, ScrollingToANodeBringsItsRowIntoView) {
	Show(100);
	// Five rows fit, so row 42 comes in at the bottom when the first row is 42 - 4 = 38. Rows 38
	// to 42 are then in view, which is why going to 40 moves nothing.
	Mgr()->ScrollToNode(IntNodeID::Create(42), ITreeViewMgr::kScrollIntoView);
	EXPECT_EQ(Mgr()->GetFirstVisibleRow(), 38) << "the row comes in at the bottom";
	Mgr()->ScrollToNode(IntNodeID::Create(40), ITreeViewMgr::kScrollIntoView);
	EXPECT_EQ(Mgr()->GetFirstVisibleRow(), 38) << "a row in view needs no scrolling";
	Mgr()->ScrollToNode(IntNodeID::Create(10), ITreeViewMgr::kScrollToTop);
	EXPECT_EQ(Mgr()->GetFirstVisibleRow(), 10);
	EXPECT_EQ(Mgr()->GetRowOfNode(IntNodeID::Create(99)), 99);
}

TEST_F(TreeViewTest, TwoLevelTreesShowTheItemsOfExpandedGroups) {
	// The groups are 1000 with two items and 2000 with three. Collapsed they make 2 rows; opening
	// 2000 gives 5 and opening 1000 gives 7: 1000, 1001, 1002, 2000, 2001, 2002, 2003.
	State().groups = {{0, 0}, {0, 0, 0}};
	Show(0);
	InterfacePtr<ITreeViewMgr> mgr(user->Widget(kFakePanelWidgetID, kTwoLevelTree), IID_ITREEVIEWMGR);
	EXPECT_EQ(mgr->GetRowCount(), 2) << "the groups, collapsed";
	ASSERT_TRUE(user->ToggleRow(kFakePanelWidgetID, kTwoLevelTree, 1));
	EXPECT_EQ(mgr->GetRowCount(), 5);
	mgr->ExpandNode(IntNodeID::Create(1000));
	EXPECT_EQ(mgr->GetRowCount(), 7);
	EXPECT_EQ(Items({mgr->GetNodeAtRow(0), mgr->GetNodeAtRow(1), mgr->GetNodeAtRow(3), mgr->GetNodeAtRow(6)}),
			  (std::vector<int32>{1000, 1001, 2000, 2003}));
	// Row 2 is item 1002. The log is cleared after the click, so the one message expected below is
	// the one caused by collapsing its group.
	ASSERT_TRUE(user->ClickRow(kFakePanelWidgetID, kTwoLevelTree, 2));
	State().log.clear();
	ASSERT_TRUE(user->ToggleRow(kFakePanelWidgetID, kTwoLevelTree, 0));
	EXPECT_EQ(mgr->GetRowCount(), 5);
	InterfacePtr<ITreeViewController> controller(mgr, IID_ITREEVIEWCONTROLLER);
	EXPECT_EQ(controller->CountSelectedItems(), 0) << "a row hidden by collapsing is no longer selected";
	EXPECT_EQ(State().log, std::vector<std::string>{Heard(kTwoLevelTree, IID_ITREEVIEWCONTROLLER, kTreeSelectionChangedByClickMessage)});
	// The five remaining rows just fill the view, so all of them have widgets. Group 2000 has
	// moved up to row 1 and must still be shown as expanded.
	const auto rows = user->RowsInView(kFakePanelWidgetID, kTwoLevelTree);
	ASSERT_EQ(rows.size(), 5u);
	EXPECT_TRUE(rows[1].expanded);
}

// A node's row is found from its path through the expanded groups, whether it is in view or not; the selection
// comes in row order.
TEST_F(TreeViewTest, EveryRowIsFoundWhereItStands) {
	// The group sizes are 3, 0, 1, 8 and 2. The empty group 2000 matters, because expanding it
	// must not shift the rows after it.
	State().groups = {{0, 0, 0}, {}, {0}, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0}};
	Show(0);
	InterfacePtr<ITreeViewMgr> mgr(user->Widget(kFakePanelWidgetID, kTwoLevelTree), IID_ITREEVIEWMGR);
	InterfacePtr<ITreeViewController> controller(mgr, IID_ITREEVIEWCONTROLLER);
	const std::vector<std::vector<int32>> expansions = {{}, {4000}, {1000, 4000}, {2000, 3000, 5000}, {1000, 3000, 4000, 5000}};
	for (const std::vector<int32>& expanded : expansions) {
		// Every case starts from all groups collapsed, so nothing stays open from the case before.
		// With 2000, 3000 and 5000 open there are 5 + 0 + 1 + 2 = 8 rows.
		for (int32 g = 1; g <= 5; ++g) mgr->CollapseNode(IntNodeID::Create(1000 * g));
		for (int32 group : expanded) mgr->ExpandNode(IntNodeID::Create(group));
		for (int32 row = 0; row < mgr->GetRowCount(); ++row)
			EXPECT_EQ(mgr->GetRowOfNode(mgr->GetNodeAtRow(row)), row) << row << " of " << expanded.size() << " expanded";
		const bool firstOpen = std::find(expanded.begin(), expanded.end(), 1000) != expanded.end();
		EXPECT_EQ(mgr->GetRowOfNode(IntNodeID::Create(1002)) >= 0, firstOpen) << "an item of a collapsed group is no row";
		EXPECT_EQ(mgr->GetRowOfNode(IntNodeID::Create(9000)), -1);
	}
	// The last case leaves 1000, 3000, 4000 and 5000 open, which puts 1003 at row 3, 4001 at row 8
	// and 5000 at row 16. They are selected in another order to show that the result is sorted by
	// row.
	controller->Select(IntNodeID::Create(5000), kFalse, kFalse);
	controller->Select(IntNodeID::Create(1003), kFalse, kFalse);
	controller->Select(IntNodeID::Create(4001), kFalse, kFalse);
	NodeIDList selected;
	controller->GetSelectedItems(selected);
	EXPECT_EQ(Items(selected), (std::vector<int32>{1003, 4001, 5000}));
}

TEST_F(TreeViewTest, ARowsTipIsAskedOfTheWidgetUnderTheMouse) {
	Show(10);
	EXPECT_EQ(user->HoverRowTip(kFakePanelWidgetID, kTree, 7, kRowTip).GetUTF8String(), "tip of #7");
	EXPECT_EQ(user->HoverRowTip(kFakePanelWidgetID, kTree, 7, kRowText).GetUTF8String(), "") << "no tip on that cell";
	EXPECT_EQ(user->HoverRowTip(kFakePanelWidgetID, kTree, 70, kRowTip).GetUTF8String(), "") << "no such row";
}

// The observers of rows made when a panel is shown are attached once, as those of rows made later are.
TEST_F(TreeViewTest, TheObserversOfRowsAreAttachedOnce) {
	Show(3);
	// Includes the attachments made during Show, which does not reset this count.
	EXPECT_EQ(State().rowAttaches, 3);
	State().items.resize(4);
	Mgr()->ChangeRoot(kFalse);
	EXPECT_EQ(State().rowAttaches, 4) << "the new row's";
	ASSERT_TRUE(user->HidePanel(kFakePanelWidgetID));
	EXPECT_EQ(State().rowDetaches, 4);
}

// A click on the text of a selected row edits it in place: an edit box stands in for the text; Return, Enter and
// the loss of the key focus commit what it holds, Escape leaves the text as it was.
TEST_F(TreeViewTest, ASelectedRowsTextIsEditedInPlace) {
	Show(3);
	// A double click on the text: its first click selects the row, its second starts the edit.
	const auto clickText = [&](int32 row) { return user->DoubleClickRow(kFakePanelWidgetID, kTree, row, kRowText); };
	// The log also holds the panel observer's "Update" lines; only lines that begin with "commit"
	// are kept.
	const auto commits = [&] {
		std::vector<std::string> heard;
		for (const std::string& line : State().log)
			if (line.rfind("commit", 0) == 0) heard.push_back(line);
		return heard;
	};
	ASSERT_TRUE(user->ClickRow(kFakePanelWidgetID, kTree, 1));
	ASSERT_TRUE(user->ClickRow(kFakePanelWidgetID, kTree, 1));
	EXPECT_NE(user->FocusedWidget(), kInLineEditBoxWidgetID) << "a click on the row beside its text edits nothing";
	ASSERT_TRUE(clickText(2));
	ASSERT_EQ(user->FocusedWidget(), kInLineEditBoxWidgetID);
	// What is typed replaces the old text, so the commit is "Two" and not "Item 2Two". No
	// ChangeRoot may come in this test, because filling the row again would write "Item 2" over
	// the edited text.
	ASSERT_TRUE(user->Type("Two"));
	ASSERT_TRUE(user->PressKey(testkit::UserInterface::Key::kReturn));
	EXPECT_EQ(commits(), (std::vector<std::string>{"commit Two"}));
	EXPECT_EQ(RowTexts()[2], "Two");

	ASSERT_TRUE(clickText(2));
	ASSERT_TRUE(user->Type("Gone"));
	ASSERT_TRUE(user->PressKey(testkit::UserInterface::Key::kEscape));
	EXPECT_EQ(RowTexts()[2], "Two");
	ASSERT_TRUE(clickText(2));
	ASSERT_TRUE(user->PressKey(testkit::UserInterface::Key::kEnter));
	ASSERT_TRUE(clickText(2));
	ASSERT_TRUE(user->Type("Left"));
	ASSERT_TRUE(user->Focus(kFakePanelWidgetID, kFieldB));
	EXPECT_EQ(commits(), (std::vector<std::string>{"commit Two", "commit Two", "commit Left"}))
		<< "an unchanged text is committed too; Escape commits nothing";
	EXPECT_EQ(RowTexts()[2], "Left");
	EXPECT_EQ(State().rowAttaches - State().rowDetaches, 3) << "the edit boxes came and went";
}

// The rows sit in the tree's scrolled content, which scrolls sideways as far as the widest row in view goes past the
// tree's width, and no further; the rows still take clicks where they show.
TEST_F(TreeViewTest, TheRowsScrollSidewaysWithinTheWidestRow) {
	State().groups = {{0, 0}, {0}};
	Show(0);
	host::ui::TreeViewMgrImpl* tree = host::ui::TreeViewOf(user->Widget(kFakePanelWidgetID, kTwoLevelTree));
	ASSERT_TRUE(tree);
	IControlView* scroller = tree->Scroller();
	ASSERT_TRUE(scroller);
	EXPECT_EQ(scroller->GetWidgetID(), kTreeScrollerWidgetID);
	InterfacePtr<IPanelControlData> rows(scroller, IID_IPANELCONTROLDATA);
	ASSERT_TRUE(rows);
	EXPECT_EQ(rows->Length(), tree->CountRowWidgets()) << "the rows are the scrolled content's";

	// The cases run in order on one tree, and each starts from the scroll the last one left. The
	// limit is 316 - 300 = 16: from 10, moving by 40 would give 50 and stops at 16; from 16,
	// moving by -100 stops at 0.
	const struct {
		const char* what;
		bool expanded;  // the items of the first group, indented 16, make rows 316 wide in a tree 300 wide
		PMReal by;
		PMReal scrolled;
	} cases[] = {
		{"rows no wider than the tree do not scroll", false, 40, 0},
		{"within the widest row", true, 10, 10},
		{"no further than its right end", true, 40, 16},
		{"back, no further than the left end", true, -100, 0},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		if (c.expanded)
			tree->ExpandNode(IntNodeID::Create(1000));
		else
			tree->CollapseNode(IntNodeID::Create(1000));
		ASSERT_TRUE(user->ScrollTreeSideways(kFakePanelWidgetID, kTwoLevelTree, c.by));
		EXPECT_EQ(tree->GetSidewaysScroll(), c.scrolled);
		EXPECT_EQ(scroller->GetFrame().left, -c.scrolled);
		EXPECT_EQ(user->ReadWidget(kFakePanelWidgetID, kTwoLevelTree)->scrolledSideways, c.scrolled);
	}

	// The last case left the group open and the scroll at 0, so this goes to the right end, and
	// row 2 is item 1002.
	ASSERT_TRUE(user->ScrollTreeSideways(kFakePanelWidgetID, kTwoLevelTree, 16));
	ASSERT_TRUE(user->ClickRow(kFakePanelWidgetID, kTwoLevelTree, 2));
	NodeIDList selected;
	InterfacePtr<ITreeViewController>(tree, IID_ITREEVIEWCONTROLLER)->GetSelectedItems(selected);
	EXPECT_EQ(Items(selected), std::vector<int32>{1002}) << "a row scrolled sideways takes the click";
	tree->CollapseNode(IntNodeID::Create(1000));
	EXPECT_EQ(tree->GetSidewaysScroll(), 0) << "the widest row went: the content comes back";
}
