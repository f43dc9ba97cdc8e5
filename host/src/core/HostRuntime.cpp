/*
 * Takes a host through its whole life. Start claims the current slot, loads the modules, creates
 * the session and documents, then makes the listeners and starts the services; Quit undoes this
 * with services first and modules last. Registrars fill the static lists of listeners and
 * resources beforehand, and Start reads them. The same object also counts redraws, records
 * commands and hands out requested failures.
 */
#include "core/HostRuntime.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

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

namespace {

HostRuntime* gCurrent = nullptr;

struct ListenerEntry {
	int order;
	RuntimeListenerFactory factory;
};

std::vector<ListenerEntry>& ListenerFactories() {
	// A local static exists as soon as a registrar asks for it, whatever order the source files
	// are initialised in.
	static std::vector<ListenerEntry> factories;
	return factories;
}

PlugInResources& BuiltInResources() {
	static PlugInResources resources{PluginID(0x9000), "host", {}, {}, {}, {}, {}, {}};
	return resources;
}

}  // namespace

RuntimeListenerRegistrar::RuntimeListenerRegistrar(int order, RuntimeListenerFactory factory) {
	ListenerFactories().push_back({order, std::move(factory)});
}

HostResourceRegistrar::HostResourceRegistrar(std::vector<ClassDef> classes, std::vector<AddInDef> addIns,
											 std::vector<StringDef> strings) {
	PlugInResources& r = BuiltInResources();
	r.classes.insert(r.classes.end(), classes.begin(), classes.end());
	r.addIns.insert(r.addIns.end(), addIns.begin(), addIns.end());
	r.strings.insert(r.strings.end(), strings.begin(), strings.end());
}

HostRuntime::HostRuntime(HostOptions options) : fOptions(std::move(options)) {}

HostRuntime::~HostRuntime() {
	// Does nothing when the host has already quit or never ran.
	Quit();
	if (gCurrent == this) gCurrent = nullptr;
}

HostRuntime* HostRuntime::Current() { return gCurrent; }

bool HostRuntime::LoadModules(std::string* error) {
	if (!fRegistry.AddFactories(::hostsdk::ModuleFactories(), "the host", error)) return false;
	fRegistry.AddResources(BuiltInResources());
	std::vector<const PlugInResources*> resources{&BuiltInResources()};

	for (const std::string& path : fOptions.plugins) {
		// Modules are never unmapped: objects, thread-local data and late destructors of a plug-in may outlive its
		// host, and the sanitizers' leak scan reads them at exit.
		void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
		if (!module) {
			const char* why = dlerror();
			*error = "cannot load plug-in " + path + ": " + (why ? why : "unknown error");
			return false;
		}
		fModules.push_back(module);
		using Entry = const PlugInDescriptor* (*)();
		auto entry = reinterpret_cast<Entry>(dlsym(module, HOST_PLUGIN_ENTRY_NAME));
		if (!entry) {
			*error = "plug-in " + path + " has no entry point " HOST_PLUGIN_ENTRY_NAME;
			return false;
		}
		const PlugInDescriptor* descriptor = entry();
		if (!descriptor || descriptor->abiVersion != kPlugInABIVersion || !descriptor->factories ||
			!descriptor->resources) {
			*error = "plug-in " + path + " was built for another version of the host";
			return false;
		}
		// A plug-in without a name of its own is known by its path in messages and in the module
		// list.
		std::string name = descriptor->resources->name.empty() ? path : descriptor->resources->name;
		if (!fRegistry.AddFactories(*descriptor->factories, name, error)) return false;
		fRegistry.AddResources(*descriptor->resources);
		resources.push_back(descriptor->resources);
		fModuleNames.push_back(name);
	}
	if (!fOptions.extraFactories.empty() &&
		!fRegistry.AddFactories(fOptions.extraFactories, "the calling program", error))
		return false;
	for (const PlugInResources& r : fOptions.extraResources) {
		fRegistry.AddResources(r);
		resources.push_back(&r);
	}
	// Comes after the last AddResources, so classes and add-ins may refer to modules loaded later
	// than their own.
	if (!fRegistry.Resolve(error)) return false;

	// Set only once everything has resolved; a failed load leaves the resource list and the texts
	// unfilled.
	fResources = resources;
	for (const PlugInResources* r : resources) {
		// Later modules win when a key repeats, so the calling program can replace texts of the
		// host and the plug-ins.
		for (const StringDef& s : r->strings) fStrings[s.key] = s.text;
		for (const ErrorStringDef& e : r->errorStrings) fErrorStrings[e.code] = e.key;
	}
	return true;
}

bool HostRuntime::Start(std::string* error) {
	std::string ignored;
	// Callers may pass null; the steps below can then write their message without testing.
	if (!error) error = &ignored;
	// A second Start on a running host succeeds without making listeners or services again.
	if (fRunning) return true;
	if (gCurrent && gCurrent != this) {
		*error = "another host is running in this process";
		return false;
	}
	// Claimed before loading, so code that asks for the current host during the load finds this
	// one.
	gCurrent = this;
	if (!LoadModules(error)) {
		gCurrent = nullptr;
		return false;
	}

	// Made before the session, which is handed this database in Initialize.
	fSessionDB = std::make_unique<DataBase>("session", kSessionDataBaseRootBoss);
	auto* session = static_cast<ISession*>(CreateObject(kSessionBoss, IID_ISESSION));
	if (!session) {
		*error = "the host's session class is missing";
		gCurrent = nullptr;
		return false;
	}
	// The runtime keeps the reference from CreateObject until Quit releases it.
	fSession = session;
	// The cast is unchecked: the session class must implement ISession with SessionImpl.
	static_cast<SessionImpl*>(session)->Initialize(fSessionDB.get());
	fDocuments = std::make_unique<DocumentManager>(*this);
	fRunning = true;

	std::vector<ListenerEntry> factories = ListenerFactories();
	// Sorts a copy, and equal orders keep their registration order: 88, 10, 88 becomes 10, then
	// the first 88, then the second.
	std::stable_sort(factories.begin(), factories.end(),
					 [](const ListenerEntry& a, const ListenerEntry& b) { return a.order < b.order; });
	// All listeners exist before the first AfterStart, so one may look for another there.
	for (const ListenerEntry& f : factories) fListeners.push_back(f.factory(*this));
	{
		// Holds back scheduled commands and lazy notifications until every listener and service
		// has started.
		EntryScope entry;
		for (auto& l : fListeners) l->AfterStart(*this);
		StartServices();
	}
	return true;
}

