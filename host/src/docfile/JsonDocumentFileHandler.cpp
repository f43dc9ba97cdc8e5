/*
 * Connects the document manager with the JSON format. Reading checks the path, loads the bytes and
 * hands them to the parser; writing builds the whole text before it replaces the file. The handler
 * installs itself while this unit's static objects are initialized.
 */
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "docfile/DocumentFile.h"
#include "documents/DocumentManager.h"
#include "files/FileReplacement.h"

namespace host {
namespace docfile {

namespace {

// A larger file is refused before it is read.
constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;

// The document manager's files, in the host's own format.
class JsonDocumentFileHandler final : public DocumentFileHandler {
public:
	bool Read(const IDFile& file, DataBase& document, std::string* error) override {
		const std::string& path = file.GetPath();
		struct stat info {};
		if (::stat(path.c_str(), &info) != 0) {
			*error = path + ": " + std::strerror(errno);
			return false;
		}
		// A directory also passes stat, so the kind is checked before the size and the opening.
		if (!S_ISREG(info.st_mode)) {
			*error = path + ": not a file";
			return false;
		}
		if (static_cast<std::size_t>(info.st_size) > kMaxFileBytes) {
			*error = path + ": the file is larger than a document can be";
			return false;
		}
		std::ifstream in(path, std::ios::binary);
		std::ostringstream bytes;
		bytes << in.rdbuf();
		if (!in && !in.eof()) {
			*error = path + ": the file cannot be read";
			return false;
		}
		return ReadDocumentText(bytes.str(), path, document, error);
	}

	bool Write(const IDFile& file, const DataBase& document, std::string* error) override {
		std::string text;
		// The text is complete before the file is touched, so a document that cannot be written
		// leaves the existing file as it was.
		if (!WriteDocumentText(document, &text, error)) {
			*error = file.GetPath() + ": " + *error;
			return false;
		}
		return ReplaceFile(file.GetPath(), text, error);
	}
};

// The constant exists for its initializer, which registers the handler.
const bool gInstalled = [] {
	SetDocumentFileHandler(std::make_unique<JsonDocumentFileHandler>());
	return true;
}();

}  // namespace

}  // namespace docfile
}  // namespace host
