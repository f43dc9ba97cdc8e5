/*
 * Wraps the reader and the writer of documents so that callers get a bool and a message instead of
 * an exception. Each call takes its own list of loaded participants, and what Fault or
 * std::exception carries becomes the message.
 */
#include "docfile/DocumentFile.h"

#include <exception>
#include <vector>

#include "docfile/DocumentReader.h"
#include "docfile/DocumentWriter.h"
#include "docfile/JsonText.h"
#include "docfile/Participant.h"
#include "docfile/Places.h"
#include "files/FilePaths.h"

namespace host {
namespace docfile {

bool ReadDocumentText(const std::string& text, const std::string& fileName, DataBase& db, std::string* error) {
	std::vector<Participant> participants = LoadedParticipants();
	try {
		const JsonFile file(text);
		ReadDocument(file, FileNameOf(fileName), db, participants);
		return true;
	} catch (const Fault& fault) {
		*error = fileName + ": " + fault.what;
	} catch (const std::exception& e) {
		*error = fileName + ": " + e.what();
	}
	return false;
}

bool WriteDocumentText(const DataBase& db, std::string* text, std::string* error) {
	std::vector<Participant> participants = LoadedParticipants();
	// *text is set only once the whole document is written, so a failure leaves it as it was.
	try {
		*text = PrintJsonText(WriteDocument(db, participants));
		return true;
	} catch (const Fault& fault) {
		*error = fault.what;
	} catch (const std::exception& e) {
		*error = e.what();
	}
	return false;
}

}  // namespace docfile
}  // namespace host