void HostRuntime::StartServices() {
	InterfacePtr<IK2ServiceRegistry> registry(fSession, IID_IK2SERVICEREGISTRY);
	if (!registry) return;
	int32 count = registry->GetServiceProviderCount(kStartupShutdownService);
	for (int32 i = 0; i < count; ++i) {
		InterfacePtr<IK2ServiceProvider> provider(
			static_cast<IK2ServiceProvider*>(registry->QueryNthServiceProvider(kStartupShutdownService, i)));
		InterfacePtr<IStartupShutdownService> service(provider, IID_ISTARTUPSHUTDOWN);
		// A provider without the startup interface is passed over, so the list of started services
		// can be shorter than the count.
		if (!service) continue;
		service->Startup();
		// Passes the reference to the list; StopServices releases it. A service enters only after
		// its Startup has returned.
		fStartedServices.push_back(service.forget());
	}
}

void HostRuntime::StopServices() {
	// The last service started is the first stopped, so a service can still rely on those started
	// before it.
	for (auto it = fStartedServices.rbegin(); it != fStartedServices.rend(); ++it) {
		static_cast<IStartupShutdownService*>(*it)->Shutdown();
		(*it)->Release();
	}
	fStartedServices.clear();
}

void HostRuntime::Quit() {
	if (!fRunning) return;
	{
		// When this scope closes, work queued by the shutdown is flushed while listeners,
		// documents and session still exist.
		EntryScope entry;
		StopServices();
		fDocuments->CloseAll();
		for (auto& l : fListeners) l->BeforeQuit(*this);
	}
	fListeners.clear();
	fDocuments.reset();
	if (fSession) {
		// Teardown comes before the release because others may still hold references to the
		// session.
		static_cast<SessionImpl*>(fSession)->Teardown();
		fSession->Release();
		fSession = nullptr;
	}
	// Drops what was queued after the flush above and releases its commands while the session
	// database still exists.
	notifications::Reset();
	Journal::Reset();
	fSessionDB.reset();
	fRunning = false;
	// Taken after the host has let go of its own objects, so what it counts is what others still
	// hold.
	fObjectsLeftAtQuit = LiveObjectCount();
	for (void* module : fModules) dlclose(module);
	fModules.clear();
	if (gCurrent == this) gCurrent = nullptr;
}

const std::string* HostRuntime::LookupString(const std::string& key) const {
	auto it = fStrings.find(key);
	return it == fStrings.end() ? nullptr : &it->second;
}

const std::string* HostRuntime::ErrorStringKey(ErrorCode code) const {
	auto it = fErrorStrings.find(code);
	return it == fErrorStrings.end() ? nullptr : &it->second;
}

void HostRuntime::CountRedraw(const IDataBase* document) {
	// The address serves only as a key and is not followed; a first redraw starts from 0.
	++fRedraws[document];
	++fTotalRedraws;
}

int32 HostRuntime::RedrawCount(const IDataBase* document) const {
	auto it = fRedraws.find(document);
	return it == fRedraws.end() ? 0 : it->second;
}

void HostRuntime::RecordCommand(const ClassID& cls, ErrorCode result) { fCommands.push_back({cls, result}); }

void HostRuntime::InjectCommandFailure(const ClassID& cls, ErrorCode error, int32 times) {
	// Replaces an earlier request for the same class instead of adding to its count.
	fInjectedFailures[cls] = {error, times};
}

bool HostRuntime::TakeInjectedFailure(const ClassID& cls, ErrorCode* error) {
	auto it = fInjectedFailures.find(cls);
	if (it == fInjectedFailures.end()) return false;
	*error = it->second.first;
	// A request for 2 failures leaves 1 after the first call, is erased by the second, and the
	// third returns false.
	if (--it->second.second <= 0) fInjectedFailures.erase(it);
	return true;
}

std::optional<std::string> HostRuntime::LogFolder() const {
	if (fOptions.logFolder) {
		// An empty option means no folder, while an unset one goes on to the environment.
		if (fOptions.logFolder->empty()) return std::nullopt;
		return fOptions.logFolder;
	}
	// The user's state folder, made when missing.
	std::filesystem::path folder;
	if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state)
		folder = state;
	else if (const char* home = std::getenv("HOME"); home && *home)
		folder = std::filesystem::path(home) / ".local" / "state";
	else
		return std::nullopt;
	folder /= "numora";
	std::error_code ec;
	// An existing folder is no error, and with the error code given a failure is reported here
	// instead of thrown.
	std::filesystem::create_directories(folder, ec);
	if (ec) return std::nullopt;
	return folder.string();
}

void HostRuntime::ForEachListener(const std::function<void(RuntimeListener&)>& f) const {
	for (const auto& l : fListeners) f(*l);
}

}  // namespace host

ISession* GetExecutionContextSession() {
	host::HostRuntime* runtime = host::HostRuntime::Current();
	// Null before Start has created the session and again after Quit.
	return runtime ? runtime->Session() : nullptr;
}
