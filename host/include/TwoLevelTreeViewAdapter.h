#pragma once

#include "CPMUnknown.h"
#include "HostAPI.h"
#include "ITreeViewHierarchyAdapter.h"

// Base of the adapter of a tree with two levels under its root: groups (contexts, categories) and the items of
// each group. A subclass gives the root, the groups, the items of a group and the group an item belongs to.
class HOST_API TwoLevelTreeViewAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
	explicit TwoLevelTreeViewAdapter(IPMUnknown* boss) : CPMUnknown<ITreeViewHierarchyAdapter>(boss) {}
	~TwoLevelTreeViewAdapter() override;

	NodeID GetRootNode() const override = 0;
	virtual int32 GetNumGroups() const = 0;
	virtual NodeID GetNthGroup(int32 nth) const = 0;
	virtual int32 GetNumItems(const NodeID& group) const = 0;
	virtual NodeID GetNthItem(const NodeID& group, int32 nth) const = 0;
	// The group of an item; kInvalidNodeID when the node is no item.
	virtual NodeID GetGroupOfItem(const NodeID& item) const = 0;

	NodeID GetParentNode(const NodeID& node) const override;
	int32 GetNumChildren(const NodeID& node) const override;
	NodeID GetNthChild(const NodeID& node, const int32& nth) const override;
	int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override;
	NodeID GetGenericNodeID() const override { return kInvalidNodeID; }

protected:
	bool16 IsRoot(const NodeID& node) const { return node == GetRootNode(); }
};
