/*
 * Turns a mouse click in a tree view into an expansion, a collapse or a change of selection. The
 * click's target widget is followed up to the row that holds it, the row's ITreeNodeIDData tells
 * which node it stands for, and the tree does the work. The tree's methods do not announce a
 * changed selection themselves, so the handler sends the message when one of them reports a
 * change.
 */
#include "CPMUnknown.h"
#include "IEvent.h"
#include "ITreeNodeIDData.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "TreeNodeEventHandler.h"
#include "TreeViewEventHandler.h"
#include "events/HostEvent.h"
#include "treeviews/TreeViewImpl.h"
#include "widgets/WidgetFactory.h"

TreeViewEventHandler::~TreeViewEventHandler() = default;

TreeNodeEventHandler::~TreeNodeEventHandler() = default;

namespace {

// The row of the tree that holds the widget the click was on, or nil for a click beside every row. The rows are
// what the tree's scrolled content holds.
IPMUnknown* RowHit(const host::ui::TreeViewMgrImpl* tree, IPMUnknown* target) {
	IPMUnknown* rows = host::ui::BossOf(tree->Scroller());
	if (!rows) return nullptr;
	// Climbs from parent to parent. Bosses are compared, not interface pointers, so it does not
	// matter which interface of a widget the event or the parent link gives.
	for (IPMUnknown* current = host::ui::BossOf(target); current;) {
		InterfacePtr<IWidgetParent> parent(current, IID_IWIDGETPARENT);
		IPMUnknown* up = parent ? host::ui::BossOf(parent->GetParent()) : nullptr;
		if (up == rows) return current;
		current = up;
	}
	return nullptr;
}

bool IsExpander(IPMUnknown* target) {
	InterfacePtr<IControlView> view(target, IID_ICONTROLVIEW);
	return view && view->GetWidgetID() == kTreeNodeExpanderWidgetID;
}

host::ui::Modifiers ModifiersOf(const IEvent* e) {
	host::ui::Modifiers m;
	m.shift = e->ShiftKeyDown() != 0;
	m.cmd = e->CmdKeyDown() != 0;
	m.option = e->OptionAltKeyDown() != 0;
	m.control = e->ControlKeyDown() != 0;
	return m;
}

}  // namespace

bool16 TreeViewEventHandler::LButtonDn(IEvent* e) {
	host::ui::TreeViewMgrImpl* tree = host::ui::TreeViewOf(this);
	if (!e || !tree) return kFalse;
	IPMUnknown* target = host::ui::TargetOf(e);
	IPMUnknown* row = RowHit(tree, target);
	if (!row) {
		// A click beside the rows clears the selection, and is announced only if something was
		// selected.
		if (tree->DeselectAllNodes()) tree->NotifySelection(kTreeSelectionChangedByClickMessage);
		return kTrue;
	}
	InterfacePtr<ITreeNodeIDData> data(row, IID_ITREENODEIDDATA);
	if (!data) return kTrue;
	// A copy, not a reference: expanding or collapsing fills the rows again, and this row's data
	// may then be given another node.
	const NodeID node = data->Get();
	if (IsExpander(target)) {
		// Collapsing can hide selected nodes, which the tree drops from the selection without a
		// message. Neither branch adds to the selection, so comparing the counts is enough to see
		// a change.
		const int32 before = tree->CountSelected();
		if (tree->IsNodeExpanded(node))
			tree->CollapseNode(node);
		else
			tree->ExpandNode(node);
		if (tree->CountSelected() != before) tree->NotifySelection(kTreeSelectionChangedByClickMessage);
		return kTrue;
	}
	if (tree->ClickNode(node, ModifiersOf(e))) tree->NotifySelection(kTreeSelectionChangedByClickMessage);
	return kTrue;
}

bool16 TreeViewEventHandler::ButtonDblClk(IEvent*) { return kFalse; }

namespace host {
namespace ui {
namespace {

class TreeNodeIDData final : public CPMUnknown<ITreeNodeIDData> {
public:
	using CPMUnknown::CPMUnknown;
	// A row's widget is used again for other nodes as the tree scrolls, so the node can change
	// during the widget's life.
	void Set(const NodeID& node) override { fNode = node; }
	const NodeID& Get() const override { return fNode; }

private:
	NodeID fNode;
};

}  // namespace
}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(TreeViewEventHandler, kTreeViewEventHandlerImpl);
REGISTER_PMINTERFACE(TreeNodeEventHandler, kTreeNodeEventHandlerImpl);
REGISTER_PMINTERFACE(host::ui::TreeNodeIDData, kTreeNodeIDDataImpl);
