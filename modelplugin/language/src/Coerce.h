#pragma once

#include <optional>
#include <string_view>

#include "numo/lang/Value.h"

// How values turn into the type an operator or a function needs, as spreadsheets do it.
namespace numo::lang::detail {

// A number, TRUE as 1 and FALSE as 0, empty as 0, a number-like text as its number; another text is a kWrongType
// error and an error value stays itself. On failure `error` holds the error value.
bool ToNumber(const Value& value, double& number, Value& error);
// A number other than 0 is TRUE, empty is FALSE, the texts TRUE and FALSE in any case; otherwise an error.
bool ToBoolean(const Value& value, bool& result, Value& error);
// A finite number, or a kBadNumber error.
Value CheckedNumber(double number);

Value WrongType(std::u32string_view what);
Value TextTooLong();
// A text as a result: itself, or the kTextTooLong error past kMaxTextLength.
Value TextResult(std::u32string text);
// The two texts joined, refused before they are when they would be too long together.
Value JoinTexts(std::u32string first, std::u32string_view second);
Value DivisionByZero();
// x to the power of y, as "^" computes it.
Value Power(double x, double y);

}  // namespace numo::lang::detail
