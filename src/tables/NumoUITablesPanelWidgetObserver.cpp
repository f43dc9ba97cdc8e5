#include "CWidgetObserver.h"
#include "CreateObject.h"
#include "IActiveContext.h"
#include "INumoUISelectionSuite.h"
#include "IPanelControlData.h"
#include "ISelectionManager.h"
#include "ISelectionUtils.h"
#include "ISubject.h"
#include "ITableModel.h"
#include "ITableSelectionSuite.h"
#include "ITableTextContainer.h"
#include "ITextModel.h"
#include "ITextSelectionUtils.h"
#include "ITreeViewController.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIFormulasPanelID.h"
#include "NumoUIPanels.h"
#include "NumoUIRoutes.h"
#include "NumoUITablesPanelID.h"
#include "NumoUITablesPanelList.h"
#include "PlugInRegistration.h"
#include "UIDNodeID.h"
#include "UtilsBoss.h"

namespace {
constexpr WidgetID kDocument = NumoUIRoutes::kDocument;
}  // namespace

// Hears the Tables panel's list and the model's changes of the front document's contexts: a row the user selects
// selects its table in the layout; contexts added, removed or changed rebuild the list.
class NumoUITablesPanelWidgetObserver : public CWidgetObserver {
public:
	explicit NumoUITablesPanelWidgetObserver(IPMUnknown* boss) : CWidgetObserver(boss) {}
	~NumoUITablesPanelWidgetObserver() override = default;

	void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
	void AutoAttach() override;
	void AutoDetach() override;
	void LazyUpdate(ISubject* theSubject, const PMIID& protocol, const LazyNotificationData* data) override;

private:
	using Handler = void (NumoUITablesPanelWidgetObserver::*)(IPanelControlData* panel);
	struct Route {
		PMIID protocol;
		WidgetID widget;
		ClassID message;
		Handler handler;
	};
	static const Route kRoutes[];
	struct LazyRoute {
		PMIID protocol;
		Handler handler;
	};
	static const LazyRoute kLazyRoutes[];

	// The handlers.
	void ContextsAddedOrRemoved(IPanelControlData* panel);
	void ContextsChanged(IPanelControlData* panel);
	void RowSelectionChanged(IPanelControlData* panel);
};

using Observer = NumoUITablesPanelWidgetObserver;
using O = Observer;

// clang-format off
const Observer::Route Observer::kRoutes[] = {
	// The model's broadcasts on the front document.
	{IID_INUMOCONTEXTMGR, kDocument, kNumoContextAddedMessage, &O::ContextsAddedOrRemoved},
	{IID_INUMOCONTEXTMGR, kDocument, kNumoContextRemovedMessage, &O::ContextsAddedOrRemoved},
	// The user's selection of rows.
	{IID_ITREEVIEWCONTROLLER, kNumoUITreeViewWidgetID, kTreeSelectionChangedMessage, &O::RowSelectionChanged},
	{IID_ITREEVIEWCONTROLLER, kNumoUITreeViewWidgetID, kTreeSelectionChangedByClickMessage, &O::RowSelectionChanged},
};

// Delivered once for a batch of broadcasts, after the command that made them.
const Observer::LazyRoute Observer::kLazyRoutes[] = {
	{IID_INUMOCONTEXT, &O::ContextsChanged},
};
// clang-format on

void Observer::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void*) {
	InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
	if (!NUMO_CHECK(panel)) return;
	WidgetID widget;
	if (const Route* route = NumoUIRoutes::Find(kRoutes, theSubject, protocol, theChange, widget))
		(this->*route->handler)(panel);
}

void Observer::LazyUpdate(ISubject*, const PMIID& protocol, const LazyNotificationData*) {
	InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
	if (!NUMO_CHECK(panel)) return;
	for (const LazyRoute& route : kLazyRoutes)
		if (route.protocol == protocol) (this->*route.handler)(panel);
}

