#include "INumoUISortedNameList.h"
#include "ITreeViewHierarchyAdapter.h"
#include "NamesPanelFixture.h"
#include "UIDNodeID.h"

namespace {

using TreeTest = NamesPanelFixture;

TEST_F(TreeTest, ShowsTheContextsAndTheirNames) {
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global"}));
	NamedTable("Prices");
	const UID rate = AddName(Global(), "Rate", "0.25", "the tax");
	ASSERT_NE(rate, kInvalidUID);
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global", "Prices"}));
	ASSERT_TRUE(Expand("Global"));
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global", "  Rate", "Prices"}));
	const std::vector<Row> rows = Rows();
	EXPECT_EQ(rows[0].expander, "-");
	EXPECT_EQ(rows[0].icon, "(global)");
	EXPECT_EQ(rows[1].formula, "0.25");
	EXPECT_EQ(rows[1].value, "0.25");
	EXPECT_EQ(rows[1].comment, "the tax");
	EXPECT_EQ(rows[1].warning, "");
	EXPECT_EQ(rows[2].expander, "+");
	EXPECT_EQ(rows[2].icon, "(table)");
}

}  // namespace

namespace {

// The sorted name list as the tree asks it: each context followed by its names, positions counted from the
// context.
TEST_F(TreeTest, TheSortedListHoldsEachContextAndItsNames) {
	const UIDRef prices = NamedTable("Prices");
	const UID tax = AddName(prices, "Tax", "1");
	const UID fee = AddName(prices, "Fee", "2");
	InterfacePtr<INumoUISortedNameList> list(ui->Widget(kPanel, kTree), IID_INUMOUISORTEDNAMELIST);
	ASSERT_TRUE(list);
	list->Init();
	const UID global(1);
	EXPECT_EQ(list->GetListItemChildCount(global), 0);
	EXPECT_EQ(list->GetListItemChildCount(prices.GetUID()), 2);
	EXPECT_EQ(list->GetNthListItemChild(prices.GetUID(), 1), fee);
	EXPECT_EQ(list->GetListItemChildIndex(prices.GetUID(), tax), 0);
	EXPECT_EQ(list->GetNthListItemChild(prices.GetUID(), 2), kInvalidUID) << "past its names";
	EXPECT_EQ(list->GetNthListItemChild(global, 0), kInvalidUID) << "no name follows the global context";
	EXPECT_EQ(list->GetListItemChildIndex(global, tax), -1) << "not the global context's";
	EXPECT_EQ(list->GetNthListItemChild(kInvalidUID, 1), prices.GetUID()) << "the root's children from the model";
	list->Sort(0, 1);
	EXPECT_EQ(list->GetNthListItemChild(prices.GetUID(), 0), tax) << "Sort changes nothing";

	const UIDRef costs = NamedTable("Costs");
	EXPECT_EQ(list->GetListItemChildIndex(kInvalidUID, costs.GetUID()), 2);
	list->Init();
	EXPECT_EQ(list->GetNthListItemChild(costs.GetUID(), 0), kInvalidUID);
}

// Between a change of the model and the next Init the tree asks the list only for what it holds: a context never
// has a child the list cannot give, and no child is ever the root.
TEST_F(TreeTest, AStaleListGivesNoChildItDoesNotHold) {
	NamedTable("Prices");
	AddName(Global(), "Rate", "1");
	ASSERT_TRUE(ui->HidePanel(kPanel));
	AddName(Global(), "Fee", "2");  // the hidden panel hears nothing
	InterfacePtr<ITreeViewHierarchyAdapter> adapter(ui->Widget(kPanel, kTree), IID_ITREEVIEWHIERARCHYADAPTER);
	ASSERT_TRUE(adapter);
	const NodeID global = UIDNodeID::Create(UID(1));
	EXPECT_EQ(adapter->GetNumChildren(global), 1) << "counted from the list, as it was";
	for (int32 i = 0; i < 3; ++i) {
		const NodeID child = adapter->GetNthChild(global, i);
		EXPECT_NE(child, adapter->GetRootNode()) << i;
		TreeNodePtr<UIDNodeID> uid(child);
		if (uid) {
			EXPECT_EQ(NameText(uid->GetUID()), "Rate") << i;
		}
	}
	EXPECT_EQ(adapter->GetParentNode(adapter->GetRootNode()), kInvalidNodeID);
	EXPECT_EQ(adapter->GetParentNode(global), adapter->GetRootNode());
	ASSERT_TRUE(ui->ShowPanel(kPanel));
	ASSERT_TRUE(Expand("Global"));
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global", "  Rate", "  Fee", "Prices"}));
}

// A row shows what its node is: a reused row widget lays itself out again for a context.
TEST_F(TreeTest, ARowWidgetIsLaidOutAgainForEachNode) {
	NamedTable("Prices");
	AddName(Global(), "Rate", "A1*2");
	ASSERT_TRUE(Expand("Global"));
	EXPECT_EQ(Rows()[1].warning, "(!)") << "the global context has no cells";
	EXPECT_EQ(CellSpans(1).front(), (std::pair<PMReal, PMReal>{10, 100}));
	ASSERT_TRUE(Expand("Global"));  // collapsed: the row widget that showed Rate shows Prices
	EXPECT_EQ(CellSpans(1).front(), (std::pair<PMReal, PMReal>{0, 100}));
	EXPECT_EQ(Rows()[1].expander, "+");
	EXPECT_EQ(Rows()[1].icon, "(table)");
	EXPECT_EQ(Rows()[1].warning, "");
	EXPECT_EQ(Rows()[1].formula, "");
}

}  // namespace
