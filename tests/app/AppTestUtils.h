/*
 * Gives the application tests their file access, a scratch folder, a way to run session text and
 * short forms of document save and open. A test usually makes a TempFolder, builds paths in it
 * with the / operator and hands its path to RunSessionText, so that file names in the session land
 * there. Save and open report failure through their return value, and the message is fetched from
 * the same commands object straight after the call.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "DocumentTest.h"
#include "IDocumentCommands.h"
#include "Session.h"
#include "UtilsBoss.h"

namespace apptest {

inline std::string ReadFile(const std::string& path) {
	std::ifstream in(path, std::ios::binary);
	std::ostringstream bytes;
	bytes << in.rdbuf();
	return bytes.str();
}

inline void WriteFile(const std::string& path, const std::string& text) {
	std::ofstream(path, std::ios::binary) << text;
}

// A folder of the test's own, removed with it.
class TempFolder {
public:
	TempFolder() {
		std::string pattern = (std::filesystem::temp_directory_path() / "numo-app-test-XXXXXX").string();
		// mkdtemp overwrites the six X characters with a unique ending and creates the folder; on
		// failure fPath stays empty and the destructor removes nothing.
		if (mkdtemp(pattern.data())) fPath = pattern;
	}
	~TempFolder() {
		std::error_code ec;
		if (!fPath.empty()) std::filesystem::remove_all(fPath, ec);
	}
	std::string operator/(const std::string& name) const { return fPath + "/" + name; }
	const std::string& Path() const { return fPath; }
	// The names in the folder, in order.
	std::vector<std::string> Names() const {
		std::vector<std::string> names;
		for (const auto& entry : std::filesystem::directory_iterator(fPath)) names.push_back(entry.path().filename());
		// A directory iterator gives names in no fixed order, so they are sorted to be comparable
		// with a literal list.
		std::sort(names.begin(), names.end());
		return names;
	}

private:
	std::string fPath;
};

struct SessionRun {
	testkit::SessionResult result;
	std::string out;
	std::string err;
};

// Runs a session's text on the host, its files relative to the folder.
inline SessionRun RunSessionText(testkit::TestHost& host, const std::string& text, const std::string& folder,
								 bool keepGoing = false) {
	std::ostringstream out, err;
	testkit::SessionOptions options;
	options.folder = folder;
	options.keepGoing = keepGoing;
	SessionRun run;
	run.result = testkit::RunSession(host, text, "test.session", options, out, err);
	run.out = out.str();
	run.err = err.str();
	return run;
}

inline ErrorCode SaveDocument(const UIDRef& document, const std::string& path, std::string* error = nullptr) {
	Utils<IDocumentCommands> commands;
	const ErrorCode result = commands->Save(document, IDFile(path));
	if (error) *error = commands->GetLastErrorMessage().GetUTF8String();
	return result;
}

inline UIDRef OpenDocument(const std::string& path, std::string* error = nullptr) {
	Utils<IDocumentCommands> commands;
	// An open that fails leaves this reference without a database, which is what callers test for.
	UIDRef opened;
	commands->Open(&opened, IDFile(path));
	if (error) *error = commands->GetLastErrorMessage().GetUTF8String();
	return opened;
}

}  // namespace apptest
