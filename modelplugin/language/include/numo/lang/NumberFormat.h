#pragma once

#include <cstdint>
#include <string>

#include "numo/lang/Value.h"

// How a formula's result is shown: the number settings of the formula format attributes. The character and cell
// styles of those attributes are applied by the model and are not part of the text.
namespace numo::lang {

enum class FormatType : int32_t {
	kGeneral = 0,     // up to 15 significant digits, no grouping
	kNumber = 1,      // decimal places, leading zeros, thousands separator
	kCurrency = 2,    // as kNumber, placed into the currency pattern
	kPercentage = 3,  // the value times 100 with decimal places and leading zeros, placed into the percentage pattern
	kScientific = 4,  // d.dddE+XX with decimal places
	kCustom = 5,      // the custom pattern; every value outside 0 to 4 formats as kCustom
};

struct NumberFormat {
	int32_t formatType = static_cast<int32_t>(FormatType::kGeneral);
	int16_t decimalPlaces = 2;        // 0 to 15 are used; below 0 counts as 0, above 15 as 15
	int16_t leadingZeros = 1;         // the least number of integer digits; 0 to 64 are used
	char32_t decimalSymbol = U'.';    // an invalid code point or a control character gives "."
	char32_t thousandsSymbol = U',';  // an invalid code point or a control character gives ","
	bool useThousandsSeparator = false;
	// Patterns: the first "#" stands for the number; a pattern without "#" counts as "#" alone (negative: "-#").
	std::u32string currencyFormat = U"$#";
	std::u32string percentageFormat = U"#%";
	std::u32string customFormat;
	std::u32string positiveFormat = U"#";
	std::u32string negativeFormat = U"-#";

	friend bool operator==(const NumberFormat&, const NumberFormat&) = default;
};

// A number as text. Infinity and NaN, which results never are, give "Infinity", "-Infinity" and "NaN".
std::u32string FormatNumber(double number, const NumberFormat& format);

// Whether the number shows as negative (its negative pattern or section): below zero and, for the types with
// decimal places, not rounding to zero. The model picks the negative or positive styles by it.
bool ShowsAsNegative(double number, const NumberFormat& format);

// A value as text: numbers by the format; texts as they are; TRUE and FALSE; an error by its text; empty as "".
std::u32string FormatValue(const Value& value, const NumberFormat& format);

}  // namespace numo::lang
