#include "CWidgetObserver.h"
#include "CmdUtils.h"
#include "IControlView.h"
#include "IDocument.h"
#include "INumoContextAccess.h"
#include "INumoContextMgr.h"
#include "INumoUISortedNameList.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "ITreeViewController.h"
#include "ITreeViewMgr.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIEditNameDialogOpener.h"
#include "NumoUINamesModel.h"
#include "NumoUINamesPanelID.h"
#include "NumoUIPanels.h"
#include "PlugInRegistration.h"
#include "UIDNodeID.h"

namespace {

// The widgets the observer hears, in the order it attaches to them.
struct WidgetAttachment {
	WidgetID widget;
	PMIID protocol;
};
constexpr WidgetAttachment kWidgetAttachments[] = {
	{kNumoUINamesTreeViewWidgetID, IID_ITREEVIEWCONTROLLER},
	{kNumoUINewNameButtonWidgetID, IID_ITRISTATECONTROLDATA},
	{kNumoUIDeleteNameButtonWidgetID, IID_ITRISTATECONTROLDATA},
};

// In the routing table: the document's broadcasts come from no widget.
constexpr WidgetID kDocument = kInvalidWidgetID;
constexpr ClassID kAnyMessage = kInvalidClass;

bool FromDocument(const PMIID& protocol) {
	return protocol == IID_INUMOCONTEXTMGR || protocol == IID_INUMONAMETABLE || protocol == IID_INUMONAME ||
		   protocol == IID_INUMOCONTEXT;
}

}  // namespace

// The controller of the Names panel: keeps the trash button to the tree's selection, opens the Edit Name dialog
// for a new name, deletes the selection, and rebuilds the tree whenever the model reports a change of contexts or
// names on the front document. It keeps nothing of its own.
class NumoUINamesPanelWidgetObserver : public CWidgetObserver {
public:
	explicit NumoUINamesPanelWidgetObserver(IPMUnknown* boss) : CWidgetObserver(boss) {}
	~NumoUINamesPanelWidgetObserver() override = default;

	void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
	void AutoAttach() override;
	void AutoDetach() override;
	void LazyUpdate(ISubject*, const PMIID& protocol, const LazyNotificationData*) override;

private:
	using Handler = void (NumoUINamesPanelWidgetObserver::*)(IPanelControlData* panel);
	struct Route {
		PMIID protocol;
		WidgetID widget;
		ClassID message;
		Handler handler;  // nil: nothing is done
	};
	static const Route kRoutes[];
	static const PMIID kLazyProtocols[];

	// The handlers.
	void RebuildTree(IPanelControlData* panel);
	void InitAndRebuildTree(IPanelControlData* panel);
	void TreeSelectionChanged(IPanelControlData* panel);
	void NewNamePressed(IPanelControlData* panel);
	void TrashPressed(IPanelControlData* panel);

	// Their steps.
	void OpenForNewName(IPanelControlData* panel);
	void DeleteSelection(IPanelControlData* panel);
	static void DisableTrash(IPanelControlData* panel);
	static NodeIDList SelectedNodes(IPanelControlData* panel);
};

using Observer = NumoUINamesPanelWidgetObserver;
using O = Observer;  // for the tables

// Update's routes, read top to bottom: the first row that matches the protocol, the widget and the message takes the
// notification. A notification that no row matches does nothing.
// clang-format off
const Observer::Route Observer::kRoutes[] = {
	// The model's broadcasts on the front document, as they come.
	{IID_INUMOCONTEXTMGR, kDocument, kNumoContextAddedMessage, &O::RebuildTree},
	{IID_INUMOCONTEXTMGR, kDocument, kNumoContextRemovedMessage, &O::RebuildTree},
	{IID_INUMOCONTEXTMGR, kDocument, kAnyMessage, nullptr},
	{IID_INUMONAMETABLE, kDocument, kAnyMessage, &O::InitAndRebuildTree},
	{IID_INUMONAME, kDocument, kAnyMessage, &O::RebuildTree},
	// The tree's selection.
	{IID_ITREEVIEWCONTROLLER, kNumoUINamesTreeViewWidgetID, kTreeSelectionChangedMessage, &O::TreeSelectionChanged},
	{IID_ITREEVIEWCONTROLLER, kNumoUINamesTreeViewWidgetID, kTreeSelectionChangedByClickMessage, &O::TreeSelectionChanged},
	// The buttons, pressed.
	{IID_ITRISTATECONTROLDATA, kNumoUINewNameButtonWidgetID, kTrueStateMessage, &O::NewNamePressed},
	{IID_ITRISTATECONTROLDATA, kNumoUIDeleteNameButtonWidgetID, kTrueStateMessage, &O::TrashPressed},
};
// clang-format on

