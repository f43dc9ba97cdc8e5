#include <optional>

#include "ActiveSelectionObserver.h"
#include "CreateObject.h"
#include "HostIDs.h"
#include "IActiveContext.h"
#include "ICommand.h"
#include "IDocument.h"
#include "IHierarchy.h"
#include "INumoUISelectionSuite.h"
#include "IPanelControlData.h"
#include "ISelectionManager.h"
#include "ISubject.h"
#include "ITableModelList.h"
#include "ITextFrameColumn.h"
#include "ITextModel.h"
#include "ITreeViewController.h"
#include "ITreeViewMgr.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIFollowedDocument.h"
#include "NumoUIFormulasPanelID.h"
#include "NumoUIPanels.h"
#include "NumoUIRoutes.h"
#include "NumoUITablesPanelID.h"
#include "NumoUITablesPanelList.h"
#include "PlugInRegistration.h"
#include "UIDNodeID.h"

namespace {

// Host commands that can bring tables into a document or take them out, heard as changes of its tables: every
// processing of the first may, one of the second when it holds a frame with a table.
constexpr ClassID kTablesChangingCmdClass{0x531};
constexpr ClassID kPageItemsCmdClass{0x2C03};

constexpr WidgetID kDocument = NumoUIRoutes::kDocument;
constexpr ClassID kAnyMessage = NumoUIRoutes::kAnyMessage;

// Whether the page item is a text frame whose story holds a table: true or false, or nothing when its story or the
// story's tables cannot be told.
std::optional<bool> FrameHoldsTable(const UIDRef& item) {
	InterfacePtr<IHierarchy> spline(item, IID_IHIERARCHY);
	IDataBase* db = item.GetDataBase();
	if (!spline || db->GetClass(item.GetUID()) != kSplineItemBoss || spline->GetChildCount() < 1) return false;
	InterfacePtr<IHierarchy> frame(spline->QueryChild(0));
	if (!frame || ::GetClass(frame) != kMultiColumnTextFrameBoss || frame->GetChildCount() < 1) return false;
	InterfacePtr<IHierarchy> column(frame->QueryChild(0));
	if (!column || ::GetClass(column) != kTextFrameColumnBoss) return false;
	InterfacePtr<ITextFrameColumn> textFrameColumn(column, IID_ITEXTFRAMECOLUMN);
	if (!NUMO_CHECK(textFrameColumn)) return std::nullopt;
	InterfacePtr<ITextModel> textModel(textFrameColumn->QueryTextModel());
	if (!NUMO_CHECK(textModel)) return std::nullopt;
	InterfacePtr<ITableModelList> tableModelList(textModel, IID_ITABLEMODELLIST);
	if (!NUMO_CHECK(tableModelList)) return std::nullopt;
	return tableModelList->GetModelCount() > 0;
}

}  // namespace

// Follows the front document and the active selection for the Tables panel: keeps both of its observers on the
// front document, rebuilds the list on layout changes that can add or remove tables, and selects the row of the
// table selected in the layout.
class NumoUITablesPanelSelectionObserver : public ActiveSelectionObserver {
public:
	explicit NumoUITablesPanelSelectionObserver(IPMUnknown* boss)
		: ActiveSelectionObserver(boss, IID_INUMOUITABLESPANELSELECTIONOBSERVER) {}
	~NumoUITablesPanelSelectionObserver() override = default;

	void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
	void AutoAttach() override;
	void AutoDetach() override;

	// Has the list read its rows again.
	void UpdateTreeView();

protected:
	void HandleSelectionChanged(const ISelectionMessage* message) override;

private:
	using Handler = void (NumoUITablesPanelSelectionObserver::*)(void* changedBy);
	struct Route {
		PMIID protocol;
		WidgetID widget;
		ClassID message;
		Handler handler;  // nil: the base's alone
	};
	static const Route kRoutes[];

	// The handlers of Update.
	void FollowFrontDocument(void* changedBy);
	void PageItemsChanged(void* changedBy);
	void CommandProcessed(void* changedBy);

