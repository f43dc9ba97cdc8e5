/*
 * Turns numbers into the text a cell shows, following the settings of a NumberFormat. Format is
 * the centre: it replaces unusable settings, then chooses by format type between plain,
 * scientific, general and custom output. Most steps work on the magnitude, and the sign is added
 * last, so that a number that rounds to zero can lose its minus. Custom patterns are parsed into
 * sections on each call and then written item by item. The text and the question whether a number
 * shows as negative both come from the same run of Format.
 */
#include "numo/lang/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "Decimal.h"
#include "numo/lang/TextUtil.h"

namespace numo::lang {

namespace {

constexpr int kMaxDecimals = 15;
constexpr int kMaxLeadingZeros = 64;

// Control characters and invalid code points give way to the fallback; so does 0, which lies below
// 0x20.
char32_t UsableSymbol(char32_t symbol, char32_t fallback) {
	if (!IsValidCodePoint(symbol) || symbol < 0x20 || (symbol >= 0x7F && symbol < 0xA0)) return fallback;
	return symbol;
}

std::u32string Widen(const std::string& ascii) {
	return std::u32string(ascii.begin(), ascii.end());
}

bool HasNonZeroDigit(std::u32string_view text) {
	return std::any_of(text.begin(), text.end(), [](char32_t c) { return c >= U'1' && c <= U'9'; });
}

// Puts `text` in place of the pattern's first "#"; a pattern without "#" is `fallback`.
std::u32string ApplyPattern(std::u32string_view pattern, std::u32string_view fallback, std::u32string_view text) {
	// The fallback is needed just when the pattern has no place for the number. Later "#" signs
	// stay as they are: "#-#" with 5 gives "5-#".
	if (pattern.find(U'#') == std::u32string_view::npos) pattern = fallback;
	const size_t hash = pattern.find(U'#');
	if (hash == std::u32string_view::npos) return std::u32string(text);
	std::u32string out(pattern.substr(0, hash));
	out += text;
	out += pattern.substr(hash + 1);
	return out;
}

// Integer digits padded to a least count; "0" itself vanishes when no digit is required (".5").
std::u32string IntegerDigits(const std::string& integer, int leastDigits) {
	std::u32string digits = integer == "0" && leastDigits == 0 ? std::u32string() : Widen(integer);
	// Pads on the left and never cuts: 5 with a least count of 3 becomes 005, while 1234 stays
	// whole.
	if (static_cast<int>(digits.size()) < leastDigits) {
		digits.insert(digits.begin(), static_cast<size_t>(leastDigits) - digits.size(), U'0');
	}
	return digits;
}

std::u32string Group(const std::u32string& digits, char32_t separator) {
	std::u32string out;
	for (size_t i = 0; i < digits.size(); ++i) {
		// A separator goes where the digits still to come are a multiple of three, except at the
		// very start. 1234567 gets one with 6 digits left and one with 3 left: 1,234,567.
		if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(separator);
		out.push_back(digits[i]);
	}
	return out;
}

std::u32string GeneralMagnitude(double magnitude, char32_t decimalSymbol) {
	std::u32string text = Widen(detail::GeneralText(magnitude));
	std::replace(text.begin(), text.end(), U'.', decimalSymbol);
	return text;
}

// The custom pattern: up to three sections (positive;negative;zero). In a section "0" is a digit always shown,
// "#" a digit shown when it counts, the first "." the decimal point, "," between integer digits turns on grouping,
// "%" shows itself and multiplies by 100, "\" shows the next character, "..." shows its content, and anything else
// shows itself.
struct Item {
	enum class Kind { kLiteral, kIntegerDigit, kPoint, kFractionDigit } kind = Kind::kLiteral;
	// Tells "0" from "#" for digit items; literals carry their content in text instead.
	char32_t placeholder = U'0';
	std::u32string text;
};

struct Section {
	std::vector<Item> items;
	// The number of "%" signs; each multiplies by 100, so "0%%" shows 0.5 as 5000%%.
	int percent = 0;
	bool grouping = false;
	int integerPlaceholders = 0;
	int integerZeros = 0;
	int fractionPlaceholders = 0;
	int fractionRequired = 0;  // up to the last "0" after the point
	bool hasPoint = false;
};

// Gives nothing for a malformed pattern: a fourth section, an unclosed quote, a "\" at the end or
// a second point in a section.
std::optional<std::vector<Section>> ParseCustom(std::u32string_view pattern) {
	std::vector<Section> sections(1);
	for (size_t i = 0; i < pattern.size(); ++i) {
		const char32_t c = pattern[i];
		// Taken anew for each character, because adding a section can move the vector's elements
		// and leave an older reference dangling.
		Section& section = sections.back();
		const auto literal = [&](std::u32string text) {
			if (!section.items.empty() && section.items.back().kind == Item::Kind::kLiteral) {
				section.items.back().text += text;
			} else {
				section.items.push_back({Item::Kind::kLiteral, U'0', std::move(text)});
			}
		};
		if (c == U';') {
			if (sections.size() == 3) return std::nullopt;
			sections.emplace_back();
		} else if (c == U'"') {
			const size_t close = pattern.find(U'"', i + 1);
			if (close == std::u32string_view::npos) return std::nullopt;
			literal(std::u32string(pattern.substr(i + 1, close - i - 1)));
			// Stops on the closing quote; the loop's own step then moves past it.
			i = close;
		} else if (c == U'\\') {
			if (i + 1 >= pattern.size()) return std::nullopt;
			literal(std::u32string(1, pattern[++i]));
		} else if (c == U'0' || c == U'#') {
			if (section.hasPoint) {
				section.items.push_back({Item::Kind::kFractionDigit, c, {}});
				++section.fractionPlaceholders;
				// Remembers the position of the latest "0", so "#" signs before it count as
				// required as well: "0.0#0#" has 4 places, of which 3 are always shown.
				if (c == U'0') section.fractionRequired = section.fractionPlaceholders;
			} else {
				section.items.push_back({Item::Kind::kIntegerDigit, c, {}});
				++section.integerPlaceholders;
				if (c == U'0') ++section.integerZeros;
			}
		} else if (c == U'.') {
			if (section.hasPoint) return std::nullopt;
			section.hasPoint = true;
			section.items.push_back({Item::Kind::kPoint, U'.', {}});
		} else if (c == U',' && !section.hasPoint && section.integerPlaceholders > 0) {
			// A comma before the first integer digit or after the point does not get here and
			// shows itself. One directly after the last integer digit also just turns on grouping.
			section.grouping = true;
		} else {
			if (c == U'%') ++section.percent;
			literal(std::u32string(1, c));
		}
	}
	return sections;
}

std::u32string FormatSection(const Section& section, double magnitude, bool minus, char32_t decimalSymbol,
							 char32_t thousandsSymbol) {
	// The limit keeps a long run of "%" from costing time and changes no result: well before 400
	// steps even the smallest nonzero double has become infinite, and zero stays zero.
	for (int i = 0; i < section.percent && i < 400; ++i) magnitude *= 100;
	if (!std::isfinite(magnitude)) return minus ? U"-Infinity" : U"Infinity";
	const int decimals = std::min(section.fractionPlaceholders, kMaxDecimals);
	const detail::FixedDigits fixed = detail::RoundToFixed(magnitude, decimals);
	std::string fraction = fixed.fraction;
	// Drops trailing zeros that the pattern does not require. With "0.0##", 1.5 gives the fraction
	// 500, which shrinks to 5, while 2 gives 000, which keeps one zero and shows as 2.0.
	while (static_cast<int>(fraction.size()) > std::min(section.fractionRequired, decimals) && fraction.back() == '0') {
		fraction.pop_back();
	}
	const std::u32string integer = IntegerDigits(fixed.integer, section.integerZeros);
	const bool zero = !HasNonZeroDigit(integer) && fraction.find_first_not_of('0') == std::string::npos;

	std::u32string out;
	// The minus precedes everything in the section, literals included: -5 with "$0" shows as -$5.
	// Zero is judged after rounding, so -0.001 with "0.00" shows as 0.00.
	if (minus && !zero) out.push_back(U'-');
	int integerIndex = 0;
	int fractionIndex = 0;
	bool integerWritten = false;
	const int placeholders = section.integerPlaceholders;
	const int length = static_cast<int>(integer.size());
	for (const Item& item : section.items) {
		switch (item.kind) {
		case Item::Kind::kLiteral:
			out += item.text;
			break;
		case Item::Kind::kIntegerDigit: {
			const int j = integerIndex++;
			if (section.grouping) {
				// Grouping writes the integer part whole at the first digit.
				if (j == 0) out += Group(integer, thousandsSymbol);
				integerWritten = true;
				break;
			}
			// Digits fill the placeholders from the right; the first one takes all the digits left over.
			const int digit = length - placeholders + j;
			// With "0-00" and 12345 there are 3 placeholders for 5 digits, so digit is 2 for the
			// first one. It writes 12 and then 3, and the rest follows as -45: 123-45.
			if (j == 0 && digit > 0) out += integer.substr(0, static_cast<size_t>(digit));
			if (digit >= 0) {
				out.push_back(integer[static_cast<size_t>(digit)]);
			} else if (item.placeholder == U'0') {
				out.push_back(U'0');
			}
			integerWritten = true;
			break;
		}
		case Item::Kind::kPoint:
			// A section without integer placeholders still shows the integer part, in front of the
			// point: ".00" gives 12.50 for 12.5, but .50 for 0.5, because a zero that is not
			// required is left out.
			if (!integerWritten) {
				out += integer;
				integerWritten = true;
			}
			// Written even when no fraction digit follows: "0.##" shows 5 as "5.".
			out.push_back(decimalSymbol);
			break;
		case Item::Kind::kFractionDigit: {
			const int k = fractionIndex++;
			if (!integerWritten) {
				out += integer;
				integerWritten = true;
			}
			// Placeholders past the digits that were kept write nothing.
			if (k < static_cast<int>(fraction.size())) out.push_back(static_cast<char32_t>(fraction[static_cast<size_t>(k)]));
			break;
		}
		}
	}
	return out;
}

std::u32string FormatGeneral(double number, const NumberFormat& format, char32_t decimalSymbol) {
	const std::u32string magnitude = GeneralMagnitude(std::fabs(number), decimalSymbol);
	if (number < 0) return ApplyPattern(format.negativeFormat, U"-#", magnitude);
	return ApplyPattern(format.positiveFormat, U"#", magnitude);
}

std::u32string FormatCustom(double number, const NumberFormat& format, char32_t decimalSymbol, char32_t thousandsSymbol) {
	const auto sections = ParseCustom(format.customFormat);
	// An empty or malformed pattern shows the number as the general type does.
	if (format.customFormat.empty() || !sections) return FormatGeneral(number, format, decimalSymbol);
	const size_t count = sections->size();
	// The second section shows the sign in its own way, so it gets the magnitude and no minus:
	// "0;(0)" turns -5 into (5).
	if (number < 0 && count >= 2) {
		return FormatSection((*sections)[1], -number, false, decimalSymbol, thousandsSymbol);
	}
	// Chosen by the value before rounding: 0.001 stays in the first section even if it shows as
	// 0.00 there.
	if (number == 0 && count == 3) return FormatSection((*sections)[2], 0, false, decimalSymbol, thousandsSymbol);
	return FormatSection((*sections)[0], std::fabs(number), number < 0, decimalSymbol, thousandsSymbol);
}

// The text, and whether it took the negative pattern or section.
std::u32string Format(double number, const NumberFormat& format, bool* negative) {
	*negative = number < 0;
	if (std::isnan(number)) return U"NaN";
	if (std::isinf(number)) return number > 0 ? U"Infinity" : U"-Infinity";
	const char32_t decimalSymbol = UsableSymbol(format.decimalSymbol, U'.');
	const char32_t thousandsSymbol = UsableSymbol(format.thousandsSymbol, U',');
	const int decimals = std::clamp<int>(format.decimalPlaces, 0, kMaxDecimals);
	const int leadingZeros = std::clamp<int>(format.leadingZeros, 0, kMaxLeadingZeros);
	const double magnitude = std::fabs(number);

	std::u32string text;
	bool zero = false;  // rounds to zero, so shows no minus sign
	// A type that is not listed is handled as a custom pattern. General and custom formats return
	// from inside the switch and keep the sign noted on entry; the other types go on to the
	// correction at the end.
	switch (format.formatType) {
	case static_cast<int32_t>(FormatType::kGeneral):
		return FormatGeneral(number, format, decimalSymbol);
	case static_cast<int32_t>(FormatType::kNumber):
	case static_cast<int32_t>(FormatType::kCurrency):
	case static_cast<int32_t>(FormatType::kPercentage): {
		const bool percentage = format.formatType == static_cast<int32_t>(FormatType::kPercentage);
		const double shown = percentage ? magnitude * 100 : magnitude;
		// A finite number can still overflow when it is multiplied by 100 for a percentage.
		if (!std::isfinite(shown)) return number < 0 ? U"-Infinity" : U"Infinity";
		const detail::FixedDigits fixed = detail::RoundToFixed(shown, decimals);
		zero = fixed.integer == "0" && fixed.fraction.find_first_not_of('0') == std::string::npos;
		text = IntegerDigits(fixed.integer, leadingZeros);
		// A number never shows as nothing: with no integer digit asked for and no decimals, zero shows as 0.
		if (text.empty() && decimals == 0) text.push_back(U'0');
		// Comes before the fraction is appended, because Group counts its threes from the end of
		// the text.
		if (format.useThousandsSeparator && !percentage) text = Group(text, thousandsSymbol);
		if (decimals > 0) {
			text.push_back(decimalSymbol);
			text += Widen(fixed.fraction);
		}
		if (format.formatType == static_cast<int32_t>(FormatType::kCurrency)) {
			// The currency pattern goes on before the sign pattern, so "$#" and then "-#" give
			// -$5.00 for -5 with two decimals.
			text = ApplyPattern(format.currencyFormat, U"#", text);
		} else if (percentage) {
			text = ApplyPattern(format.percentageFormat, U"#", text);
		}
		break;
	}
	case static_cast<int32_t>(FormatType::kScientific): {
		// The digits come without a point, the first one being the integer part. For 12345 with 2
		// decimals they are 123 with exponent 4, which becomes 1.23E+04.
		const detail::ScientificDigits scientific = detail::RoundToScientific(magnitude, decimals);
		zero = scientific.digits.find_first_not_of('0') == std::string::npos;
		text = Widen(scientific.digits.substr(0, 1));
		if (decimals > 0) {
			text.push_back(decimalSymbol);
			text += Widen(scientific.digits.substr(1));
		}
		const int exponent = scientific.exponent;
		const std::string digits = std::to_string(std::abs(exponent));
		text += exponent < 0 ? U"E-" : U"E+";
		// The exponent shows at least two digits.
		if (digits.size() < 2) text.push_back(U'0');
		text += Widen(digits);
		break;
	}
	default:
		return FormatCustom(number, format, decimalSymbol, thousandsSymbol);
	}
	*negative = number < 0 && !zero;
	if (*negative) return ApplyPattern(format.negativeFormat, U"-#", text);
	return ApplyPattern(format.positiveFormat, U"#", text);
}

}  // namespace

std::u32string FormatNumber(double number, const NumberFormat& format) {
	bool negative = false;
	return Format(number, format, &negative);
}

// Runs the whole formatting because the answer can depend on rounding: -0.004 as a number with two
// decimals shows as 0.00 and is not negative.
bool ShowsAsNegative(double number, const NumberFormat& format) {
	bool negative = false;
	(void)Format(number, format, &negative);
	return negative;
}

// The format applies to numbers alone; other values show their usual text, and an empty value
// shows nothing.
std::u32string FormatValue(const Value& value, const NumberFormat& format) {
	switch (value.Type()) {
	case ValueType::kNumber:
		return FormatNumber(value.AsNumber(), format);
	case ValueType::kEmpty:
		return {};
	default:
		return ValueText(value);
	}
}

}  // namespace numo::lang
