/*
 * Wraps a host runtime for tests and sessions. The constructor gathers plug-ins, resources and a
 * log folder into the runtime's options; Start then installs a probe and starts the runtime.
 * Document calls go on to the runtime, while counts of commands and redraws, and forced failures,
 * come from the probe. Destruction quits, reports objects left alive unless someone has asked for
 * their number, and deletes the log folder if it was made here.
 */
#include "TestHost.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "core/HostEntry.h"
#include "documents/DocumentManager.h"

namespace testkit {

namespace {

void ReportLeakAndEnd(int32 objectsLeft) {
	std::fprintf(stderr, "the host went away leaving %d objects alive\n", objectsLeft);
	std::abort();
}

TestHost::LeakReport gLeakReport = ReportLeakAndEnd;

std::string MakeTempFolder() {
	// mkdtemp replaces the six X in place, so it needs a writable string; on failure the result is
	// empty.
	std::string pattern = (std::filesystem::temp_directory_path() / "numo-test-XXXXXX").string();
	char* made = mkdtemp(pattern.data());
	return made ? std::string(made) : std::string();
}

}  // namespace

std::string TestHost::PluginDir() {
	if (const char* dir = std::getenv("NUMO_PLUGIN_DIR"); dir && *dir) return dir;
	return NUMO_DEFAULT_PLUGIN_DIR;
}

TestHost::TestHost(TestHostOptions options) {
	host::HostOptions hostOptions;
	if (options.loadModelPlugin) hostOptions.plugins.push_back(PluginDir() + "/NumoModel.so");
	if (options.loadUIPlugin) hostOptions.plugins.push_back(PluginDir() + "/NumoUI.so");
	if (options.logFolder) {
		fLogFolder = *options.logFolder;
	} else {
		fLogFolder = MakeTempFolder();
		fOwnsLogFolder = !fLogFolder.empty();
	}
	hostOptions.logFolder = fLogFolder;
	hostOptions.extraFactories = ::hostsdk::ModuleFactories();
	hostOptions.extraResources = std::move(options.resources);
	fRuntime = std::make_unique<host::HostRuntime>(std::move(hostOptions));
}

TestHost::LeakReport TestHost::SetLeakReport(LeakReport report) {
	// A null report restores the default, so there is always one to call.
	return std::exchange(gLeakReport, report ? report : ReportLeakAndEnd);
}

TestHost::~TestHost() {
	Quit();
	// The count is read after Quit and before the runtime that holds it is destroyed.
	if (const int32 left = fRuntime->ObjectsLeftAtQuit(); left != 0 && !fLeftObjectsAsked) gLeakReport(left);
	fRuntime.reset();
	if (fOwnsLogFolder) {
		std::error_code ec;
		std::filesystem::remove_all(fLogFolder, ec);
	}
}

bool TestHost::Start(std::string* error) {
	// Installed first, so that the probe is already in place for whatever happens during the
	// start.
	host::HostProbe::Install(&fProbe);
	return fRuntime->Start(error);
}

void TestHost::Quit() {
	fRuntime->Quit();
	// Removed only when it is this host's own, so a probe installed since by another host stays.
	if (host::HostProbe::Installed() == &fProbe) host::HostProbe::Install(nullptr);
}

int32 TestHost::ObjectsLeft() const {
	// Asking hands the judgement to the caller and silences the report in the destructor.
	fLeftObjectsAsked = true;
	return fRuntime->ObjectsLeftAtQuit();
}

ISession* TestHost::Session() const { return fRuntime->Session(); }

UIDRef TestHost::NewDocument(const std::string& name) { return fRuntime->Documents().New(name); }

bool TestHost::CloseDocument(const UIDRef& document) { return fRuntime->Documents().Close(document); }

IDocument* TestHost::FrontDocument() const { return fRuntime->Documents().Front(); }

void TestHost::BringToFront(const UIDRef& document) {
	fRuntime->Documents().SetFront(fRuntime->Documents().Find(document.GetDataBase()));
}

void TestHost::AsOneEntry(const std::function<void()>& f) {
	// The scope must outlive the call to f, since the deferred work follows when it closes.
	host::EntryScope entry;
	f();
}

int32 TestHost::Redraws(const UIDRef& document) const { return fProbe.Redraws(document.GetDataBase()); }

int32 TestHost::TotalRedraws() const { return fProbe.TotalRedraws(); }

int32 TestHost::CountCommands(const ClassID& commandClass) const { return fProbe.CountCommands(commandClass); }

const std::vector<ProcessedCommand>& TestHost::Commands() const { return fProbe.Commands(); }

void TestHost::ClearCommands() { fProbe.ClearCommands(); }

void TestHost::FailNextCommand(const ClassID& commandClass, ErrorCode error, int32 times) {
	fProbe.FailCommand(commandClass, error, times);
}

std::vector<std::string> TestHost::LogLines() const {
	std::vector<std::string> lines;
	if (fLogFolder.empty()) return lines;
	std::ifstream in(fLogFolder + "/quaylabs.log", std::ios::binary);
	std::string line;
	while (std::getline(in, line)) lines.push_back(line);
	return lines;
}

void TestHost::ClearLog() {
	if (fLogFolder.empty()) return;
	std::error_code ec;
	std::filesystem::remove(fLogFolder + "/quaylabs.log", ec);
}

}  // namespace testkit