	// Attaches both observers to the document's subject, or detaches them, each pair only when the test says so.
	void AttachBoth(ISubject* subject);
	void DetachBoth(ISubject* subject);

	// The document both observers hear, kept by its database: a closed document is never reached.
	NumoUIFollowedDocument fWidgetObserverPair{
		{{IID_INUMOCONTEXTMGR, ISubject::kRegularAttachment}, {IID_INUMOCONTEXT, ISubject::kLazyAttachment}},
		IID_INUMOUITABLESPANELWIDGETOBSERVER};
	NumoUIFollowedDocument fSelectionObserverPair{
		{{IID_IPAGEITEMCHANGE, ISubject::kRegularAttachment}, {IID_ITABLECHANGE, ISubject::kRegularAttachment}},
		IID_INUMOUITABLESPANELSELECTIONOBSERVER};
};

using Observer = NumoUITablesPanelSelectionObserver;
using O = Observer;

// clang-format off
const Observer::Route Observer::kRoutes[] = {
	{IID_IACTIVECONTEXT, kDocument, kActiveContextChangedMessage, &O::FollowFrontDocument},
	{IID_ISELECTIONMANAGER, kDocument, kAnyMessage, nullptr},
	// The document's layout: page items made or removed, and commands that can bring tables or take them away.
	{IID_IPAGEITEMCHANGE, kDocument, kPageItemsChangedMessage, &O::PageItemsChanged},
	{IID_ITABLECHANGE, kDocument, kTableChangedMessage, &O::CommandProcessed},
};
// clang-format on

void Observer::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) {
	ActiveSelectionObserver::Update(theChange, theSubject, protocol, changedBy);
	WidgetID widget;
	const Route* route = NumoUIRoutes::Find(kRoutes, theSubject, protocol, theChange, widget);
	if (route && route->handler) (this->*route->handler)(changedBy);
}

void Observer::AutoAttach() {
	ActiveSelectionObserver::AutoAttach();
	IDocument* front = NumoUIPanels::FrontDocument();
	fWidgetObserverPair.Follow(front);
	fSelectionObserverPair.Follow(front);
	if (!front) return;
	InterfacePtr<ISubject> subject(front, IID_ISUBJECT);
	if (!NUMO_CHECK(subject)) return;
	AttachBoth(subject);
}

void Observer::AutoDetach() {
	ActiveSelectionObserver::AutoDetach();
	if (!fWidgetObserverPair.IsFollowingAny()) return;
	if (InterfacePtr<ISubject> subject = fWidgetObserverPair.QuerySubject(); subject) DetachBoth(subject);
	fWidgetObserverPair.Forget();
	fSelectionObserverPair.Forget();
}

void Observer::AttachBoth(ISubject* subject) {
	InterfacePtr<IObserver> widgetObserver(this, IID_INUMOUITABLESPANELWIDGETOBSERVER);
	if (!NUMO_CHECK(widgetObserver)) return;
	if (!fWidgetObserverPair.IsAttached(subject, widgetObserver)) fWidgetObserverPair.Attach(subject, widgetObserver);
	InterfacePtr<IObserver> selectionObserver(this, IID_INUMOUITABLESPANELSELECTIONOBSERVER);
	if (!NUMO_CHECK(selectionObserver)) return;
	if (!fSelectionObserverPair.IsAttached(subject, selectionObserver))
		fSelectionObserverPair.Attach(subject, selectionObserver);
}

void Observer::DetachBoth(ISubject* subject) {
	InterfacePtr<IObserver> widgetObserver(this, IID_INUMOUITABLESPANELWIDGETOBSERVER);
	if (!NUMO_CHECK(widgetObserver)) return;
	if (fWidgetObserverPair.IsAttached(subject, widgetObserver)) fWidgetObserverPair.Detach(subject, widgetObserver);
	InterfacePtr<IObserver> selectionObserver(this, IID_INUMOUITABLESPANELSELECTIONOBSERVER);
	if (!NUMO_CHECK(selectionObserver)) return;
	if (fSelectionObserverPair.IsAttached(subject, selectionObserver))
		fSelectionObserverPair.Detach(subject, selectionObserver);
}

