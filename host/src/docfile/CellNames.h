#pragma once

#include <optional>
#include <string>

#include "GridArea.h"

namespace host {
namespace docfile {

// Cells as the user names them: column letters (A to Z, AA ...) and the row from 1 ("B3"); areas as two cells
// ("B3:C4"), or one cell for a cell alone.
std::string ColumnLetters(int32 column);
std::string CellName(const GridAddress& cell);
std::string AreaName(const GridArea& area);
std::optional<GridAddress> ParseCellName(const std::string& text);
std::optional<GridArea> ParseAreaName(const std::string& text);

}  // namespace docfile
}  // namespace host
