#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ICommand.h"
#include "IDocument.h"
#include "ISession.h"
#include "PlugInRegistration.h"
#include "PlugInResources.h"
#include "core/ObjectModel.h"

namespace host {

class DataBase;
class DocumentManager;
class HostRuntime;

struct HostOptions {
	// Paths of the plug-in modules to load, in order.
	std::vector<std::string> plugins;
	// The folder the log-folder utility names. Unset: the user's state folder. Empty: no folder at all.
	std::optional<std::string> logFolder;
	// Implementations and classes of the calling program (a test's fakes), loaded like a plug-in.
	std::vector<ImplementationFactory> extraFactories;
	std::vector<PlugInResources> extraResources;
};

// Areas of the host that keep state per session or per document hook in here.
class RuntimeListener {
public:
	virtual ~RuntimeListener() = default;
	virtual void AfterStart(HostRuntime&) {}
	virtual void DocumentAdded(IDocument*) {}
	virtual void DocumentRemoving(IDocument*) {}
	virtual void FrontDocumentChanged(IDocument*) {}
	virtual void BeforeQuit(HostRuntime&) {}
};

using RuntimeListenerFactory = std::function<std::unique_ptr<RuntimeListener>(HostRuntime&)>;

// Registers, at load time of the SDK runtime, a listener that every host makes when it starts.
struct RuntimeListenerRegistrar {
	RuntimeListenerRegistrar(int order, RuntimeListenerFactory factory);
};

// Classes and add-ins of the host's own areas, declared at load time of the SDK runtime.
struct HostResourceRegistrar {
	HostResourceRegistrar(std::vector<ClassDef> classes, std::vector<AddInDef> addIns = {},
						  std::vector<StringDef> strings = {});
};

struct ProcessedCommand {
	ClassID commandClass;
	ErrorCode result;
};

// The running host: one per process at a time.
class HostRuntime {
public:
	explicit HostRuntime(HostOptions options);
	HostRuntime(const HostRuntime&) = delete;
	HostRuntime& operator=(const HostRuntime&) = delete;
	~HostRuntime();

	static HostRuntime* Current();

	// Loads the plug-ins, builds the classes, makes the session and starts the services. On failure the message
	// names what went wrong and the host is left unstarted.
	bool Start(std::string* error);
	// Stops the services, closes every document and drops the session. Safe to call twice.
	void Quit();
	bool IsRunning() const { return fRunning; }

	ClassRegistry& Registry() { return fRegistry; }
	ISession* Session() const { return fSession; }
	DocumentManager& Documents() { return *fDocuments; }
	const HostOptions& Options() const { return fOptions; }

	// Plug-in texts.
	const std::string* LookupString(const std::string& key) const;
	const std::string* ErrorStringKey(ErrorCode code) const;
	const std::vector<std::string>& LoadedModules() const { return fModuleNames; }
	// The resource definitions of the host's areas, the loaded plug-ins and the calling program, in load order.
	const std::vector<const PlugInResources*>& Resources() const { return fResources; }

	// The document-views utility counts what it was asked to draw again.
	void CountRedraw(const IDataBase* document);
	int32 RedrawCount(const IDataBase* document) const;
	int32 TotalRedraws() const { return fTotalRedraws; }

	// Processed commands, and failures a test asks for.
	void RecordCommand(const ClassID& cls, ErrorCode result);
	const std::vector<ProcessedCommand>& ProcessedCommands() const { return fCommands; }
	void ClearProcessedCommands() { fCommands.clear(); }
	void InjectCommandFailure(const ClassID& cls, ErrorCode error, int32 times = 1);
	bool TakeInjectedFailure(const ClassID& cls, ErrorCode* error);

	std::optional<std::string> LogFolder() const;

	template <class T>
	T* FindListener() const {
		for (const auto& l : fListeners)
			if (auto* t = dynamic_cast<T*>(l.get())) return t;
		return nullptr;
	}
	void ForEachListener(const std::function<void(RuntimeListener&)>& f) const;

	// Live objects counted when Quit finished; what a clean session leaves is 0.
	int32 ObjectsLeftAtQuit() const { return fObjectsLeftAtQuit; }

private:
	bool LoadModules(std::string* error);
	void StartServices();
	void StopServices();

	HostOptions fOptions;
	ClassRegistry fRegistry;
	bool fRunning = false;
	std::vector<void*> fModules;
	std::vector<std::string> fModuleNames;
	std::vector<const PlugInResources*> fResources;
	std::map<std::string, std::string> fStrings;
	std::map<ErrorCode, std::string> fErrorStrings;
	ISession* fSession = nullptr;  // counted
	std::unique_ptr<DataBase> fSessionDB;
	std::unique_ptr<DocumentManager> fDocuments;
	std::vector<std::unique_ptr<RuntimeListener>> fListeners;
	std::vector<IPMUnknown*> fStartedServices;  // counted
	std::map<const IDataBase*, int32> fRedraws;
	int32 fTotalRedraws = 0;
	std::vector<ProcessedCommand> fCommands;
	std::map<ClassID, std::pair<ErrorCode, int32>> fInjectedFailures;
	int32 fObjectsLeftAtQuit = 0;
};

}  // namespace host
