// Runs any text as a session on a host of its own, in a folder that holds the example documents: it is refused
// line by line or runs, and the host it ran on quits leaving no object alive.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "Session.h"
#include "TestHost.h"

namespace {

void Check(bool condition) {
	if (!condition) __builtin_trap();
}

// The folder the sessions' relative files are in; removed when the fuzzer ends. It is kept past the program's
// static objects, which go before the handlers of atexit that were registered while they were made.
const std::string& Folder() {
	static const std::string* folder = [] {
		std::string pattern = (std::filesystem::temp_directory_path() / "numo-session-fuzz-XXXXXX").string();
		if (!mkdtemp(pattern.data())) std::abort();
		std::atexit([] {
			std::error_code ec;
			std::filesystem::remove_all(Folder(), ec);
		});
		return new std::string(pattern);
	}();
	return *folder;
}

// The example documents, as each session finds them: a session before may have saved over them.
void PutExamples() {
	std::error_code ec;
	for (const auto& entry : std::filesystem::directory_iterator(NUMO_EXAMPLES_DIR, ec))
		if (entry.path().extension() == ".numo")
			std::filesystem::copy_file(entry.path(), Folder() + "/" + entry.path().filename().string(),
									   std::filesystem::copy_options::overwrite_existing, ec);
}

// A session names files in its folder and in its own "@temp" only: any other path could reach outside.
bool StaysInItsFolders(const std::string& text) {
	for (std::size_t at = text.find('/'); at != std::string::npos; at = text.find('/', at + 1))
		if (at < 5 || text.compare(at - 5, 5, "@temp") != 0) return false;
	return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
	const std::string text(reinterpret_cast<const char*>(data), size);
	if (!StaysInItsFolders(text)) return 0;
	PutExamples();
	testkit::TestHostOptions hostOptions;
	hostOptions.logFolder = std::string();
	testkit::TestHost host(hostOptions);
	Check(host.Start());
	std::ostringstream out, err;
	testkit::SessionOptions options;
	options.folder = Folder();
	options.keepGoing = (size & 1) != 0;
	const testkit::SessionResult result = testkit::RunSession(host, text, "fuzz.session", options, out, err);
	Check(result.ExitCode() >= 0 && result.ExitCode() <= 2);
	// A line that went wrong says where and why.
	Check(result.ExitCode() == 0 || err.str().rfind("fuzz.session:", 0) == 0);
	host.Quit();
	Check(host.ObjectsLeft() == 0);
	return 0;
}
