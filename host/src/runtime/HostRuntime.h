#pragma once

#include <memory>
#include <string>
#include <vector>

#include "IPMUnknown.h"
#include "core/HostContext.h"

namespace host {

class DataBase;
class DocumentManager;

// The running host: it loads the modules, makes the session and its database and the documents, starts the
// areas' listeners and the services, and takes it all down again when it quits. One per process at a time.
class HostRuntime final : public HostContext {
public:
	explicit HostRuntime(HostOptions options);
	~HostRuntime() override;

	// Loads the plug-ins, builds the classes, makes the session and starts the services. On failure the message
	// names what went wrong and the host is left unstarted.
	bool Start(std::string* error);
	// Stops the services, closes every document and drops the session. Safe to call twice.
	void Quit();

	DocumentManager& Documents() { return *fDocuments; }

	// Live objects counted when Quit finished; what a clean session leaves is 0.
	int32 ObjectsLeftAtQuit() const { return fObjectsLeftAtQuit; }

private:
	void StartServices();
	void StopServices();

	std::unique_ptr<DataBase> fSessionDB;
	std::unique_ptr<DocumentManager> fDocuments;
	std::vector<IPMUnknown*> fStartedServices;  // counted
	int32 fObjectsLeftAtQuit = 0;
};

}  // namespace host
