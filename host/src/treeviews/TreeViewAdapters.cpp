/*
 * Answers questions about parents, children and positions for two shapes of tree, from the list
 * and group methods that a subclass supplies. The list adapter puts its items straight under the
 * root; the two-level one puts groups under the root and items under the groups. Positions count
 * from 0, and a child or position that does not exist comes back as kInvalidNodeID or -1.
 */
#include "ListTreeViewAdapter.h"
#include "TwoLevelTreeViewAdapter.h"

ListTreeViewAdapter::~ListTreeViewAdapter() = default;

NodeID ListTreeViewAdapter::GetParentNode(const NodeID& node) const {
	return node == GetRootNode() ? kInvalidNodeID : GetRootNode();
}

int32 ListTreeViewAdapter::GetNumChildren(const NodeID& node) const {
	return node == GetRootNode() ? GetNumListItems() : 0;
}

NodeID ListTreeViewAdapter::GetNthChild(const NodeID& node, const int32& nth) const {
	if (node != GetRootNode() || nth < 0 || nth >= GetNumListItems()) return kInvalidNodeID;
	return GetNthListItem(nth);
}

// Asks for the items one by one until one is equal, so the cost grows with the item's place in the
// list.
int32 ListTreeViewAdapter::GetChildIndex(const NodeID& parent, const NodeID& child) const {
	if (parent != GetRootNode()) return -1;
	const int32 count = GetNumListItems();
	for (int32 i = 0; i < count; ++i)
		if (GetNthListItem(i) == child) return i;
	return -1;
}

TwoLevelTreeViewAdapter::~TwoLevelTreeViewAdapter() = default;

NodeID TwoLevelTreeViewAdapter::GetParentNode(const NodeID& node) const {
	if (IsRoot(node)) return kInvalidNodeID;
	const NodeID group = GetGroupOfItem(node);
	return group.IsValid() ? group : GetRootNode();
}

int32 TwoLevelTreeViewAdapter::GetNumChildren(const NodeID& node) const {
	if (IsRoot(node)) return GetNumGroups();
	// A node that has a group is itself an item, and items have no children; what is left is taken
	// for a group.
	if (GetGroupOfItem(node).IsValid()) return 0;
	return GetNumItems(node);
}

NodeID TwoLevelTreeViewAdapter::GetNthChild(const NodeID& node, const int32& nth) const {
	// The count is 0 for an item, so this check also keeps GetNthItem from being called with one.
	if (nth < 0 || nth >= GetNumChildren(node)) return kInvalidNodeID;
	return IsRoot(node) ? GetNthGroup(nth) : GetNthItem(node, nth);
}

int32 TwoLevelTreeViewAdapter::GetChildIndex(const NodeID& parent, const NodeID& child) const {
	const int32 count = GetNumChildren(parent);
	for (int32 i = 0; i < count; ++i)
		if (GetNthChild(parent, i) == child) return i;
	return -1;
}