// LazyUpdate: every deferred report of the model reads the names again.
const PMIID Observer::kLazyProtocols[] = {IID_INUMOCONTEXT, IID_INUMOCONTEXTMGR, IID_INUMONAME, IID_INUMONAMETABLE};

void Observer::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void*) {
	InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
	if (!NUMO_CHECK(panelControlData)) return;
	WidgetID widget = kDocument;
	if (!FromDocument(protocol)) {
		InterfacePtr<IControlView> controlView(theSubject, IID_ICONTROLVIEW);
		if (!NUMO_CHECK(controlView)) return;
		widget = controlView->GetWidgetID();
	}
	for (const Route& route : kRoutes) {
		if (route.protocol != protocol || route.widget != widget ||
			(route.message != kAnyMessage && route.message != theChange))
			continue;
		if (route.handler) (this->*route.handler)(panelControlData);
		return;
	}
}

void Observer::LazyUpdate(ISubject*, const PMIID& protocol, const LazyNotificationData*) {
	InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
	if (!NUMO_CHECK(panelControlData)) return;
	for (const PMIID& lazy : kLazyProtocols)
		if (lazy == protocol) InitAndRebuildTree(panelControlData);
}

void Observer::AutoAttach() {
	for (const WidgetAttachment& a : kWidgetAttachments)
		AttachToWidget(a.widget, a.protocol, IID_INUMOUINAMESPANELWIDGETOBSERVER, nil);
}

void Observer::AutoDetach() {
	for (const WidgetAttachment& a : kWidgetAttachments)
		DetachFromWidget(a.widget, a.protocol, IID_INUMOUINAMESPANELWIDGETOBSERVER, nil);
	InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
	if (NUMO_CHECK(panelControlData)) DisableTrash(panelControlData);
}

void Observer::RebuildTree(IPanelControlData* panel) {
	InterfacePtr<INumoUISortedNameList> sortedNameList =
		NumoUIPanels::Widget<INumoUISortedNameList>(panel, kNumoUINamesTreeViewWidgetID);
	if (!NUMO_CHECK(sortedNameList)) return;
	InterfacePtr<ITreeViewMgr> treeViewMgr = NumoUIPanels::Widget<ITreeViewMgr>(panel, kNumoUINamesTreeViewWidgetID);
	if (!NUMO_CHECK(treeViewMgr)) return;
	treeViewMgr->ChangeRoot(kFalse);
}

void Observer::InitAndRebuildTree(IPanelControlData* panel) {
	InterfacePtr<INumoUISortedNameList> sortedNameList =
		NumoUIPanels::Widget<INumoUISortedNameList>(panel, kNumoUINamesTreeViewWidgetID);
	if (!NUMO_CHECK(sortedNameList)) return;
	sortedNameList->Init();
	RebuildTree(panel);
}

// The trash is enabled while the first selected node is a name.
void Observer::TreeSelectionChanged(IPanelControlData* panel) {
	const NodeIDList nodes = SelectedNodes(panel);
	InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
	if (!NUMO_CHECK(contextMgr)) return;
	bool enable = false;
	if (!nodes.empty()) {
		TreeNodePtr<UIDNodeID> uidNodeID(nodes.front());
		if (!NUMO_CHECK(uidNodeID.get())) return;
		enable = !NumoUINamesModel::IsContext(contextMgr, uidNodeID->GetUID());
	}
	InterfacePtr<IControlView> trashButtonControlView =
		NumoUIPanels::Widget<IControlView>(panel, kNumoUIDeleteNameButtonWidgetID);
	if (!NUMO_CHECK(trashButtonControlView)) return;
	trashButtonControlView->Enable(enable, kTrue);
}

void Observer::NewNamePressed(IPanelControlData* panel) {
	OpenForNewName(panel);
	DisableTrash(panel);
}

void Observer::TrashPressed(IPanelControlData* panel) {
	DeleteSelection(panel);
	DisableTrash(panel);
}

