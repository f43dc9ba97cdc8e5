// Reads any text as a document file into a host with both plug-ins: it is refused with a message or read. A text
// that reads writes a file that reads again and writes the same file. A reading leaves nothing behind but what
// the host keeps for the next ones, and the host quits at the end leaving no object alive.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "TestHost.h"
#include "core/HostEntry.h"
#include "core/Journal.h"
#include "core/ObjectModel.h"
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
		std::atexit([] {
			Host().Quit();
			Check(Host().ObjectsLeft() == 0);
		});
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
		Check(read || error.rfind("fuzz.numo: line ", 0) == 0);  // every refusal says where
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
	const std::string text(reinterpret_cast<const char*>(data), size);
	std::string first;
	const bool read = Read(text, &first);
	// The first reading may make what the host keeps for later readings; a second one makes nothing that stays.
	const int32 kept = host::LiveObjectCount();
	std::string again;
	Check(Read(text, &again) == read && again == first);
	Check(host::LiveObjectCount() == kept);
	if (!read) return 0;
	std::string second;
	Check(Read(first, &second));
	Check(second == first);
	return 0;
}
