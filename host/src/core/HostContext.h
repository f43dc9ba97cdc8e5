#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ISession.h"
#include "PlugInRegistration.h"
#include "PlugInResources.h"
#include "core/ObjectModel.h"
#include "core/RuntimeListener.h"

namespace host {

struct HostOptions {
	// Paths of the plug-in modules to load, in order.
	std::vector<std::string> plugins;
	// The folder the log-folder utility names. Unset: the user's state folder. Empty: no folder at all.
	std::optional<std::string> logFolder;
	// Implementations and classes of the calling program (a test's fakes), loaded like a plug-in.
	std::vector<ImplementationFactory> extraFactories;
	std::vector<PlugInResources> extraResources;
};

// What every area of the running host may ask of it: the classes and texts of the loaded modules, the areas'
// listeners and the session. The runtime builds on it and starts and quits the host; one is current at a time.
class HostContext {
public:
	HostContext(const HostContext&) = delete;
	HostContext& operator=(const HostContext&) = delete;
	virtual ~HostContext();

	// The host that is starting or running in this process; nil when none is.
	static HostContext* Current();

	bool IsRunning() const { return fRunning; }
	ClassRegistry& Registry() { return fRegistry; }
	ISession* Session() const { return fSession; }
	const HostOptions& Options() const { return fOptions; }

	// Plug-in texts.
	const std::string* LookupString(const std::string& key) const;
	const std::string* ErrorStringKey(ErrorCode code) const;
	const std::vector<std::string>& LoadedModules() const { return fModuleNames; }
	// The resource definitions of the host's areas, the loaded plug-ins and the calling program, in load order.
	const std::vector<const PlugInResources*>& Resources() const { return fResources; }

	std::optional<std::string> LogFolder() const;

	template <class T>
	T* FindListener() const {
		for (const auto& l : fListeners)
			if (auto* t = dynamic_cast<T*>(l.get())) return t;
		return nullptr;
	}
	void ForEachListener(const std::function<void(RuntimeListener&)>& f) const;
	// The listener of the current host; nil when no host is current.
	template <class T>
	static T* CurrentListener() {
		HostContext* host = Current();
		return host ? host->FindListener<T>() : nullptr;
	}

protected:
	explicit HostContext(HostOptions options);

	// Becomes the current host; false with a message when another one is.
	bool MakeCurrent(std::string* error);
	void DropCurrent();
	// Loads the host's areas, the plug-ins and the calling program's classes; fails with a message naming what
	// went wrong.
	bool LoadModules(std::string* error);
	void UnloadModules();
	void MakeListeners();
	void DropListeners() { fListeners.clear(); }
	void SetSession(ISession* session) { fSession = session; }
	void SetRunning(bool running) { fRunning = running; }

private:
	HostOptions fOptions;
	ClassRegistry fRegistry;
	bool fRunning = false;
	std::vector<void*> fModules;
	std::vector<std::string> fModuleNames;
	std::vector<const PlugInResources*> fResources;
	std::map<std::string, std::string> fStrings;
	std::map<ErrorCode, std::string> fErrorStrings;
	ISession* fSession = nullptr;  // the runtime's reference
	std::vector<std::unique_ptr<RuntimeListener>> fListeners;
};

}  // namespace host