// The dialog proposes the context of the first selected node, the global one when nothing is selected; afterwards
// the new name is shown in its context, selected alone, or the old selection comes back.
void Observer::OpenForNewName(IPanelControlData* panel) {
	IDataBase* db = NumoUIPanels::FrontDataBase();
	// The button is enabled only while a document is open; without one there is nothing to add a name to.
	if (!NUMO_CHECK(db)) return;
	InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
	if (!NUMO_CHECK(contextMgr)) return;
	const NodeIDList before = SelectedNodes(panel);
	UID proposed = db->GetRootUID();
	if (!before.empty()) {
		TreeNodePtr<UIDNodeID> uidNodeID(before.front());
		if (!NUMO_CHECK(uidNodeID.get())) return;
		proposed = NumoUINamesModel::ContextOf(db, contextMgr, uidNodeID->GetUID());
		if (proposed == kInvalidUID) return;
	}
	UIDRef made;
	if (!NumoUIEditNameDialogOpener::Run(kNumoUINewNameDialogKey, UIDRef(db, kInvalidUID), UIDRef(db, proposed), made))
		return;
	InterfacePtr<ITreeViewController> treeViewController =
		NumoUIPanels::Widget<ITreeViewController>(panel, kNumoUINamesTreeViewWidgetID);
	if (!NUMO_CHECK(treeViewController)) return;
	if (made.GetUID() == kInvalidUID) {
		treeViewController->DeselectAll(kTrue, kTrue);
		for (const NodeID& node : before) treeViewController->Select(node, kTrue, kTrue);
		return;
	}
	InterfacePtr<INumoContextAccess> contextAccess(made, IID_INUMOCONTEXTACCESS);
	if (!NUMO_CHECK(contextAccess)) return;
	InterfacePtr<ITreeViewMgr> treeViewMgr = NumoUIPanels::Widget<ITreeViewMgr>(panel, kNumoUINamesTreeViewWidgetID);
	if (!NUMO_CHECK(treeViewMgr)) return;
	const NodeID context = UIDNodeID::Create(contextAccess->GetContextUID());
	if (!treeViewMgr->IsNodeExpanded(context)) treeViewMgr->ExpandNode(context, kFalse);
	treeViewController->DeselectAll(kTrue, kTrue);
	treeViewController->Select(UIDNodeID::Create(made.GetUID()), kTrue, kTrue);
}

// One command deletes every selected node's UID, in order; the model passes over the contexts among them.
void Observer::DeleteSelection(IPanelControlData* panel) {
	IDataBase* db = NumoUIPanels::FrontDataBase();
	if (!NUMO_CHECK(db)) return;
	UIDList uidList(db);
	const NodeIDList nodes = SelectedNodes(panel);
	if (!NUMO_CHECK_TRUE(nodes.size() >= 1)) return;
	for (const NodeID& node : nodes) {
		TreeNodePtr<UIDNodeID> uidNodeID(node);
		if (!NUMO_CHECK(uidNodeID.get())) return;
		uidList.Append(uidNodeID->GetUID());
	}
	InterfacePtr<ICommand> deleteNameCmd(CmdUtils::CreateCommand(kNumoDeleteNameCmdBoss));
	if (!NUMO_CHECK(deleteNameCmd)) return;
	deleteNameCmd->SetItemList(uidList);
	NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(deleteNameCmd), deleteNameCmd);
}

void Observer::DisableTrash(IPanelControlData* panel) {
	InterfacePtr<IControlView> trashButtonControlView =
		NumoUIPanels::Widget<IControlView>(panel, kNumoUIDeleteNameButtonWidgetID);
	if (NUMO_CHECK(trashButtonControlView)) trashButtonControlView->Disable(kTrue);
}

NodeIDList Observer::SelectedNodes(IPanelControlData* panel) {
	NodeIDList nodes;
	InterfacePtr<ITreeViewController> treeViewController =
		NumoUIPanels::Widget<ITreeViewController>(panel, kNumoUINamesTreeViewWidgetID);
	if (NUMO_CHECK(treeViewController)) treeViewController->GetSelectedItems(nodes);
	return nodes;
}

REGISTER_PMINTERFACE(NumoUINamesPanelWidgetObserver, kNumoUINamesPanelWidgetObserverImpl);
