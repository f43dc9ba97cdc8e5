/*
 * Splits a double-click by its horizontal place. Over the expander it is replayed through the base
 * class as a single click; elsewhere the tree's controller is found through the widget's parents,
 * and the first selected node goes to EditName if it is a name. That node comes from the tree's
 * selection, not from the row that got the event, so with several rows selected the two can
 * differ.
 */
#include "IControlView.h"
#include "IEvent.h"
#include "INumoContextAccess.h"
#include "INumoContextMgr.h"
#include "IPanelControlData.h"
#include "ITreeViewController.h"
#include "ITreeViewMgr.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIEditNameDialogOpener.h"
#include "NumoUINamesModel.h"
#include "NumoUINamesPanelID.h"
#include "NumoUIPanels.h"
#include "PlugInRegistration.h"
#include "TreeNodeEventHandler.h"
#include "UIDNodeID.h"

// A row of the names tree: a double-click edits the first selected name in the Edit Name dialog, and shows it again
// afterwards, its context expanded and the name alone selected. A double-click on the expander is a click.
class NumoUINamesTreeNodeEventHandler : public TreeNodeEventHandler {
public:
	explicit NumoUINamesTreeNodeEventHandler(IPMUnknown* boss) : TreeNodeEventHandler(boss) {}
	~NumoUINamesTreeNodeEventHandler() override = default;

	bool16 ButtonDblClk(IEvent* event) override {
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return kFalse;
		IControlView* controlView = panelControlData->FindWidget(kTreeNodeExpanderWidgetID, 9999);
		if (!NUMO_CHECK(controlView)) return kFalse;
		// The event and the bounding box are both in the window's coordinates.
		const PMRect expander = controlView->GetBBox();
		const PMReal x = event->GlobalWhere().x;
		// Just x is compared, and both edges count as inside, with 1e-8 allowed for rounding. For
		// an expander from 10 to 22, x = 22 is a click on it and x = 23 goes on to the edit.
		if (x + 1e-8 >= expander.left && x <= expander.right + 1e-8) {
			// Down and up are both sent, so that the base class sees one complete click.
			TreeNodeEventHandler::LButtonDn(event);
			TreeNodeEventHandler::LButtonUp(event);
			return kFalse;
		}
		InterfacePtr<IWidgetParent> widgetParent(this, IID_IWIDGETPARENT);
		if (!NUMO_CHECK(widgetParent)) return kFalse;
		// QueryParentFor returns a pointer that already holds a reference; the InterfacePtr takes
		// it over and releases it on every return.
		InterfacePtr<ITreeViewController> treeViewController(
			static_cast<ITreeViewController*>(widgetParent->QueryParentFor(IID_ITREEVIEWCONTROLLER)));
		if (!NUMO_CHECK(treeViewController)) return kFalse;
		NodeIDList selected;
		treeViewController->GetSelectedItems(selected);
		// The empty case is split off because front() on an empty list is undefined.
		TreeNodePtr<UIDNodeID> uidNodeID(selected.empty() ? kInvalidNodeID : selected.front());
		if (!NUMO_CHECK(uidNodeID.get())) return kFalse;
		const UID uid = uidNodeID->GetUID();
		InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
		if (!NUMO_CHECK(contextMgr)) return kFalse;
		if (NumoUINamesModel::IsContext(contextMgr, uid)) return kFalse;
		EditName(treeViewController, UIDRef(NumoUIPanels::FrontDataBase(), uid));
		return kFalse;
	}

private:
	static void EditName(ITreeViewController* treeViewController, const UIDRef& name) {
		InterfacePtr<INumoContextAccess> contextAccess(name, IID_INUMOCONTEXTACCESS);
		if (!NUMO_CHECK(contextAccess)) return;
		UIDRef edited;
		if (!NumoUIEditNameDialogOpener::Run(kNumoUIEditNameDialogKey, name, contextAccess->GetContextRef(), edited))
			return;
		// The context is read again from the edited name, not reused from above: if the edit put
		// the name in another context, that is the one to expand.
		InterfacePtr<INumoContextAccess> newContextAccess(edited, IID_INUMOCONTEXTACCESS);
		if (!NUMO_CHECK(newContextAccess)) return;
		InterfacePtr<ITreeViewMgr> treeViewMgr(treeViewController, IID_ITREEVIEWMGR);
		if (!NUMO_CHECK(treeViewMgr)) return;
		const NodeID context = UIDNodeID::Create(newContextAccess->GetContextUID());
		// Expanded before the selection is set, so that the name's row can be seen when it is
		// selected.
		if (!treeViewMgr->IsNodeExpanded(context)) treeViewMgr->ExpandNode(context, kFalse);
		treeViewController->DeselectAll(kTrue, kTrue);
		if (edited.GetUID() != kInvalidUID) treeViewController->Select(UIDNodeID::Create(edited.GetUID()), kTrue, kTrue);
	}
};

REGISTER_PMINTERFACE(NumoUINamesTreeNodeEventHandler, kNumoUINamesTreeNodeEventHandlerImpl);
