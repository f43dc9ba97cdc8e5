#pragma once

#include <optional>
#include <string>

#include "GridArea.h"

namespace host {

class DataBase;

// The host's document files: JSON texts of the project's own format (docs/document-format.md). The handler of the
// document manager reads and writes files through these.
namespace docfile {

constexpr int kFormatVersion = 1;
constexpr const char* kFormatName = "numora-document";
// The most a document holds: a file with more is refused.
constexpr int64 kMaxDocumentCells = 200000;  // the cells of its tables together
constexpr int32 kMaxDocumentStories = 10000;
constexpr int32 kMaxDocumentFrames = 10000;

// Fills a new, empty document database from a file's text; false with one message naming the file (by `fileName`)
// and the fault. The database is then of no use: the caller throws it away.
bool ReadDocumentText(const std::string& text, const std::string& fileName, DataBase& db, std::string* error);

// The text of a document's file; false with a message when something of the document cannot be written.
bool WriteDocumentText(const DataBase& db, std::string* text, std::string* error);

// Writes the bytes into a new file next to the path and renames it over the path, so that a failure keeps what the
// path held; false with a message naming the path.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* error);

// Cells as the user names them: column letters (A to Z, AA ...) and the row from 1 ("B3"); areas as two cells
// ("B3:C4"), or one cell for a cell alone.
std::string ColumnLetters(int32 column);
std::string CellName(const GridAddress& cell);
std::string AreaName(const GridArea& area);
std::optional<GridAddress> ParseCellName(const std::string& text);
std::optional<GridArea> ParseAreaName(const std::string& text);

}  // namespace docfile
}  // namespace host
