/*
 * Holds the state of the drag under way: its items, the handler with the source's content, the
 * cursor and whether it copies. One controller sits on the session and serves every drag, so Begin
 * has to clear what the last one left, while End merely marks the drag as over. Sources add items
 * and promise flavors on them, targets check these flavors through the iterator, and the handler
 * for a flavor is found among the registered services.
 */
#include "dragdrop/DragDropController.h"

#include <algorithm>

#include "CDataExchangeHandlerFor.h"
#include "CDragDropSource.h"
#include "CDragDropTarget.h"
#include "CServiceProvider.h"
#include "DataObjectIterator.h"
#include "HostIDs.h"
#include "IK2ServiceRegistry.h"
#include "ISession.h"
#include "IUIDListData.h"
#include "PlugInRegistration.h"
#include "core/HostResourceRegistrar.h"

IPMDataObject::~IPMDataObject() = default;
CDataExchangeHandlerFor::~CDataExchangeHandlerFor() = default;
CDragDropSource::~CDragDropSource() = default;
CDragDropTarget::~CDragDropTarget() = default;

// A handler without list data, or with no list in it, counts as empty.
bool16 CDataExchangeHandlerFor::IsEmpty() const {
	InterfacePtr<IUIDListData> data(this, IID_IUIDLISTDATA);
	const UIDList* list = data ? data->GetRef() : nullptr;
	return !list || list->IsEmpty();
}

void CDataExchangeHandlerFor::Clear() {
	if (InterfacePtr<IUIDListData> data(this, IID_IUIDLISTDATA); data) data->Set(UIDList());
}

DragDrop::DataExchangeResponse DataObjectIterator::FlavorExistsWithPriorityInAllObjects(PMFlavor flavor) const {
	DragDrop::DataExchangeResponse response;
	// The test for no items is needed, since all_of is true for an empty range and an empty drag
	// would be accepted. A nil item makes the answer no.
	response.canDo = !fItems.empty() && std::all_of(fItems.begin(), fItems.end(), [&](const IPMDataObject* item) {
		return item && item->OffersFlavor(flavor);
	});
	return response;
}

namespace host {
namespace dragdrop {

void DataObject::PromiseFlavor(PMFlavor flavor, int32) {
	// Promising a flavor twice keeps one entry.
	if (!OffersFlavor(flavor)) fFlavors.push_back(flavor);
}

bool16 DataObject::OffersFlavor(PMFlavor flavor) const {
	return std::find(fFlavors.begin(), fFlavors.end(), flavor) != fFlavors.end();
}

DragDropControllerImpl::~DragDropControllerImpl() = default;

DragDropControllerImpl* DragDropControllerImpl::Get() {
	InterfacePtr<IDragDropController> controller(GetExecutionContextSession(), IID_IDRAGDROPCONTROLLER);
	// The pointer returned is not counted, so callers must not release it. The cast relies on the
	// session's controller being the class registered below.
	return static_cast<DragDropControllerImpl*>(controller.get());  // the session keeps it
}

// Goes through the providers in order and takes the first with this flavor; the caller owns the
// reference it gets.
IDataExchangeHandler* DragDropControllerImpl::QueryHandler(PMFlavor flavor) const {
	InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
	if (!registry) return nullptr;
	for (int32 i = 0; i < registry->GetServiceProviderCount(kDataExchangeHandlerService); ++i) {
		InterfacePtr<IPMUnknown> provider(registry->QueryNthServiceProvider(kDataExchangeHandlerService, i));
		InterfacePtr<IDataExchangeHandler> handler(provider, IID_IDATAEXCHANGEHANDLER);
		if (handler && handler->GetFlavor() == flavor) return handler.forget();
	}
	return nullptr;
}

void DragDropControllerImpl::SetSourceHandler(IDataExchangeHandler* handler) {
	// The controller takes a reference of its own, and takes it before the old one goes, so
	// setting the same handler again cannot destroy it. Nil just lets go of the old handler.
	if (handler) handler->AddRef();
	fSourceHandler.reset(handler);
}

IPMDataObject* DragDropControllerImpl::AddDragItem(int32) {
	// Items are held by pointer, so one handed out stays valid while more are added, until the
	// next Begin.
	fItems.push_back(std::make_unique<DataObject>());
	return fItems.back().get();
}

// Moves no data: it confirms that a drag is under way, that the source's handler has this flavor
// and that every item offers it. The content is then read from that handler.
ErrorCode DragDropControllerImpl::InternalizeDrag(PMFlavor, PMFlavor flavor) {
	if (!fInDrag || fItems.empty() || !fSourceHandler || fSourceHandler->GetFlavor() != flavor) return kFailure;
	for (const auto& item : fItems)
		if (!item->OffersFlavor(flavor)) return kFailure;
	return kSuccess;
}

void DragDropControllerImpl::Begin(bool copy) {
	fItems.clear();
	fSourceHandler.reset();
	// A cursor left from an earlier drag would look like one the present target has set, as
	// DragAndDrop tells this by a cursor ID other than 0.
	fCursor = CursorSpec();
	fCopy = copy;
	fInDrag = true;
}

// Items and handler stay until the next Begin; only calls that ask for a running drag now fail.
void DragDropControllerImpl::End() { fInDrag = false; }

std::vector<const IPMDataObject*> DragDropControllerImpl::Items() const {
	std::vector<const IPMDataObject*> items;
	for (const auto& item : fItems) items.push_back(item.get());
	return items;
}

namespace {

// The provider a plug-in's data-exchange handler boss takes: one boss per handler class, kept for the session.
class DataExchangeHandlerProvider final : public CServiceProvider {
public:
	using CServiceProvider::CServiceProvider;
	ServiceID GetServiceID() override { return kDataExchangeHandlerService; }
	int32 GetInstantiationPolicy() override { return kSingleInstance; }
};

}  // namespace
}  // namespace dragdrop
}  // namespace host

// Answers from the drag, not the keyboard: the value was fixed at Begin, and outside a drag it is
// false.
bool16 IsOptionAltKeyPressed() {
	host::dragdrop::DragDropControllerImpl* controller = host::dragdrop::DragDropControllerImpl::Get();
	return controller && controller->InDrag() && controller->IsDragCopy();
}

REGISTER_PMINTERFACE(host::dragdrop::DragDropControllerImpl, kDragDropControllerImpl);
REGISTER_PMINTERFACE(host::dragdrop::DataExchangeHandlerProvider, kDataExchangeHandlerProviderImpl);

// Defines no class of its own but adds the controller to the session's, which is where Get looks
// for it.
static const host::HostResourceRegistrar gDragDropClasses({},
														  {AddInDef{kSessionBoss, {{IID_IDRAGDROPCONTROLLER, kDragDropControllerImpl}}}});
