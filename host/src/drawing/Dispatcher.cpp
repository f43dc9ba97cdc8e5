// The draw-event dispatcher: handlers found through the service registry, called by event and priority.
#include "drawing/Dispatcher.h"

#include <algorithm>
#include <vector>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "IDrwEvtHandler.h"
#include "IK2ServiceProvider.h"
#include "IK2ServiceRegistry.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "core/HostContext.h"
#include "core/HostResourceRegistrar.h"
#include "core/RuntimeListener.h"

namespace host::drawing {
namespace {

// Keeps its entries in ascending priority, so lower numbers are called first, and holds one
// reference for each entry. An event and handler pair occurs at most once.
class DrwEvtDispatcher final : public CPMUnknown<IDrwEvtDispatcher> {
public:
	using CPMUnknown::CPMUnknown;
	~DrwEvtDispatcher() override { ReleaseAll(); }

	void RegisterHandler(ClassID eventID, IDrwEvtHandler* handler, int32 priority) override {
		if (!handler) return;
		// Registering a pair again replaces its entry, which is how a handler gets a new priority.
		UnRegisterHandler(eventID, handler);
		handler->AddRef();
		// Finds the place after all entries of equal priority, so these keep their order of
		// registration: a new 5 among 1, 5, 5, 9 goes in just before the 9.
		auto at = std::upper_bound(fEntries.begin(), fEntries.end(), priority,
								   [](int32 p, const Entry& e) { return p < e.priority; });
		fEntries.insert(at, Entry{eventID, handler, priority});
	}
	void UnRegisterHandler(ClassID eventID, IDrwEvtHandler* handler) override {
		for (auto it = fEntries.begin(); it != fEntries.end(); ++it)
			if (it->event == eventID && it->handler == handler) {
				// The pointer is kept because erase ends the iterator. The release comes last,
				// when the list is whole again, in case it destroys the handler.
				IDrwEvtHandler* gone = it->handler;
				fEntries.erase(it);
				gone->Release();
				return;
			}
	}
	// The first handler that answers true ends the dispatch, and those of higher priority numbers
	// are not called. False means that none took the event.
	bool16 DispatchDrawEvent(ClassID eventID, void* drawEventData) override {
		// A handler may unregister while it is called: go through a copy, each held.
		std::vector<InterfacePtr<IDrwEvtHandler>> handlers;
		for (const Entry& e : fEntries)
			if (e.event == eventID) {
				// InterfacePtr takes over a reference without adding one, so it is added here.
				e.handler->AddRef();
				handlers.emplace_back(e.handler);
			}
		for (const auto& handler : handlers)
			if (handler->HandleDrawEvent(eventID, drawEventData)) return kTrue;
		return kFalse;
	}

	void ReleaseAll() {
		// The list is emptied before the releases, so a handler that calls back while it goes
		// finds no entries.
		std::vector<Entry> entries = std::move(fEntries);
		fEntries.clear();
		for (Entry& e : entries) e.handler->Release();
	}
	std::vector<InterfacePtr<IDrwEvtHandler>> registered;  // the handlers handed the dispatcher
	bool handed = false;

private:
	struct Entry {
		ClassID event;
		IDrwEvtHandler* handler;  // counted
		int32 priority;
	};
	std::vector<Entry> fEntries;
};

// The cast holds because the session's dispatcher interface is registered with this class at the
// end of the file.
DrwEvtDispatcher* Impl(IDrwEvtDispatcher* d) { return static_cast<DrwEvtDispatcher*>(d); }

}  // namespace

IDrwEvtDispatcher* QueryDispatcher() {
	HostContext* runtime = HostContext::Current();
	ISession* session = runtime ? runtime->Session() : nullptr;
	return session ? static_cast<IDrwEvtDispatcher*>(session->QueryInterface(IID_IDRWEVTDISPATCHER)) : nullptr;
}

void RegisterHandlers() {
	InterfacePtr<IDrwEvtDispatcher> dispatcher(QueryDispatcher());
	if (!dispatcher || Impl(dispatcher)->handed) return;
	// Set before any handler runs, so a call from within a handler's Register returns at the check
	// above.
	Impl(dispatcher)->handed = true;
	InterfacePtr<IK2ServiceRegistry> registry(HostContext::Current()->Session(), IID_IK2SERVICEREGISTRY);
	if (!registry) return;
	for (int32 i = 0; i < registry->GetServiceProviderCount(kDrawEventService); ++i) {
		InterfacePtr<IPMUnknown> provider(registry->QueryNthServiceProvider(kDrawEventService, i));
		InterfacePtr<IDrwEvtHandler> handler(provider, IID_IDRWEVTHANDLER);
		if (!handler) continue;
		handler->Register(dispatcher);
		// Kept so that UnRegisterHandlers reaches the same objects later.
		Impl(dispatcher)->registered.push_back(handler);
	}
}

void UnRegisterHandlers() {
	InterfacePtr<IDrwEvtDispatcher> dispatcher(QueryDispatcher());
	if (!dispatcher) return;
	auto handlers = std::move(Impl(dispatcher)->registered);
	Impl(dispatcher)->registered.clear();
	for (auto& handler : handlers) handler->UnRegister(dispatcher);
	handlers.clear();
	// Drops the entries that handlers left behind. The handed flag stays set, so RegisterHandlers
	// does nothing more in this session.
	Impl(dispatcher)->ReleaseAll();
}

}  // namespace host::drawing

REGISTER_PMINTERFACE(host::drawing::DrwEvtDispatcher, kDrwEvtDispatcherImpl);

static const host::HostResourceRegistrar gDispatcherClasses({}, {AddInDef{kSessionBoss, {{IID_IDRWEVTDISPATCHER, kDrwEvtDispatcherImpl}}}});