// The document attachments belong to the selection observer; the list is this one's. A table selected in the
// layout when the panel comes up has its row selected, quietly.
void Observer::AutoAttach() {
	AttachToWidget(kNumoUITreeViewWidgetID, IID_ITREEVIEWCONTROLLER, IID_INUMOUITABLESPANELWIDGETOBSERVER);
	InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
	InterfacePtr<ITreeViewController> treeViewController =
		NumoUIPanels::Widget<ITreeViewController>(panel, kNumoUITreeViewWidgetID);
	if (!NUMO_CHECK(treeViewController)) return;
	IActiveContext* activeContext = NumoUIPanels::ActiveContext();
	InterfacePtr<INumoUISelectionSuite> suite(activeContext ? activeContext->GetContextSelection() : nullptr,
											  IID_INUMOUISELECTIONSUITE);
	if (!suite || !suite->CanGetTableUID()) return;
	const NodeID row = UIDNodeID::Create(suite->GetTableUID());
	if (!treeViewController->IsSelected(row)) treeViewController->Select(row, kFalse, kTrue);
}

void Observer::AutoDetach() {
	DetachFromWidget(kNumoUITreeViewWidgetID, IID_ITREEVIEWCONTROLLER, IID_INUMOUITABLESPANELWIDGETOBSERVER);
}

void Observer::ContextsAddedOrRemoved(IPanelControlData* panel) {
	NumoUITablesPanelList::Rebuild(panel);
	NumoUITablesPanelList::UpdateCount(panel);
}

void Observer::ContextsChanged(IPanelControlData* panel) { NumoUITablesPanelList::Rebuild(panel); }

// The layout's selection is cleared; then the table of the one selected row is selected: the caret at its start
// while the user works in text, else the whole table.
void Observer::RowSelectionChanged(IPanelControlData* panel) {
	InterfacePtr<ITreeViewController> treeViewController =
		NumoUIPanels::Widget<ITreeViewController>(panel, kNumoUITreeViewWidgetID);
	if (!NUMO_CHECK(treeViewController)) return;
	NodeIDList rows;
	treeViewController->GetSelectedItems(rows);
	if (!NUMO_CHECK_TRUE(rows.size() <= 1)) return;
	InterfacePtr<ISelectionUtils> selectionUtils(static_cast<ISelectionUtils*>(UtilsBoss::QueryUtils(IID_ISELECTIONUTILS)));
	InterfacePtr<ISelectionManager> selectionManager(selectionUtils ? selectionUtils->QueryActiveSelection() : nullptr);
	if (!NUMO_CHECK(selectionManager)) return;
	if (selectionManager->SelectionExists(kInvalidClass, ISelectionManager::kAnySelection))
		selectionManager->DeselectAll(kInvalidClass);
	if (rows.empty()) return;
	TreeNodePtr<UIDNodeID> uidNodeID(rows.front());
	if (!NUMO_CHECK(uidNodeID.get())) return;
	InterfacePtr<ITableModel> tableModel(NumoUIPanels::FrontDataBase(), uidNodeID->GetUID(), IID_ITABLEMODEL);
	if (!NUMO_CHECK(tableModel)) return;
	Utils<ITextSelectionUtils> utils;
	ITextSelectionUtils* textSelectionUtils = utils;
	if (!NUMO_CHECK(textSelectionUtils)) return;
	if (textSelectionUtils->IsTextEditing(nil)) {
		InterfacePtr<ITableTextContainer> textContainer(tableModel, IID_ITABLETEXTCONTAINER);
		if (!NUMO_CHECK(textContainer)) return;
		InterfacePtr<ITextModel> textModel(textContainer->QueryTextModel());
		if (!NUMO_CHECK(textModel)) return;
		const int32 start = textContainer->GetTextStart();
		textSelectionUtils->SelectTextRange(::GetUIDRef(textModel), start, start, 0, 0);
		return;
	}
	InterfacePtr<ITableSelectionSuite> tableSelectionSuite(selectionManager, IID_ITABLESELECTIONSUITE);
	if (!NUMO_CHECK(tableSelectionSuite)) return;
	tableSelectionSuite->SelectTable(tableModel);
}

REGISTER_PMINTERFACE(NumoUITablesPanelWidgetObserver, kNumoUITablesPanelWidgetObserverImpl);
