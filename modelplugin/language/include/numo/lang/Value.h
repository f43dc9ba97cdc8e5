#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The values formulas compute with.
namespace numo::lang {

enum class ValueType { kEmpty, kNumber, kText, kBoolean, kError };

// Why a value is an error; the error's text tells the user what happened.
enum class ErrorKind {
	kDivisionByZero,
	kWrongType,           // a text that is not a number, a range where one value belongs
	kBadNumber,           // a result that is not a finite number, a square root of a negative number
	kCircularReference,   // through cells or names
	kUnknownTable,
	kCellOutsideTable,
	kNoTable,             // a cell of its own table asked by a formula that is in no table
	kUnknownName,
	kWrongArguments,      // too few or too many arguments, or a bad one
	kTooDeep,             // formulas that depend on each other too deeply
	kTextTooLong,         // a text result longer than kMaxTextLength
	kDeletedReference,    // a reference whose cells were deleted (#REF!)
};

// The longest text a result may be, as spreadsheets allow: a formula that doubles a text in each of a few cells
// would otherwise fill the memory.
inline constexpr size_t kMaxTextLength = 32767;

class Value {
public:
	Value() = default;  // empty
	static Value Empty() { return Value(); }
	static Value Number(double number);
	static Value Text(std::u32string text);
	static Value Boolean(bool value);
	static Value Error(ErrorKind kind, std::u32string text);

	ValueType Type() const { return type_; }
	bool IsEmpty() const { return type_ == ValueType::kEmpty; }
	bool IsNumber() const { return type_ == ValueType::kNumber; }
	bool IsText() const { return type_ == ValueType::kText; }
	bool IsBoolean() const { return type_ == ValueType::kBoolean; }
	bool IsError() const { return type_ == ValueType::kError; }

	double AsNumber() const { return number_; }       // kNumber
	bool AsBoolean() const { return boolean_; }       // kBoolean
	const std::u32string& AsText() const { return text_; }  // kText; the error's text for kError
	ErrorKind Error() const { return error_; }        // kError

	friend bool operator==(const Value&, const Value&) = default;

private:
	ValueType type_ = ValueType::kEmpty;
	double number_ = 0;
	bool boolean_ = false;
	ErrorKind error_ = ErrorKind::kWrongType;
	std::u32string text_;
};

// A number written in a text, as spreadsheets read the content of a cell: optional blanks, an optional sign,
// digits with an optional point (".") and an optional exponent, optional blanks.
std::optional<double> ParseNumberText(std::u32string_view text);

// The value of a cell that holds plain text: empty stays empty, a number-like text is its number, any other text
// is itself.
Value CellTextValue(std::u32string_view text);

// The plain text of a value where a text is needed (concatenation, text functions): numbers with up to 15
// significant digits and "." as the decimal point, TRUE or FALSE, the error's text; empty gives "".
std::u32string ValueText(const Value& value);

}  // namespace numo::lang
