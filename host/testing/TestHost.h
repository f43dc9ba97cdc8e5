#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "IDocument.h"
#include "ISession.h"
#include "PlugInRegistration.h"
#include "PlugInResources.h"
#include "TestProbe.h"
#include "UIDRef.h"
#include "runtime/HostRuntime.h"

namespace testkit {

struct TestHostOptions {
	bool loadModelPlugin = true;
	bool loadUIPlugin = true;
	// Unset: a fresh temporary folder for the log. Empty: the host names no log folder at all.
	std::optional<std::string> logFolder;
	// Fakes of the calling program; the implementations it registers are always offered to the host.
	std::vector<PlugInResources> resources;
};

// A host with both plug-ins, as a test or a session drives it.
class TestHost {
public:
	explicit TestHost(TestHostOptions options = {});
	TestHost(const TestHost&) = delete;
	TestHost& operator=(const TestHost&) = delete;
	~TestHost();

	// The folder the plug-in modules were built into (overridden by the environment's NUMO_PLUGIN_DIR).
	static std::string PluginDir();

	bool Start(std::string* error = nullptr);
	void Quit();
	// Live objects left behind once the host has quit; a clean run leaves none. A host that goes away leaving
	// objects alive when no one asked this reports them.
	int32 ObjectsLeft() const;
	// How such a host reports them: by default on the standard error, ending the program; the kit's GoogleTest part
	// fails the running test instead.
	// Answers the report it replaces.
	using LeakReport = void (*)(int32 objectsLeft);
	static LeakReport SetLeakReport(LeakReport report);

	host::HostRuntime& Runtime() { return *fRuntime; }
	ISession* Session() const;

	// Documents.
	UIDRef NewDocument(const std::string& name = "");
	bool CloseDocument(const UIDRef& document);
	IDocument* FrontDocument() const;
	void BringToFront(const UIDRef& document);

	// Runs f as one call into the host: lazy notifications and scheduled commands follow when it returns.
	void AsOneEntry(const std::function<void()>& f);

	// What the host was asked to do.
	int32 Redraws(const UIDRef& document) const;
	int32 TotalRedraws() const;
	int32 CountCommands(const ClassID& commandClass) const;
	// The last commands processed (TestProbe::kKeptCommands of them at least), not all of a long run.
	const std::vector<ProcessedCommand>& Commands() const;
	void ClearCommands();
	void FailNextCommand(const ClassID& commandClass, ErrorCode error = kFailure, int32 times = 1);

	// The plug-in's diagnostic log.
	std::string LogFolder() const { return fLogFolder; }
	std::vector<std::string> LogLines() const;
	void ClearLog();

private:
	std::unique_ptr<host::HostRuntime> fRuntime;
	TestProbe fProbe;  // installed while the host runs
	std::string fLogFolder;
	bool fOwnsLogFolder = false;
	mutable bool fLeftObjectsAsked = false;
};

}  // namespace testkit
