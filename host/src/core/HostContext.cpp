/*
 * Holds what a running host knows: its registry of classes, the texts of its modules, its
 * listeners and the pointer to the one current host. LoadModules gathers factories and resources
 * from the host, then the plug-ins, then the calling program, and resolves the registry once all
 * are in. Lookups read the maps filled at the end of that load. The protected steps are meant to
 * be called in order by a derived class, which also supplies the session.
 */
#include "core/HostContext.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>

#include "core/HostResourceRegistrar.h"

namespace host {

namespace {
HostContext* gCurrent = nullptr;
}  // namespace

HostContext::HostContext(HostOptions options) : fOptions(std::move(options)) {}

HostContext::~HostContext() { DropCurrent(); }

HostContext* HostContext::Current() { return gCurrent; }

bool HostContext::MakeCurrent(std::string* error) {
	// Asking again for the host that is already current succeeds.
	if (gCurrent && gCurrent != this) {
		*error = "another host is running in this process";
		return false;
	}
	gCurrent = this;
	return true;
}

void HostContext::DropCurrent() {
	// A host that never became current must not clear another one's place.
	if (gCurrent == this) gCurrent = nullptr;
}

bool HostContext::LoadModules(std::string* error) {
	if (!fRegistry.AddFactories(::hostsdk::ModuleFactories(), "the host", error)) return false;
	fRegistry.AddResources(HostResources());
	std::vector<const PlugInResources*> resources{&HostResources()};

	for (const std::string& path : fOptions.plugins) {
		// Modules are never unmapped: objects, thread-local data and late destructors of a plug-in may outlive its
		// host, and the sanitizers' leak scan reads them at exit.
		void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
		if (!module) {
			// Read at once, since a later dl call would replace the message.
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
		// The order of the tests matters: the version is checked before the two pointers are read.
		if (!descriptor || descriptor->abiVersion != kPlugInABIVersion || !descriptor->factories ||
			!descriptor->resources) {
			*error = "plug-in " + path + " was built for another version of the host";
			return false;
		}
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
		// Points into fOptions, whose list must therefore stay unchanged while fResources is in
		// use.
		resources.push_back(&r);
	}
	// Resolving waits for every module, so the registry has all classes and add-ins before it ties
	// them together.
	if (!fRegistry.Resolve(error)) return false;

	fResources = resources;
	for (const PlugInResources* r : resources) {
		// Assignment lets a later module replace an earlier text: if the host and a plug-in both
		// define a key, the plug-in's text remains.
		for (const StringDef& s : r->strings) fStrings[s.key] = s.text;
		for (const ErrorStringDef& e : r->errorStrings) fErrorStrings[e.code] = e.key;
	}
	return true;
}

void HostContext::UnloadModules() {
	// Because of RTLD_NODELETE this gives back the handle but leaves the code mapped.
	for (void* module : fModules) dlclose(module);
	fModules.clear();
}

void HostContext::MakeListeners() {
	for (const RuntimeListenerFactory& make : RuntimeListenerFactories()) fListeners.push_back(make(*this));
}

const std::string* HostContext::LookupString(const std::string& key) const {
	auto it = fStrings.find(key);
	// Null means an unknown key; a known key with an empty text still gives a pointer.
	return it == fStrings.end() ? nullptr : &it->second;
}

const std::string* HostContext::ErrorStringKey(ErrorCode code) const {
	auto it = fErrorStrings.find(code);
	return it == fErrorStrings.end() ? nullptr : &it->second;
}

std::optional<std::string> HostContext::LogFolder() const {
	if (fOptions.logFolder) {
		// A folder set in the options is returned as it is and not created here.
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
	// With XDG_STATE_HOME unset and HOME at /home/u, the result is /home/u/.local/state/numora.
	folder /= "numora";
	std::error_code ec;
	std::filesystem::create_directories(folder, ec);
	if (ec) return std::nullopt;
	return folder.string();
}

void HostContext::ForEachListener(const std::function<void(RuntimeListener&)>& f) const {
	// The callback must not add or drop listeners, which would upset this loop.
	for (const auto& l : fListeners) f(*l);
}

}  // namespace host

ISession* GetExecutionContextSession() {
	host::HostContext* host = host::HostContext::Current();
	return host ? host->Session() : nullptr;
}
