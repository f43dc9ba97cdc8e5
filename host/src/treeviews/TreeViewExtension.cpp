// What the tree views add to the widget factory and to the snapshots of what the user sees.
#include "ITreeNodeIDData.h"
#include "InterfacePtr.h"
#include "treeviews/TreeViewImpl.h"
#include "widgets/WidgetExtension.h"

namespace host {
namespace ui {
namespace {

void Configure(IControlView* view, const WidgetDef& def) {
	if (def.kind == WidgetKind::kTreeView)
		if (TreeViewMgrImpl* tree = TreeViewOf(view)) tree->SetMultipleSelection(def.multipleSelection);
}

// A tree view shows its rows in view, each with the widgets it holds.
bool Snapshot(IControlView* view, WidgetState& state) {
	TreeViewMgrImpl* tree = TreeViewOf(view);
	if (!tree) return false;
	state.rowCount = tree->GetRowCount();
	state.firstVisibleRow = tree->GetFirstVisibleRow();
	state.scrolledSideways = tree->GetSidewaysScroll();
	for (int32 slot = 0; slot < tree->CountRowWidgets(); ++slot) {
		IControlView* rowView = tree->GetRowWidget(slot);
		if (!rowView) continue;
		RowState row;
		row.row = state.firstVisibleRow + slot;
		InterfacePtr<ITreeNodeIDData> data(rowView, IID_ITREENODEIDDATA);
		const NodeID node = data ? data->Get() : NodeID();
		row.node = node.Describe().GetUTF8String();
		row.selected = tree->IsSelected(node);
		row.expanded = tree->IsNodeExpanded(node);
		SnapshotWidgets(rowView, row.widgets);
		state.rows.push_back(std::move(row));
	}
	return true;
}

const WidgetExtensionRegistrar gTreeViews({Configure, Snapshot});

}  // namespace
}  // namespace ui
}  // namespace host
