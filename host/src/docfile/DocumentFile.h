#pragma once

#include <string>

#include "BaseTypes.h"

namespace host {

class DataBase;

// The host's document files: JSON texts of the project's own format (docs/document-format.md). The handler of the
// document manager reads and writes files through these.
namespace docfile {

constexpr int kFormatVersion = 1;
constexpr const char* kFormatName = "numora-document";
// The kind of the object in a story's text that holds a table.
constexpr const char* kTableKind = "table";
// The kind of the object in text that gives its text a paragraph or character style.
constexpr const char* kStyleKind = "style";
// The most a document holds: a file with more is refused.
constexpr int64 kMaxDocumentCells = 200000;  // the cells of its tables together
constexpr int32 kMaxDocumentStories = 10000;
constexpr int32 kMaxDocumentFrames = 10000;

// Fills a new, empty document database from a file's text; false with one message naming the file (by `fileName`)
// and the fault. The database is then of no use: the caller throws it away.
bool ReadDocumentText(const std::string& text, const std::string& fileName, DataBase& db, std::string* error);

// The text of a document's file; false with a message when something of the document cannot be written.
bool WriteDocumentText(const DataBase& db, std::string* text, std::string* error);

}  // namespace docfile
}  // namespace host
