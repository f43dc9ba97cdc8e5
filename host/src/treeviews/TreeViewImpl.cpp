/*
 * Shows a hierarchy as a scrolling list of rows, with widgets only for the rows in view, and keeps
 * which nodes are expanded and selected. The adapter describes the hierarchy; Restructure
 * condenses it with fExpanded into a tree of Branch records that hold row counts, from which
 * Locate finds the node of a row and RowOf the row of a node. FillRows then gives the nodes in
 * view to widgets kept in fSlots. Whatever changes the structure or the expansion must go through
 * ChangeRoot, since rows, selection and scroll position all depend on the branches. The controller
 * at the end passes selection calls on and sends the messages.
 */
#include "treeviews/TreeViewImpl.h"

#include <algorithm>
#include <functional>

#include "CreateObject.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "ITreeViewController.h"
#include "ITreeViewHierarchyAdapter.h"
#include "ITreeViewWidgetMgr.h"
#include "PlugInRegistration.h"
#include "widgets/WidgetFactory.h"

namespace host {
namespace ui {

namespace {
// Deeper than any tree a panel shows; a deeper one is an adapter that loops.
constexpr int32 kMaxDepth = 64;
constexpr PMReal kDefaultRowHeight = 20;
// A tree view whose frame has no height shows this many rows.
constexpr int32 kRowsWithoutFrame = 10;
}  // namespace

TreeViewMgrImpl::TreeViewMgrImpl(IPMUnknown* boss) : CPMUnknown<ITreeViewMgr>(boss) {}

TreeViewMgrImpl::~TreeViewMgrImpl() = default;

ITreeViewHierarchyAdapter* TreeViewMgrImpl::QueryAdapter() const {
	return static_cast<ITreeViewHierarchyAdapter*>(QueryInterface(IID_ITREEVIEWHIERARCHYADAPTER));
}

ITreeViewWidgetMgr* TreeViewMgrImpl::QueryWidgetMgr() const {
	return static_cast<ITreeViewWidgetMgr*>(QueryInterface(IID_ITREEVIEWWIDGETMGR));
}

// Makes the branch of a node: its number of children, the branches of its expanded children, and
// the rows all of them take. A node with 3 children, one of them expanded with 4 of its own, has 3
// + 4 = 7 rows; its own row is counted by its parent. Only expanded nodes get a branch, so a long
// flat list costs one record.
TreeViewMgrImpl::Branch TreeViewMgrImpl::Build(ITreeViewHierarchyAdapter* adapter, const ExpandedByParent& expanded,
											   const NodeID& node, int32 depth) const {
	Branch branch;
	branch.node = node;
	branch.children = std::max<int32>(0, adapter->GetNumChildren(node));
	branch.rows = branch.children;
	if (depth >= kMaxDepth) return branch;
	const auto under = expanded.find(node);
	if (under == expanded.end()) return branch;
	for (const NodeID& child : under->second) {
		const int32 index = adapter->GetChildIndex(node, child);
		// An expanded node that its parent no longer has takes no rows.
		if (index < 0 || index >= branch.children) continue;
		Branch built = Build(adapter, expanded, child, depth + 1);
		branch.rows += built.rows;
		built.index = index;
		branch.expanded.push_back(std::move(built));
	}
	// Locate walks the expanded children in child order and IndexRows relies on it too, while
	// fExpanded gives them in an order of its own.
	std::sort(branch.expanded.begin(), branch.expanded.end(),
			  [](const auto& a, const auto& b) { return a.index < b.index; });
	return branch;
}

// Finds the node at a row counted from the branch's first child, skipping whole expanded branches
// by their row counts. With 3 children of which child 1 is expanded with 4, row 3 passes child 0
// (2 left) and child 1 itself (1 left), and 1 is less than 4, so it is the second node under child
// 1. Row 6 has 0 left after that branch and is child 2.
TreeViewMgrImpl::Located TreeViewMgrImpl::Locate(ITreeViewHierarchyAdapter* adapter, const Branch& branch, int32 row,
												 int32 depth) const {
	int32 next = 0;  // the first child index not yet passed
	for (const Branch& child : branch.expanded) {
		const int32 index = child.index;
		// Children between two expanded ones take one row each, so the row is reached by
		// arithmetic, without a step for each child.
		const int32 plain = index - next;
		if (row < plain) return {adapter->GetNthChild(branch.node, next + row), depth};
		row -= plain;
		if (row == 0) return {child.node, depth};
		row -= 1;
		if (row < child.rows) return Locate(adapter, child, row, depth + 1);
		row -= child.rows;
		next = index + 1;
	}
	if (next + row < branch.children) return {adapter->GetNthChild(branch.node, next + row), depth};
	return {kInvalidNodeID, depth};
}

// Maps each node to its row by walking every row, which asks the adapter for each child that is
// not expanded. That costs the length of the tree, so it is put off until needed and kept until
// Restructure makes it stale.
void TreeViewMgrImpl::IndexRows() const {
	if (fRowIndexValid) return;
	fRowIndex.clear();
	InterfacePtr<ITreeViewHierarchyAdapter> adapter(QueryAdapter());
	if (adapter) {
		fRowIndex.reserve(static_cast<std::size_t>(fRoot.rows));
		int32 row = 0;
		std::function<void(const Branch&)> walk = [&](const Branch& branch) {
			std::size_t e = 0;
			for (int32 i = 0; i < branch.children; ++i) {
				if (e < branch.expanded.size() && branch.expanded[e].index == i) {
					fRowIndex.emplace(branch.expanded[e].node, row++);
					walk(branch.expanded[e]);
					++e;
				} else {
					fRowIndex.emplace(adapter->GetNthChild(branch.node, i), row++);
				}
			}
		};
		walk(fRoot);
	}
	fRowIndexValid = true;
}

void TreeViewMgrImpl::Restructure() {
	InterfacePtr<ITreeViewHierarchyAdapter> adapter(QueryAdapter());
	ExpandedByParent byParent;
	// Grouping the expanded nodes by parent lets Build look up a node's expanded children instead
	// of asking about each child. A node expanded under a collapsed parent is not reached from the
	// root, but stays in fExpanded and shows its children again once the parent is expanded.
	for (const NodeID& node : fExpanded)
		if (adapter) byParent[adapter->GetParentNode(node)].push_back(node);
	fRoot = adapter ? Build(adapter, byParent, adapter->GetRootNode(), 0) : Branch();
	fRowIndexValid = false;
	fRowIndex.clear();
	fBuilt = true;
}

// Whether a node has a row: each step up to the root must find a parent that still has the child
// and, below the root, is expanded. The root has no row of its own and its children show without
// its being in fExpanded. The adapter and fExpanded are asked, not the branches.
bool TreeViewMgrImpl::IsShown(ITreeViewHierarchyAdapter* adapter, const NodeID& node) const {
	const NodeID root = adapter->GetRootNode();
	NodeID child = node;
	for (int32 depth = 0; depth < kMaxDepth; ++depth) {
		const NodeID parent = adapter->GetParentNode(child);
		if (!parent.IsValid() || adapter->GetChildIndex(parent, child) < 0) return false;
		if (parent == root) return true;
		if (fExpanded.count(parent) == 0) return false;
		child = parent;
	}
	return false;
}

// Each selected node is asked for on its own: indexing every row would make a rebuild of a long list cost its
// length whenever something is selected.
void TreeViewMgrImpl::DropUnshownFromSelection() {
	if (fSelected.empty()) return;
	InterfacePtr<ITreeViewHierarchyAdapter> adapter(QueryAdapter());
	// fSelected keeps the order of picking and fSelectedSet answers lookups; both must hold the
	// same nodes, so the set is made again from what is left.
	std::erase_if(fSelected, [&](const NodeID& node) { return !adapter || !IsShown(adapter, node); });
	fSelectedSet = std::unordered_set<NodeID>(fSelected.begin(), fSelected.end());
	if (fAnchor.IsValid() && (!adapter || !IsShown(adapter, fAnchor))) fAnchor = NodeID();
}

// The order matters: the selection is pruned before the rows are highlighted, and the first row is
// clamped against the new row count before the rows are filled from it. No message goes out for
// nodes that drop out of the selection, so a caller that must announce this compares the selection
// before and after.
void TreeViewMgrImpl::ChangeRoot(bool16) {
	Restructure();
	DropUnshownFromSelection();
	ClampFirst();
	FillRows();
}

// Counts whole rows only: a frame 110 high with rows of 20 shows 5. It is at least 1, so that a
// frame lower than one row still shows something.
int32 TreeViewMgrImpl::GetVisibleRowCount() const {
	InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
	const PMReal height = view ? view->GetFrame().Height() : 0;
	if (height <= 0) return kRowsWithoutFrame;
	const PMReal rowHeight = fRowHeight > 0 ? fRowHeight : kDefaultRowHeight;
	return std::max<int32>(1, static_cast<int32>(height / rowHeight));
}

void TreeViewMgrImpl::ClampFirst() {
	// The last screenful is as far as the tree scrolls: 12 rows with 5 in view allow a first row
	// of 0 to 7. A tree that fits stays at 0.
	const int32 last = std::max<int32>(0, fRoot.rows - GetVisibleRowCount());
	fFirst = std::clamp(fFirst, 0, last);
}

IControlView* TreeViewMgrImpl::Scroller() const {
	InterfacePtr<IPanelControlData> tree(this, IID_IPANELCONTROLDATA);
	return tree ? tree->FindWidget(kTreeScrollerWidgetID, 1) : nullptr;
}

// The rows' holder, made with the first row.
IPanelControlData* TreeViewMgrImpl::QueryRows() {
	IControlView* scroller = Scroller();
	InterfacePtr<IControlView> made;
	if (!scroller) {
		InterfacePtr<IPanelControlData> tree(this, IID_IPANELCONTROLDATA);
		if (!tree) return nullptr;
		made.reset(BuildWidget(::GetDataBase(this), WidgetDef{.id = kTreeScrollerWidgetID, .kind = WidgetKind::kGroup}));
		if (!made) return nullptr;
		tree->AddWidget(made, -1, kFalse);
		scroller = made.get();
	}
	// The caller owns the reference this returns. A holder made just now is kept alive by its own
	// pointer until the function ends.
	return static_cast<IPanelControlData*>(scroller->QueryInterface(IID_IPANELCONTROLDATA));
}

// Sizes the holder to reach the rightmost and lowest row widgets but never smaller than the tree,
// and scrolls sideways by moving its left edge. With rows reaching 300 in a tree 200 wide,
// fScrollX is held to 0 to 100, and at 100 the holder runs from -100 to 200. It must run again
// whenever rows are moved or replaced.
void TreeViewMgrImpl::PlaceScroller() {
	IControlView* scroller = Scroller();
	InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
	if (!scroller || !view) return;
	PMReal width = 0, height = 0;
	for (const Slot& s : fSlots) {
		if (!s.widget) continue;
		const PMRect frame = s.widget->GetFrame();
		width = std::max(width, frame.right);
		height = std::max(height, frame.bottom);
	}
	const PMRect tree = view->GetFrame();
	fScrollX = std::clamp<PMReal>(fScrollX, 0, std::max<PMReal>(0, width - tree.Width()));
	scroller->SetFrame(PMRect(-fScrollX, 0, -fScrollX + std::max(width, tree.Width()), std::max(height, tree.Height())),
					   kTrue);
}

void TreeViewMgrImpl::ScrollSideways(PMReal by) {
	// The sum may go out of range here; PlaceScroller brings it back.
	fScrollX += by;
	PlaceScroller();
}

void TreeViewMgrImpl::RemoveSlot(std::size_t slot) {
	// This reference keeps the widget alive after its slot is erased, until the panel has let go
	// of it. The slots after it move down by one.
	InterfacePtr<IControlView> widget = fSlots[slot].widget;
	fSlots.erase(fSlots.begin() + static_cast<std::ptrdiff_t>(slot));
	InterfacePtr<IControlView> scroller(Scroller(), IID_ICONTROLVIEW);
	InterfacePtr<IPanelControlData> panel(scroller, IID_IPANELCONTROLDATA);
	if (panel && widget) panel->RemoveWidget(widget, kFalse);
}

// Slot i stands for row fFirst + i. Widgets already there are given new nodes instead of being
// made again, and slots past the last row filled are removed, also when a widget could not be made
// and the loop stopped early.
void TreeViewMgrImpl::FillRows() {
	InterfacePtr<ITreeViewHierarchyAdapter> adapter(QueryAdapter());
	InterfacePtr<ITreeViewWidgetMgr> widgetMgr(QueryWidgetMgr());
	InterfacePtr<IPanelControlData> panel(adapter && widgetMgr ? QueryRows() : nullptr);
	std::size_t slot = 0;
	if (adapter && widgetMgr && panel) {
		// The visible count is asked for on each pass because the first widget made can set the
		// row height: a frame 200 high holds 10 rows at the default of 20, but 5 once the widget
		// turns out to be 40 high.
		for (int32 row = fFirst; row < fRoot.rows && static_cast<int32>(slot) < GetVisibleRowCount(); ++row, ++slot) {
			const Located at = Locate(adapter, fRoot, row, 0);
			const WidgetID type = widgetMgr->GetWidgetTypeForNode(at.node);
			if (slot < fSlots.size() && (!fSlots[slot].widget || fSlots[slot].type != type)) RemoveSlot(slot);
			if (slot >= fSlots.size() || !fSlots[slot].widget) {
				InterfacePtr<IControlView> widget(widgetMgr->CreateWidgetForNode(at.node));
				if (!widget) break;
				++fRowsMade;
				panel->AddWidget(widget, -1, kFalse);
				fSlots.insert(fSlots.begin() + static_cast<std::ptrdiff_t>(slot), Slot{widget, type, NodeID()});
				if (fRowHeight <= 0) {
					const PMReal height = widget->GetFrame().Height();
					fRowHeight = height > 0 ? height : kDefaultRowHeight;
				}
			}
			// Taken only after the insertion above, which can move the slots in memory.
			Slot& s = fSlots[slot];
			s.node = at.node;
			// The height comes from the slot, not the row: scrolling down changes which nodes the
			// slots show, while the holder's top stays at 0.
			s.widget->MoveTo(PMPoint(widgetMgr->GetIndentForNode(at.node),
									 static_cast<PMReal>(slot) * (fRowHeight > 0 ? fRowHeight : kDefaultRowHeight)),
							 kFalse);
			widgetMgr->ApplyNodeIDToWidget(at.node, s.widget, 0);
		}
	}
	while (fSlots.size() > slot) RemoveSlot(fSlots.size() - 1);
	PlaceScroller();
	HiliteRows();
}

void TreeViewMgrImpl::HiliteRows() {
	for (const Slot& s : fSlots)
		if (s.widget) s.widget->Hilite(IsSelected(s.node));
}

IControlView* TreeViewMgrImpl::GetRowWidget(int32 slot) const {
	if (slot < 0 || slot >= CountRowWidgets()) return nullptr;
	return fSlots[static_cast<std::size_t>(slot)].widget.get();
}

// Scrolls only when the row has no widget yet. The first visible row is read again afterwards,
// since scrolling changes which slot the row falls in.
IControlView* TreeViewMgrImpl::ShowRow(int32 row) {
	if (row < 0 || row >= GetRowCount()) return nullptr;
	const int32 first = GetFirstVisibleRow();
	if (row < first || row >= first + CountRowWidgets()) ScrollToNode(GetNodeAtRow(row), ITreeViewMgr::kScrollIntoView);
	return GetRowWidget(row - GetFirstVisibleRow());
}

// Only forgets the node, while the adapter may still know it; the rows stay as they are until the
// next ChangeRoot.
void TreeViewMgrImpl::NodeWillBeDeleted(const NodeID& node) {
	if (fSelectedSet.erase(node)) std::erase(fSelected, node);
	fExpanded.erase(node);
	if (fAnchor == node) fAnchor = NodeID();
}

void TreeViewMgrImpl::NodesWillBeDeleted(const NodeIDList& nodes) {
	for (const NodeID& node : nodes) NodeWillBeDeleted(node);
}

void TreeViewMgrImpl::NodeChanged(const NodeID& node, bool16 recursive, int32 message) {
	InterfacePtr<ITreeViewWidgetMgr> widgetMgr(QueryWidgetMgr());
	if (!widgetMgr) return;
	// A recursive change may alter the children and so the number of rows, which calls for a full
	// rebuild; otherwise only a row in view has anything to update.
	if (recursive) {
		ChangeRoot(kFalse);
		return;
	}
	for (const Slot& s : fSlots)
		if (s.widget && s.node == node) widgetMgr->ApplyNodeIDToWidget(node, s.widget, message);
}

void TreeViewMgrImpl::ScrollToNode(const NodeID& node, ScrollType how) {
	const int32 row = GetRowOfNode(node);
	if (row < 0 || how == kDontScroll) return;
	const int32 visible = GetVisibleRowCount();
	// A row already in view moves only for kScrollToTop. With 5 rows in view from row 0, row 7
	// gives a first row of 7 - 5 + 1 = 3, which makes it the last one shown.
	if (how == kScrollToTop)
		fFirst = row;
	else if (row < fFirst)
		fFirst = row;
	else if (row >= fFirst + visible)
		fFirst = row - visible + 1;
	ClampFirst();
	FillRows();
}

void TreeViewMgrImpl::ScrollToRow(int32 firstVisibleRow) {
	fFirst = firstVisibleRow;
	ClampFirst();
	FillRows();
}

void TreeViewMgrImpl::ExpandNode(const NodeID& node, bool16 recursive) {
	if (!node.IsValid()) return;
	fExpanded.insert(node);
	if (recursive) {
		InterfacePtr<ITreeViewHierarchyAdapter> adapter(QueryAdapter());
		// Opens the whole subtree, leaving out nodes without children. The depth limit ends the
		// walk if the adapter's hierarchy loops.
		std::function<void(const NodeID&, int32)> expand = [&](const NodeID& parent, int32 depth) {
			if (!adapter || depth >= kMaxDepth) return;
			const int32 count = adapter->GetNumChildren(parent);
			for (int32 i = 0; i < count; ++i) {
				const NodeID child = adapter->GetNthChild(parent, i);
				if (adapter->GetNumChildren(child) <= 0) continue;
				fExpanded.insert(child);
				expand(child, depth + 1);
			}
		};
		expand(node, 0);
	}
	ChangeRoot(kFalse);
}

// Without recursive, nodes expanded further down stay remembered and open again with this one;
// with it they are forgotten, and the node next opens with its children collapsed. In both cases
// ChangeRoot drops the nodes now hidden from the selection.
void TreeViewMgrImpl::CollapseNode(const NodeID& node, bool16 recursive) {
	fExpanded.erase(node);
	if (recursive) {
		InterfacePtr<ITreeViewHierarchyAdapter> adapter(QueryAdapter());
		std::erase_if(fExpanded, [&](const NodeID& n) {
			for (NodeID up = adapter ? adapter->GetParentNode(n) : NodeID(); up.IsValid();
				 up = adapter->GetParentNode(up))
				if (up == node) return true;
			return false;
		});
	}
	ChangeRoot(kFalse);
}

bool16 TreeViewMgrImpl::IsNodeExpanded(const NodeID& node) const { return fExpanded.count(node) != 0; }

int32 TreeViewMgrImpl::GetRowCount() const { return fRoot.rows; }

NodeID TreeViewMgrImpl::GetNodeAtRow(int32 row) const {
	InterfacePtr<ITreeViewHierarchyAdapter> adapter(QueryAdapter());
	if (!adapter || row < 0 || row >= fRoot.rows) return kInvalidNodeID;
	return Locate(adapter, fRoot, row, 0).node;
}

int32 TreeViewMgrImpl::GetRowOfNode(const NodeID& node) const {
	if (!node.IsValid()) return -1;
	// Nodes in view are answered from the slots without asking the adapter. This holds only while
	// fFirst and fSlots agree, so a change of fFirst must be followed by FillRows.
	for (std::size_t i = 0; i < fSlots.size(); ++i)
		if (fSlots[i].node == node) return fFirst + static_cast<int32>(i);
	InterfacePtr<ITreeViewHierarchyAdapter> adapter(QueryAdapter());
	return adapter ? RowOf(adapter, node) : -1;
}

// Works the row out from the branches along the node's path, without indexing the tree. With child
// 1 of the root expanded, the node at index 2 under it gets 1 for child 1, 1 to step below it and
// 2 for its own index: row 4. The root, and a node that does not lead up to it, give -1.
int32 TreeViewMgrImpl::RowOf(ITreeViewHierarchyAdapter* adapter, const NodeID& node) const {
	// The nodes from the root's child down to the node.
	std::vector<NodeID> path{node};
	const NodeID root = adapter->GetRootNode();
	for (NodeID parent = adapter->GetParentNode(node); parent != root; parent = adapter->GetParentNode(parent)) {
		if (!parent.IsValid() || path.size() >= static_cast<std::size_t>(kMaxDepth)) return -1;
		path.push_back(parent);
	}
	// Down the branches: a child's row comes after its siblings before it and the rows under those expanded.
	const Branch* branch = &fRoot;
	int32 row = 0;
	for (auto it = path.rbegin(); it != path.rend(); ++it) {
		const int32 index = adapter->GetChildIndex(branch->node, *it);
		if (index < 0 || index >= branch->children) return -1;
		row += index;
		const Branch* below = nullptr;
		for (const Branch& child : branch->expanded) {
			// An expanded sibling before the child pushes it down by all the rows under that
			// sibling; the sibling's own row is already in index.
			if (child.index < index) row += child.rows;
			if (child.index == index) below = &child;
		}
		if (it + 1 == path.rend()) return row;
		if (!below) return -1;  // under a collapsed node: no row
		branch = below;
		row += 1;
	}
	return -1;
}

void TreeViewMgrImpl::GetSelected(NodeIDList& selected) const {
	// The caller gets row order, while fSelected itself stays in the order of picking.
	selected = fSelected;
	if (selected.size() < 2) return;
	// By row: each selected node is asked for on its own.
	InterfacePtr<ITreeViewHierarchyAdapter> adapter(QueryAdapter());
	if (!adapter) return;
	std::vector<std::pair<int32, NodeID>> rows;
	rows.reserve(selected.size());
	for (const NodeID& node : selected) rows.emplace_back(RowOf(adapter, node), node);
	std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
	for (std::size_t i = 0; i < rows.size(); ++i) selected[i] = rows[i].second;
}

bool TreeViewMgrImpl::SelectNode(const NodeID& node) {
	// Returns true only if the selection changed, which is what callers go by when they decide to
	// send a message. A node under a collapsed one has no row and cannot be selected.
	if (!node.IsValid() || IsSelected(node) || GetRowOfNode(node) < 0) return false;
	if (!fMultiple) DeselectAllNodes();
	fSelected.push_back(node);
	fSelectedSet.insert(node);
	HiliteRows();
	return true;
}

bool TreeViewMgrImpl::DeselectNode(const NodeID& node) {
	if (!fSelectedSet.erase(node)) return false;
	std::erase(fSelected, node);
	HiliteRows();
	return true;
}

bool TreeViewMgrImpl::DeselectAllNodes() {
	if (fSelected.empty()) return false;
	fSelected.clear();
	fSelectedSet.clear();
	HiliteRows();
	return true;
}

bool TreeViewMgrImpl::SelectAllNodes() {
	if (!fMultiple) return false;
	const std::size_t before = fSelected.size();
	IndexRows();
	std::vector<std::pair<int32, NodeID>> rows;
	rows.reserve(fRowIndex.size());
	// The index is keyed by node, so its entries have to be sorted to bring the selection into row
	// order.
	for (const auto& [node, row] : fRowIndex) rows.emplace_back(row, node);
	std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
	fSelected.clear();
	for (auto& [row, node] : rows) fSelected.push_back(node);
	fSelectedSet = std::unordered_set<NodeID>(fSelected.begin(), fSelected.end());
	HiliteRows();
	// Selected nodes are ones with rows, so the old selection is part of the new one and an equal
	// count means nothing changed.
	return fSelected.size() != before;
}

void TreeViewMgrImpl::NotifySelection(const ClassID& message) {
	InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
	if (subject) subject->Change(message, IID_ITREEVIEWCONTROLLER, nullptr);
}

// A plain click selects the node alone, cmd toggles it, and shift selects all rows from the anchor
// to it. Without multiple selection the modifiers have no effect. Returns whether the selection is
// different afterwards.
bool TreeViewMgrImpl::ClickNode(const NodeID& node, const Modifiers& modifiers) {
	const int32 row = GetRowOfNode(node);
	if (row < 0) return false;
	NodeIDList before;
	GetSelected(before);
	// The anchor is left where it is, so the next shift click spans from the same node: with the
	// anchor at row 2, a click at row 5 selects 2 to 5, and one at row 1 then selects 1 to 2. An
	// anchor without a row cannot start a range, and the click counts as one without shift.
	if (fMultiple && modifiers.shift && fAnchor.IsValid() && GetRowOfNode(fAnchor) >= 0) {
		const int32 anchor = GetRowOfNode(fAnchor);
		fSelected.clear();
		fSelectedSet.clear();
		for (int32 r = std::min(anchor, row); r <= std::max(anchor, row); ++r) {
			const NodeID n = GetNodeAtRow(r);
			fSelected.push_back(n);
			fSelectedSet.insert(n);
		}
	} else if (fMultiple && modifiers.cmd) {
		if (!DeselectNode(node)) SelectNode(node);
		fAnchor = node;
	} else {
		fSelected.assign(1, node);
		fSelectedSet = {node};
		fAnchor = node;
	}
	HiliteRows();
	NodeIDList after;
	GetSelected(after);
	// Both lists are in row order, so the same nodes picked in another order do not count as a
	// change.
	return before != after;
}

TreeViewMgrImpl* TreeViewOf(const IPMUnknown* widget) {
	InterfacePtr<ITreeViewMgr> mgr(widget, IID_ITREEVIEWMGR);
	// Nil when the widget has no tree view manager, or one of another class.
	return dynamic_cast<TreeViewMgrImpl*>(mgr.get());  // the widget's boss keeps it
}

namespace {

// Keeps no selection of its own: each call finds the tree through the boss they share, so both
// must be on the same boss. Without a tree, nothing is selected and changes do nothing. A message
// goes out only if the caller asked for it and the selection really changed, and it is a different
// one from that of a click.
class TreeViewControllerImpl final : public CPMUnknown<ITreeViewController> {
public:
	using CPMUnknown::CPMUnknown;

