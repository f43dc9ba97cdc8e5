#pragma once

#include "CPMUnknown.h"
#include "HostAPI.h"
#include "ITreeViewHierarchyAdapter.h"

// Base of the adapter of a flat list: the items hang directly under the root. A subclass gives the root, the
// number of items and each item.
class HOST_API ListTreeViewAdapter : public CPMUnknown<ITreeViewHierarchyAdapter> {
public:
	explicit ListTreeViewAdapter(IPMUnknown* boss) : CPMUnknown<ITreeViewHierarchyAdapter>(boss) {}
	~ListTreeViewAdapter() override;

	NodeID GetRootNode() const override = 0;
	virtual int32 GetNumListItems() const = 0;
	virtual NodeID GetNthListItem(const int32& nth) const = 0;

	NodeID GetParentNode(const NodeID& node) const override;
	int32 GetNumChildren(const NodeID& node) const override;
	NodeID GetNthChild(const NodeID& node, const int32& nth) const override;
	// Walks the items; the tree view keeps its own index of the rows, so it asks this rarely.
	int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override;
	NodeID GetGenericNodeID() const override { return kInvalidNodeID; }
};
