/*
 * Starts the host in layers and takes them down again. Start loads the modules, makes the session
 * on its database, then the documents, the listeners and last the startup services. Quit stops the
 * services first, closes the documents, then drops the listeners, the session and the database
 * before the modules are unloaded. The running flag guards both, so a second Start or Quit changes
 * nothing.
 */
#include "runtime/HostRuntime.h"

#include "CreateObject.h"
#include "IK2ServiceProvider.h"
#include "IK2ServiceRegistry.h"
#include "IStartupShutdownService.h"
#include "InterfacePtr.h"
#include "core/HostEntry.h"
#include "core/Journal.h"
#include "db/DataBase.h"
#include "documents/DocumentManager.h"
#include "session/SessionImpl.h"

namespace host {

HostRuntime::HostRuntime(HostOptions options) : HostContext(std::move(options)) {}

HostRuntime::~HostRuntime() { Quit(); }

bool HostRuntime::Start(std::string* error) {
	std::string ignored;
	// A caller that passes no string gets a local one, so the steps below can write a message
	// unchecked.
	if (!error) error = &ignored;
	if (IsRunning()) return true;
	if (!MakeCurrent(error)) return false;
	if (!LoadModules(error)) {
		DropCurrent();
		return false;
	}

	fSessionDB = std::make_unique<DataBase>("session", kSessionDataBaseRootBoss);
	auto* session = static_cast<ISession*>(CreateObject(kSessionBoss, IID_ISESSION));
	if (!session) {
		*error = "the host's session class is missing";
		DropCurrent();
		return false;
	}
	SetSession(session);
	static_cast<SessionImpl*>(session)->Initialize(fSessionDB.get());
	fDocuments = std::make_unique<DocumentManager>(*this);
	SetRunning(true);

	MakeListeners();
	{
		EntryScope entry;
		ForEachListener([this](RuntimeListener& l) { l.AfterStart(*this); });
		StartServices();
	}
	return true;
}

void HostRuntime::StartServices() {
	InterfacePtr<IK2ServiceRegistry> registry(Session(), IID_IK2SERVICEREGISTRY);
	if (!registry) return;
	int32 count = registry->GetServiceProviderCount(kStartupShutdownService);
	for (int32 i = 0; i < count; ++i) {
		InterfacePtr<IK2ServiceProvider> provider(
			static_cast<IK2ServiceProvider*>(registry->QueryNthServiceProvider(kStartupShutdownService, i)));
		// A provider without this interface is skipped; the reference to a started service is kept
		// for StopServices to release.
		InterfacePtr<IStartupShutdownService> service(provider, IID_ISTARTUPSHUTDOWN);
		if (!service) continue;
		service->Startup();
		fStartedServices.push_back(service.forget());
	}
}

void HostRuntime::StopServices() {
	// In reverse order, so that a service stops before those that were started ahead of it.
	for (auto it = fStartedServices.rbegin(); it != fStartedServices.rend(); ++it) {
		static_cast<IStartupShutdownService*>(*it)->Shutdown();
		(*it)->Release();
	}
	fStartedServices.clear();
}

void HostRuntime::Quit() {
	if (!IsRunning()) return;
	{
		EntryScope entry;
		StopServices();
		fDocuments->CloseAll();
		ForEachListener([this](RuntimeListener& l) { l.BeforeQuit(*this); });
	}
	DropListeners();
	fDocuments.reset();
	if (ISession* session = Session()) {
		static_cast<SessionImpl*>(session)->Teardown();
		session->Release();
		SetSession(nullptr);
	}
	notifications::Reset();
	Journal::Reset();
	fSessionDB.reset();
	SetRunning(false);
	// Counted once the session, the documents and the database are gone, but before the modules
	// are unloaded.
	fObjectsLeftAtQuit = LiveObjectCount();
	UnloadModules();
	DropCurrent();
}

}  // namespace host