// Another document came to the front: the attachments move to it. Its tables are shown by the selection handling
// without a message that follows.
void Observer::FollowFrontDocument(void* changedBy) {
	if (!changedBy || *static_cast<const PMIID*>(changedBy) != IID_IDOCUMENT) return;
	IDocument* front = NumoUIPanels::FrontDocument();
	if (fWidgetObserverPair.IsFollowing(front)) return;
	if (InterfacePtr<ISubject> subject = fWidgetObserverPair.QuerySubject(); subject) DetachBoth(subject);
	if (InterfacePtr<ISubject> subject(front, IID_ISUBJECT); subject) AttachBoth(subject);
	fWidgetObserverPair.Follow(front);
	fSelectionObserverPair.Follow(front);
}

void Observer::PageItemsChanged(void*) { UpdateTreeView(); }

void Observer::CommandProcessed(void* changedBy) {
	auto* command = static_cast<IPMUnknown*>(changedBy);
	if (!NUMO_CHECK(command)) return;
	const ClassID commandClass = ::GetClass(command);
	if (commandClass == kTablesChangingCmdClass) {
		UpdateTreeView();
		return;
	}
	if (commandClass != kPageItemsCmdClass) return;
	InterfacePtr<ICommand> iCommand(command, IID_ICOMMAND);
	if (!NUMO_CHECK(iCommand)) return;
	const UIDList items = *iCommand->GetItemList();
	if (!NUMO_CHECK_TRUE(items.Length() > 0)) return;
	for (int32 i = 0; i < items.Length(); ++i) {
		const std::optional<bool> holdsTable = FrameHoldsTable(items.GetRef(i));
		if (!holdsTable) return;
		if (*holdsTable) {
			UpdateTreeView();
			return;
		}
	}
}

void Observer::UpdateTreeView() {
	InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
	NumoUITablesPanelList::Rebuild(panelControlData);
}

// The row of the table selected in the layout is selected, without telling the list's observers; a selection
// outside every table leaves no row selected.
void Observer::HandleSelectionChanged(const ISelectionMessage* message) {
	InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
	if (!NUMO_CHECK(panelControlData)) return;
	InterfacePtr<ITreeViewController> treeViewController =
		NumoUIPanels::Widget<ITreeViewController>(panelControlData, kNumoUITreeViewWidgetID);
	if (!NUMO_CHECK(treeViewController)) return;
	NodeIDList selected;
	treeViewController->GetSelectedItems(selected);
	if (!NUMO_CHECK_TRUE(selected.size() <= 1)) return;
	if (selected.size() == 1) treeViewController->Deselect(selected.front(), kFalse, kTrue);
	IActiveContext* activeContext = NumoUIPanels::ActiveContext();
	InterfacePtr<INumoUISelectionSuite> suite(activeContext ? activeContext->GetContextSelection() : nullptr,
											  IID_INUMOUISELECTIONSUITE);
	if (suite && suite->CanGetTableUID()) {
		treeViewController->Select(UIDNodeID::Create(suite->GetTableUID()), kFalse, kTrue);
		InterfacePtr<ITreeViewMgr> treeViewMgr(treeViewController, IID_ITREEVIEWMGR);
		if (!NUMO_CHECK(treeViewMgr)) return;
		treeViewMgr->ChangeRoot(kFalse);
		treeViewMgr->ScrollToNode(UIDNodeID::Create(suite->GetTableUID()), ITreeViewMgr::kScrollIntoView);
	}
	if (!message) {
		UpdateTreeView();
		NumoUITablesPanelList::UpdateCount(panelControlData);
	}
}

REGISTER_PMINTERFACE(NumoUITablesPanelSelectionObserver, kNumoUITablesPanelSelectionObserverImpl);
