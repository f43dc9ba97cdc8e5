/*
 * Makes the row widgets of a tree view and fills them with the data of their nodes. A row's
 * resource comes from a list of styles, registered when the first row is made and searched by the
 * node's widget type. Filling stores the node on the widget, then sets the expander from the
 * adapter and from the tree's state, and last hands the row to ApplyDataToWidget for its content.
 * The adapter and the tree are found through this object's own boss.
 */
#include "CTreeViewWidgetMgr.h"
#include "CreateObject.h"
#include "IControlView.h"
#include "IPanelControlData.h"
#include "ITextControlData.h"
#include "ITreeNodeIDData.h"
#include "ITreeViewHierarchyAdapter.h"
#include "InterfacePtr.h"
#include "treeviews/TreeViewImpl.h"
#include "widgets/WidgetFactory.h"

namespace {
constexpr PMReal kIndentPerLevel = 16;
}  // namespace

CTreeViewWidgetMgr::CTreeViewWidgetMgr(IPMUnknown* boss, int32 style)
	: CPMUnknown<ITreeViewWidgetMgr>(boss), fStyle(style) {}

CTreeViewWidgetMgr::~CTreeViewWidgetMgr() = default;

void CTreeViewWidgetMgr::EnsureStyles() const {
	if (fStylesRegistered) return;
	// Set before the call, so that a registration that comes back here returns at once instead of
	// adding the styles twice.
	fStylesRegistered = true;
	const_cast<CTreeViewWidgetMgr*>(this)->RegisterStyles();
}

void CTreeViewWidgetMgr::RegisterStyleWidget(const WidgetID& widgetType, RsrcID rsrcID, const PluginID& plugin) {
	fStyles.push_back(StyleEntry{widgetType, rsrcID, plugin});
}

IControlView* CTreeViewWidgetMgr::CreateWidgetForNode(const NodeID& node) const {
	EnsureStyles();
	if (fStyles.empty()) return nullptr;
	const WidgetID type = GetWidgetTypeForNode(node);
	// The first registered style serves a type that has no match. The search does not stop at a
	// match: with types A, B, B registered, a node of type B gets the third entry.
	const StyleEntry* style = &fStyles.front();
	for (const StyleEntry& s : fStyles)
		if (s.type == type) style = &s;
	return CreateRowFromResource(RsrcSpec(MLocaleSetting::GetLocale(), style->plugin, kViewRsrcType, style->rsrcID));
}

IControlView* CTreeViewWidgetMgr::CreateRowFromResource(const RsrcSpec& spec) const {
	return host::ui::BuildView(::GetDataBase(this), spec);
}

bool16 CTreeViewWidgetMgr::ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32 message) const {
	if (!widget) return kFalse;
	if (InterfacePtr<ITreeNodeIDData> data(widget, IID_ITREENODEIDDATA); data) data->Set(node);
	InterfacePtr<IPanelControlData> row(widget, IID_IPANELCONTROLDATA);
	if (row)
		if (IControlView* expander = row->FindWidget(kTreeNodeExpanderWidgetID, 9999)) {
			InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, IID_ITREEVIEWHIERARCHYADAPTER);
			expander->Show(adapter && adapter->GetNumChildren(node) > 0);
			host::ui::TreeViewMgrImpl* tree = host::ui::TreeViewOf(this);
			expander->Hilite(tree && tree->IsNodeExpanded(node));
		}
	// The row is nil here for a widget without panel data, so ApplyDataToWidget has to accept
	// that.
	return ApplyDataToWidget(node, row, message);
}

PMReal CTreeViewWidgetMgr::GetIndentForNode(const NodeID& node) const {
	if (fStyle != kTree) return 0;
	InterfacePtr<ITreeViewHierarchyAdapter> adapter(this, IID_ITREEVIEWHIERARCHYADAPTER);
	if (!adapter) return 0;
	// Counts the ancestors strictly between the node and the root: a child of the root gets 0, its
	// child 16, the next level 32. The limit of 64 levels ends the walk even if the parents form a
	// loop, which caps the indent at 1024.
	int32 levels = 0;
	const NodeID root = adapter->GetRootNode();
	for (NodeID up = adapter->GetParentNode(node); up.IsValid() && up != root && levels < 64;
		 up = adapter->GetParentNode(up))
		++levels;
	return kIndentPerLevel * levels;
}

// A nil row, or a row without the text widget, leaves the text interface nil, and nothing is
// written.
void CTreeViewWidgetMgr::SetNodeName(IPanelControlData* row, const PMString& text, const WidgetID& textWidget) const {
	IControlView* widget = row ? row->FindWidget(textWidget, 9999) : nullptr;
	InterfacePtr<ITextControlData> data(widget, IID_ITEXTCONTROLDATA);
	if (data) data->SetString(text, kTrue, kFalse);
}
