#pragma once

#include "IPMUnknown.h"
#include "NodeID.h"
#include "WidgetIDs.h"

// What a tree view shows: its nodes and how they hang together. The root itself is never shown.
class ITreeViewHierarchyAdapter : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITREEVIEWHIERARCHYADAPTER;

	virtual NodeID GetRootNode() const = 0;
	// kInvalidNodeID for the root.
	virtual NodeID GetParentNode(const NodeID& node) const = 0;
	virtual int32 GetNumChildren(const NodeID& node) const = 0;
	virtual NodeID GetNthChild(const NodeID& node, const int32& nth) const = 0;
	// -1 when the child is not among the parent's children.
	virtual int32 GetChildIndex(const NodeID& parent, const NodeID& child) const = 0;
	// The node that stands for every node of the kind, for the widget manager's styles.
	virtual NodeID GetGenericNodeID() const = 0;
};
