#pragma once

#include "IPMUnknown.h"
#include "NodeID.h"
#include "WidgetIDs.h"

// The rows of a tree view. The tree asks its adapter (ITreeViewHierarchyAdapter) for its nodes and its widget
// manager (ITreeViewWidgetMgr) for the row widgets, and makes row widgets only for the rows in view.
// A rebuild keeps the selected and the expanded nodes that are still in the tree, without notification.
class ITreeViewMgr : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITREEVIEWMGR;

	enum ScrollType : int32 {
		kDontScroll = 0,
		kScrollToTop = 1,        // the node's row becomes the first row in view
		kScrollIntoView = 2,     // the rows move as little as makes the node's row shown
	};

	// Reads every node again from the adapter and fills the rows in view afresh.
	virtual void ChangeRoot(bool16 refresh = kFalse) = 0;
	// Told before the model deletes the node: it leaves the selection and the rows, without notification.
	virtual void NodeWillBeDeleted(const NodeID& node) = 0;
	virtual void NodesWillBeDeleted(const NodeIDList& nodes) = 0;
	// The node's data changed: its row, when in view, is filled again.
	virtual void NodeChanged(const NodeID& node, bool16 recursive = kFalse, int32 message = 0) = 0;
	virtual void ScrollToNode(const NodeID& node, ScrollType how) = 0;

	virtual void ExpandNode(const NodeID& node, bool16 recursive = kFalse) = 0;
	virtual void CollapseNode(const NodeID& node, bool16 recursive = kFalse) = 0;
	virtual bool16 IsNodeExpanded(const NodeID& node) const = 0;

	// The rows: every shown node in order (children under an expanded node follow it), and the window of them in
	// view.
	virtual int32 GetRowCount() const = 0;
	virtual NodeID GetNodeAtRow(int32 row) const = 0;
	virtual int32 GetRowOfNode(const NodeID& node) const = 0;  // -1 when the node has no row
	virtual int32 GetFirstVisibleRow() const = 0;
	virtual int32 GetVisibleRowCount() const = 0;  // how many rows the tree's frame shows
	virtual void ScrollToRow(int32 firstVisibleRow) = 0;
};
