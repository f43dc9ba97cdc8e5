#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Cell addresses and their texts: column letters A..Z, AA.. (bijective base 26), rows from 1.
namespace numo::lang {

// A cell reference reaches columns A to XFC and rows 1 to 16384; a word beyond that is a name, not a cell.
inline constexpr int32_t kMaxColumns = 16383;
inline constexpr int32_t kMaxRows = 16384;

// The letters of a 0-based column index: 0 gives A, 25 Z, 26 AA, 701 ZZ, 702 AAA. Empty for a negative index.
std::u32string ColumnLetters(int32_t column);
// The 0-based column index of letters (case-insensitive); nothing for an empty text, a character that is not an
// ASCII letter, or an index beyond int32.
std::optional<int32_t> ColumnFromLetters(std::u32string_view letters);

// One cell: 0-based row and column, with the dollar flags of its text.
struct CellRef {
	int32_t row = 0;
	int32_t column = 0;
	bool rowAbsolute = false;
	bool columnAbsolute = false;

	friend bool operator==(const CellRef&, const CellRef&) = default;
};

// An area of a table as the host gives one: top and left inclusive, bottom and right exclusive.
struct CellArea {
	int32_t top = 0;
	int32_t left = 0;
	int32_t bottom = 0;
	int32_t right = 0;

	bool Contains(int32_t row, int32_t column) const {
		return row >= top && row < bottom && column >= left && column < right;
	}
	friend bool operator==(const CellArea&, const CellArea&) = default;
};

// Reads a whole word as a cell: an optional "$", column letters, an optional "$", row digits (leading zeros
// allowed), within the limits above. Nothing otherwise.
std::optional<CellRef> ParseCellRef(std::u32string_view word);
// The text of a cell: $A$1, A1, ...
std::u32string CellRefText(const CellRef& cell);
// How a reference whose cells were all deleted is written, and read back.
inline constexpr std::u32string_view kDeletedReferenceText = U"#REF!";

// A table name as formulas write it: between double quotes, a double quote inside doubled ("Bob""s").
std::u32string QuoteTableName(std::u32string_view name);

}  // namespace numo::lang
