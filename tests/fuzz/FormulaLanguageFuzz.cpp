// Parses any text; a text that parses must write a canonical text that parses again to the same text. The same
// text is evaluated against a small table and used as a custom number pattern.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "numo/lang/Language.h"

namespace {

using namespace numo::lang;

void Check(bool condition) {
	if (!condition) __builtin_trap();
}

// One table of 3 by 3 cells holding numbers and a text, and one name; nothing else exists.
class SmallEnvironment : public Environment {
public:
	bool TableExists(std::u32string_view name) override { return EqualsIgnoreCase(name, U"T"); }
	std::optional<TableSize> GetTableSize(std::u32string_view table) override {
		if (table.empty() || EqualsIgnoreCase(table, U"T")) return TableSize{3, 3};
		return std::nullopt;
	}
	Value GetCellValue(std::u32string_view, int32_t row, int32_t column) override {
		Check(row >= 0 && row < 3 && column >= 0 && column < 3);
		if (row == 1 && column == 1) return Value::Text(U"abc");
		if (row == 2 && column == 2) return Value::Empty();
		return Value::Number(row * 3 + column - 2.5);
	}
	std::optional<Value> GetNameValue(std::u32string_view name) override {
		if (EqualsIgnoreCase(name, U"Rate")) return Value::Number(0.25);
		return std::nullopt;
	}
};

std::u32string Decode(const uint8_t* data, size_t size) {
	// A first byte of 0xFF, which UTF-8 never holds, reads the rest as raw 32-bit units, to reach surrogates and
	// values past U+10FFFF.
	if (size > 0 && data[0] == 0xFF) {
		std::u32string text;
		for (size_t i = 1; i + 4 <= size; i += 4) {
			text.push_back(static_cast<char32_t>(data[i] | (data[i + 1] << 8) | (data[i + 2] << 16) |
												 (static_cast<uint32_t>(data[i + 3]) << 24)));
		}
		return text;
	}
	return FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
	const std::u32string text = Decode(data, size);
	const ParseResult parsed = Parse(text);
	if (parsed.Ok()) {
		const std::u32string written = WriteFormula(parsed.root);
		const ParseResult again = Parse(written);
		Check(again.Ok());
		Check(WriteFormula(again.root) == written);
		SmallEnvironment environment;
		const Value value = Evaluate(parsed.root, environment);
		Check(!value.IsEmpty());
		if (value.IsNumber()) Check(std::isfinite(value.AsNumber()));
		(void)UsesName(parsed.root, U"Rate");
		SyntaxTree copy = parsed.root;
		(void)TransposeReferences(copy, TransposeTarget{true, U"T", CellArea{0, 0, 5, 5}});
		Check(Parse(WriteFormula(copy)).Ok());
	} else {
		const int32_t code = static_cast<int32_t>(parsed.error);
		Check(code >= kFirstParseErrorCode && code <= kLastParseErrorCode);
		Check(parsed.errorStart >= 0 && parsed.errorLength >= 0);
		Check(static_cast<size_t>(parsed.errorStart) + static_cast<size_t>(parsed.errorLength) <= text.size());
	}
	NumberFormat format;
	format.formatType = static_cast<int32_t>(FormatType::kCustom);
	format.customFormat = text;
	format.currencyFormat = text;
	(void)FormatNumber(size * 1234.5678 - 999.5, format);
	format.formatType = size % 5;
	format.decimalPlaces = static_cast<int16_t>(size % 40 - 5);
	format.leadingZeros = static_cast<int16_t>(size % 70);
	format.useThousandsSeparator = (size & 2) != 0;
	(void)FormatNumber(-static_cast<double>(size) * 1e10 / 7, format);
	return 0;
}
