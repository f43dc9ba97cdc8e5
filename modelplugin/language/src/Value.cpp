/*
 * Builds the tagged values that formulas work with and converts between them and text.
 * CellTextValue turns the text of a cell into an empty, number or text value by way of
 * ParseNumberText, and ValueText goes the other way for all types.
 */
#include "numo/lang/Value.h"

#include <cmath>

#include "Decimal.h"
#include "numo/lang/TextUtil.h"

namespace numo::lang {

Value Value::Number(double number) {
	Value v;
	v.type_ = ValueType::kNumber;
	v.number_ = number == 0 ? 0.0 : number;  // no negative zero in results
	return v;
}

Value Value::Text(std::u32string text) {
	Value v;
	v.type_ = ValueType::kText;
	v.text_ = std::move(text);
	return v;
}

Value Value::Boolean(bool value) {
	Value v;
	v.type_ = ValueType::kBoolean;
	v.boolean_ = value;
	return v;
}

Value Value::Error(ErrorKind kind, std::u32string text) {
	Value v;
	v.type_ = ValueType::kError;
	v.error_ = kind;
	v.text_ = std::move(text);
	return v;
}

// Trims blanks at both ends and takes one leading sign itself, then passes the rest on as ASCII: "
// -12.5 " is parsed as "12.5" and negated.
std::optional<double> ParseNumberText(std::u32string_view text) {
	size_t begin = 0;
	size_t end = text.size();
	while (begin < end && IsBlank(text[begin])) ++begin;
	while (end > begin && IsBlank(text[end - 1])) --end;
	bool negative = false;
	if (begin < end && (text[begin] == U'+' || text[begin] == U'-')) {
		negative = text[begin] == U'-';
		++begin;
	}
	std::string ascii;
	bool digits = false;
	for (size_t i = begin; i < end; ++i) {
		const char32_t c = text[i];
		if (IsAsciiDigit(c)) digits = true;
		// Only what the number grammar may hold; from_chars checks the order.
		if (!IsAsciiDigit(c) && c != U'.' && c != U'e' && c != U'E' && c != U'+' && c != U'-') return std::nullopt;
		ascii.push_back(static_cast<char>(c));
	}
	// Without a digit, as in "." or "e", there is no number. A sign still in front is a second
	// one, as in "--5". Testing digits first also keeps front() off an empty string.
	if (!digits || ascii.front() == '+' || ascii.front() == '-') return std::nullopt;
	double value = 0;
	if (!detail::ParseAsciiNumber(ascii, value)) return std::nullopt;
	return negative ? -value : value;
}

Value CellTextValue(std::u32string_view text) {
	// Only a text of no length is empty; one of blanks alone has no digits and stays text.
	if (text.empty()) return Value::Empty();
	if (const auto number = ParseNumberText(text)) return Value::Number(*number);
	return Value::Text(std::u32string(text));
}

std::u32string ValueText(const Value& value) {
	switch (value.Type()) {
	case ValueType::kEmpty:
		return {};
	case ValueType::kNumber: {
		// Infinity and NaN have no number text, so they show as an error even though the value is
		// of number type.
		if (!std::isfinite(value.AsNumber())) return U"#NUM!";
		const std::string text = detail::GeneralText(value.AsNumber());
		return std::u32string(text.begin(), text.end());
	}
	case ValueType::kText:
	case ValueType::kError:
		return value.AsText();
	case ValueType::kBoolean:
		return value.AsBoolean() ? U"TRUE" : U"FALSE";
	}
	return {};
}

}  // namespace numo::lang
