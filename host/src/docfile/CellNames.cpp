/*
 * Turns zero-based grid addresses and areas into the names users write, and back. GridArea's
 * bottom and right edges lie one past the last cell, so AreaName takes one off and ParseAreaName
 * puts one on; text that is no name gives nullopt.
 */
#include "docfile/CellNames.h"

#include <algorithm>
#include <cctype>

namespace host {
namespace docfile {

// Letters count from 1 with no zero, hence the n - 1: column 27 gives n = 28, so B, then n = 1, so
// A: "AB".
std::string ColumnLetters(int32 column) {
	std::string letters;
	for (int64 n = int64{column} + 1; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), char('A' + (n - 1) % 26));
	return letters;
}

std::string CellName(const GridAddress& cell) { return ColumnLetters(cell.col) + std::to_string(cell.row + 1); }

std::string AreaName(const GridArea& area) {
	const std::string first = CellName(area.TopLeft());
	if (area.RowCount() == 1 && area.ColCount() == 1) return first;
	return first + ":" + CellName(GridAddress(area.bottomRow - 1, area.rightCol - 1));
}

std::optional<GridAddress> ParseCellName(const std::string& text) {
	std::size_t i = 0;
	int64 column = 0, row = 0;
	while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
		column = column * 26 + (std::toupper(static_cast<unsigned char>(text[i])) - 'A' + 1);
		// Bounds the value before the next letter or the casts below could overflow.
		if (column > 100000) return std::nullopt;
		++i;
	}
	if (i == 0 || i == text.size() || text[i] == '0') return std::nullopt;
	for (; i < text.size(); ++i) {
		if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
		row = row * 10 + (text[i] - '0');
		if (row > 100000000) return std::nullopt;
	}
	return GridAddress(static_cast<int32>(row - 1), static_cast<int32>(column - 1));
}

std::optional<GridArea> ParseAreaName(const std::string& text) {
	const std::size_t colon = text.find(':');
	const std::optional<GridAddress> first = ParseCellName(text.substr(0, colon));
	if (!first) return std::nullopt;
	GridAddress last = *first;
	if (colon != std::string::npos) {
		const std::optional<GridAddress> second = ParseCellName(text.substr(colon + 1));
		if (!second) return std::nullopt;
		last = *second;
	}
	// The corners may come in either order: "C4:B3" gives rows 2 to 4 and columns 1 to 3, ends
	// excluded.
	return GridArea(std::min(first->row, last.row), std::min(first->col, last.col), std::max(first->row, last.row) + 1,
					std::max(first->col, last.col) + 1);
}

}  // namespace docfile
}  // namespace host