	void GetSelectedItems(NodeIDList& selected) const override {
		selected.clear();
		if (TreeViewMgrImpl* tree = Tree()) tree->GetSelected(selected);
	}
	int32 CountSelectedItems() const override { return Tree() ? Tree()->CountSelected() : 0; }
	bool16 IsSelected(const NodeID& node) const override { return Tree() && Tree()->IsSelected(node); }
	void Select(const NodeID& node, bool16 notify, bool16) override {
		if (TreeViewMgrImpl* tree = Tree(); tree && tree->SelectNode(node) && notify)
			tree->NotifySelection(kTreeSelectionChangedMessage);
	}
	void Deselect(const NodeID& node, bool16 notify, bool16) override {
		if (TreeViewMgrImpl* tree = Tree(); tree && tree->DeselectNode(node) && notify)
			tree->NotifySelection(kTreeSelectionChangedMessage);
	}
	void DeselectAll(bool16 notify, bool16) override {
		if (TreeViewMgrImpl* tree = Tree(); tree && tree->DeselectAllNodes() && notify)
			tree->NotifySelection(kTreeSelectionChangedMessage);
	}
	void SelectAll(bool16 notify, bool16) override {
		if (TreeViewMgrImpl* tree = Tree(); tree && tree->SelectAllNodes() && notify)
			tree->NotifySelection(kTreeSelectionChangedMessage);
	}
	bool16 AllowsMultipleSelection() const override { return Tree() && Tree()->MultipleSelection(); }

private:
	TreeViewMgrImpl* Tree() const { return TreeViewOf(this); }
};

}  // namespace
}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(host::ui::TreeViewMgrImpl, kTreeViewMgrImpl);
REGISTER_PMINTERFACE(host::ui::TreeViewControllerImpl, kTreeViewControllerImpl);
