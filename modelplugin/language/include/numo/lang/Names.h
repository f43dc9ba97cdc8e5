#pragma once

#include <string_view>

// What a named value may be called, and what a table may be called, so that formulas can refer to them.
namespace numo::lang {

enum class NameCheck {
	kValid,
	kEmpty,       // no characters
	kNumber,      // reads as a number: 7, 12.5, 1e, 2E7, 1e+5
	kAddress,     // reads as a cell reference: A1, $A$1, xfc16384
	kCharacters,  // holds a character other than a letter, an ASCII digit or "_"
};

// The rules in this order; the first one broken is the answer. A name may begin with a digit or "_" and use the
// letters of any script.
NameCheck CheckName(std::u32string_view name);

// Any non-empty text of valid code points without control characters that is not all blanks; formulas quote
// table names, so blanks, points and quotes are fine.
bool IsValidTableName(std::u32string_view name);

// A table name that formulas may write without quotes (Sales.A1): letters, ASCII digits and "_" only,
// not beginning with a digit.
bool IsBareTableName(std::u32string_view name);

}  // namespace numo::lang
