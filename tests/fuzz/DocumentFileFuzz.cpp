// Reads any text as a document file into a host with both plug-ins: it is refused with a message or read. A text
// that reads writes a file that reads again and writes the same file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "TestHost.h"
#include "core/HostEntry.h"
#include "core/Journal.h"
#include "db/DataBase.h"
#include "docfile/DocumentFile.h"

namespace {

void Check(bool condition) {
	if (!condition) __builtin_trap();
}

testkit::TestHost& Host() {
	static testkit::TestHost* host = [] {
		auto* made = new testkit::TestHost();
		std::string error;
		if (!made->Start(&error)) std::abort();
		return made;
	}();
	return *host;
}

// Reads the text into a database of its own, as the document manager would; the file it writes, when it reads.
bool Read(const std::string& text, std::string* written) {
	host::DataBase db("fuzz.numo", kInvalidClass);
	bool read = false;
	{
		host::EntryScope entry;
		host::Journal::Suspend suspend;
		std::string error;
		read = host::docfile::ReadDocumentText(text, "fuzz.numo", db, &error);
		Check(read || error.rfind("fuzz.numo: ", 0) == 0);
		if (read) {
			std::string problem;
			Check(host::docfile::WriteDocumentText(db, written, &problem));
		}
	}
	return read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
	Host();
	std::string first;
	if (!Read(std::string(reinterpret_cast<const char*>(data), size), &first)) return 0;
	std::string second;
	Check(Read(first, &second));
	Check(second == first);
	return 0;
}
