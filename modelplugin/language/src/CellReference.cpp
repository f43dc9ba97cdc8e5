/*
 * Converts cell addresses between text and 0-based numbers, and quotes table names. ParseCellRef
 * walks a word once from left to right, hands its letters to ColumnFromLetters and counts the row
 * itself; CellRefText goes the other way through ColumnLetters. Texts count rows from 1, the
 * structures from 0, and the conversion happens only here at the edges.
 */
#include "numo/lang/CellReference.h"

#include <algorithm>
#include <limits>

#include "numo/lang/TextUtil.h"

namespace numo::lang {

std::u32string ColumnLetters(int32_t column) {
	std::u32string letters;
	if (column < 0) return letters;
	// Bijective base 26, built from the last letter backwards.
	int64_t n = static_cast<int64_t>(column) + 1;
	// The decrement comes first because there is no zero digit. Column 27 starts as n = 28: 27 %
	// 26 gives B, n becomes 1, then 0 gives A, so the reversed result is AB.
	while (n > 0) {
		--n;
		letters.push_back(static_cast<char32_t>(U'A' + n % 26));
		n /= 26;
	}
	std::reverse(letters.begin(), letters.end());
	return letters;
}

std::optional<int32_t> ColumnFromLetters(std::u32string_view letters) {
	if (letters.empty()) return std::nullopt;
	int64_t value = 0;
	for (char32_t c : letters) {
		if (!IsAsciiLetter(c)) return std::nullopt;
		const int64_t digit = (c >= U'a' ? c - U'a' : c - U'A') + 1;
		value = value * 26 + digit;
		// The 0-based index must fit int32.
		if (value - 1 > static_cast<int64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
	}
	return static_cast<int32_t>(value - 1);
}

std::optional<CellRef> ParseCellRef(std::u32string_view word) {
	CellRef cell;
	size_t i = 0;
	if (i < word.size() && word[i] == U'$') {
		cell.columnAbsolute = true;
		++i;
	}
	const size_t lettersStart = i;
	while (i < word.size() && IsAsciiLetter(word[i])) ++i;
	if (i == lettersStart || i - lettersStart > 4) return std::nullopt;
	const auto column = ColumnFromLetters(word.substr(lettersStart, i - lettersStart));
	if (!column || *column >= kMaxColumns) return std::nullopt;
	cell.column = *column;
	if (i < word.size() && word[i] == U'$') {
		cell.rowAbsolute = true;
		++i;
	}
	const size_t digitsStart = i;
	int64_t row = 0;
	// The limit is tested after each digit, so a long run of digits cannot overflow row.
	while (i < word.size() && IsAsciiDigit(word[i])) {
		row = row * 10 + (word[i] - U'0');
		if (row > kMaxRows) return std::nullopt;
		++i;
	}
	// Row 0 and anything left after the digits are refused: the whole word must be the reference.
	if (i == digitsStart || i != word.size() || row < 1) return std::nullopt;
	cell.row = static_cast<int32_t>(row - 1);
	return cell;
}

std::u32string CellRefText(const CellRef& cell) {
	std::u32string text;
	if (cell.columnAbsolute) text.push_back(U'$');
	text += ColumnLetters(cell.column);
	if (cell.rowAbsolute) text.push_back(U'$');
	const std::string digits = std::to_string(static_cast<int64_t>(cell.row) + 1);
	text.append(digits.begin(), digits.end());
	return text;
}

std::u32string QuoteTableName(std::u32string_view name) {
	std::u32string text;
	text.reserve(name.size() + 2);
	text.push_back(U'"');
	for (char32_t c : name) {
		if (c == U'"') text.push_back(U'"');
		text.push_back(c);
	}
	text.push_back(U'"');
	return text;
}

}  // namespace numo::lang
