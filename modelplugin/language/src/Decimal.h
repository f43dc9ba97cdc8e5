#pragma once

#include <string>

// Decimal rounding on the 15 significant digits of a double, half away from zero, as users of spreadsheets see it:
// 2.675 rounded to two places is 2.68, not the 2.67 of its binary value.
namespace numo::lang::detail {

struct FixedDigits {
	std::string integer;   // no leading zeros; "0" for a zero integer part
	std::string fraction;  // exactly max(decimals, 0) digits
};

// A finite, non-negative magnitude rounded to a number of decimal places, which may be negative (tens, hundreds).
FixedDigits RoundToFixed(double magnitude, int decimals);

struct ScientificDigits {
	std::string digits;  // 1 + decimals digits: the mantissa without its point
	int exponent = 0;
};

// A finite, non-negative magnitude as d.ddd x 10^exponent with the given number of decimals.
ScientificDigits RoundToScientific(double magnitude, int decimals);

// x rounded to the decimals (negative: to tens, hundreds...); x itself when it is not finite.
double RoundHalfAway(double x, int decimals);

// A finite number with up to 15 significant digits, trailing zeros dropped, "." as the decimal point, "-" for
// negative numbers; exponent form (1.5E+20) from 1E+15 up and below 1E-9.
std::string GeneralText(double x);

// Reads an ASCII number: digits with an optional point and an optional exponent, no sign. Nothing when it is not
// one or lies beyond the range of double.
bool ParseAsciiNumber(const std::string& text, double& value);

}  // namespace numo::lang::detail
