#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "CPMUnknown.h"
#include "IControlView.h"
#include "IPanelControlData.h"
#include "ITreeViewMgr.h"
#include "InterfacePtr.h"
#include "events/HostEvent.h"

class ITreeViewHierarchyAdapter;
class ITreeViewWidgetMgr;

namespace host {
namespace ui {

// A tree view's rows and selection. The rows in view each have a row widget, made by the widget manager and
// reused as the tree scrolls or is rebuilt; the other rows are only counted. The index from nodes to rows is made
// when a question needs it, once after each change of the rows.
class TreeViewMgrImpl final : public CPMUnknown<ITreeViewMgr> {
public:
	explicit TreeViewMgrImpl(IPMUnknown* boss);
	~TreeViewMgrImpl() override;

	void ChangeRoot(bool16 refresh = kFalse) override;
	void NodeWillBeDeleted(const NodeID& node) override;
	void NodesWillBeDeleted(const NodeIDList& nodes) override;
	void NodeChanged(const NodeID& node, bool16 recursive = kFalse, int32 message = 0) override;
	void ScrollToNode(const NodeID& node, ScrollType how) override;
	void ExpandNode(const NodeID& node, bool16 recursive = kFalse) override;
	void CollapseNode(const NodeID& node, bool16 recursive = kFalse) override;
	bool16 IsNodeExpanded(const NodeID& node) const override;
	int32 GetRowCount() const override;
	NodeID GetNodeAtRow(int32 row) const override;
	int32 GetRowOfNode(const NodeID& node) const override;
	int32 GetFirstVisibleRow() const override { return fFirst; }
	int32 GetVisibleRowCount() const override;
	void ScrollToRow(int32 firstVisibleRow) override;

	// The selection, for the controller and the click handler. Each answers whether the selection changed.
	void GetSelected(NodeIDList& selected) const;
	int32 CountSelected() const { return static_cast<int32>(fSelected.size()); }
	bool IsSelected(const NodeID& node) const { return fSelectedSet.count(node) != 0; }
	bool SelectNode(const NodeID& node);
	bool DeselectNode(const NodeID& node);
	bool DeselectAllNodes();
	bool SelectAllNodes();
	void NotifySelection(const ClassID& message);
	void SetMultipleSelection(bool multiple) { fMultiple = multiple; }
	bool MultipleSelection() const { return fMultiple; }
	// A click on the row of the node, as the user makes it.
	bool ClickNode(const NodeID& node, const Modifiers& modifiers);

	// The row widgets in view, first row first (not counted), and how many row widgets were ever made.
	int32 CountRowWidgets() const { return static_cast<int32>(fSlots.size()); }
	IControlView* GetRowWidget(int32 slot) const;
	// The widget of the row (from 0 over every row shown), scrolled into view first as the user would; nil past the
	// rows.
	IControlView* ShowRow(int32 row);
	int32 RowWidgetsMade() const { return fRowsMade; }
	// The scrolled content that holds the row widgets (not counted); nil before the first fill.
	IControlView* Scroller() const;
	// Sideways: how far the content is scrolled to the left, and scrolling it by a distance (to the right when
	// positive), kept between 0 and the part of the widest row in view that the tree's width does not show.
	PMReal GetSidewaysScroll() const { return fScrollX; }
	void ScrollSideways(PMReal by);
	// Whether the tree was filled once; it is filled when its window is first shown.
	bool IsBuilt() const { return fBuilt; }

private:
	struct Branch {
		NodeID node;
		int32 children = 0;
		int32 rows = 0;  // the rows under the node while it is expanded
		int32 index = 0;  // among its parent's children
		std::vector<Branch> expanded;  // by child index (a pair of an incomplete type does not build with clang)
	};
	struct Located {
		NodeID node;
		int32 depth = 0;
	};
	struct Slot {
		InterfacePtr<IControlView> widget;
		WidgetID type;
		NodeID node;
	};

	ITreeViewHierarchyAdapter* QueryAdapter() const;
	ITreeViewWidgetMgr* QueryWidgetMgr() const;
	// The expanded nodes by their parents, each parent asked for once: a build then costs the expanded nodes, not
	// their square.
	using ExpandedByParent = std::unordered_map<NodeID, std::vector<NodeID>>;
	Branch Build(ITreeViewHierarchyAdapter* adapter, const ExpandedByParent& expanded, const NodeID& node,
				 int32 depth) const;
	Located Locate(ITreeViewHierarchyAdapter* adapter, const Branch& branch, int32 row, int32 depth) const;
	void IndexRows() const;
	// The row of a node from its path up to the root, asking the adapter only for the indexes on the path; -1 when it
	// is no row.
	int32 RowOf(ITreeViewHierarchyAdapter* adapter, const NodeID& node) const;
	void Restructure();
	void DropUnshownFromSelection();
	// Whether the node is a row: among its parent's children, up to the root through expanded nodes.
	bool IsShown(ITreeViewHierarchyAdapter* adapter, const NodeID& node) const;
	void FillRows();
	void RemoveSlot(std::size_t slot);
	void HiliteRows();
	void ClampFirst();
	IPanelControlData* QueryRows();
	// Places the scrolled content: as wide as the widest row in view, no narrower than the tree, moved left by the
	// sideways scroll.
	void PlaceScroller();

	Branch fRoot;
	bool fBuilt = false;
	std::unordered_set<NodeID> fExpanded;
	std::vector<NodeID> fSelected;
	std::unordered_set<NodeID> fSelectedSet;
	NodeID fAnchor;
	mutable std::unordered_map<NodeID, int32> fRowIndex;
	mutable bool fRowIndexValid = false;
	int32 fFirst = 0;
	bool fMultiple = true;
	std::vector<Slot> fSlots;
	PMReal fRowHeight = 0;
	int32 fRowsMade = 0;
	PMReal fScrollX = 0;
};

// The host's tree view state of the widget, or nil for a widget that is no tree view.
TreeViewMgrImpl* TreeViewOf(const IPMUnknown* widget);

}  // namespace ui
}  // namespace host
