/*
 * Maps the parser's numeric error codes to a symbolic name and a sentence for the user. Both
 * public functions go through Find, which checks the code's range and indexes one constant table,
 * so a name and its message cannot drift apart. The returned views point at string literals and
 * stay valid for the whole run.
 */
#include "numo/lang/ErrorCodes.h"

#include <array>

namespace numo::lang {

namespace {

struct ErrorText {
	std::string_view name;
	std::string_view message;
};

// The position is the key: the first entry belongs to kFirstParseErrorCode, the next to that code
// plus 1, and so on. A new entry must keep this order, and the array size and kLastParseErrorCode
// must follow it.
constexpr std::array<ErrorText, 20> kErrors{{
	{"kNumoInvalidNameErrorCode", "The name is not valid here."},
	{"kNumoMissingLeftBracketErrorCode", "The function name must be followed by \"(\"."},
	{"kNumoUnterminatedStringErrorCode", "The text has no closing quotation mark."},
	{"kNumoMissingRightBracketErrorCode", "The function's arguments are not closed with \")\"."},
	{"kNumoOperatorRequiresOneOperandErrorCode", "The sign has nothing to apply to."},
	{"kNumoOperatorRequiresTwoOperandsErrorCode", "The operator needs a value on each side."},
	{"kNumoUnknownOperatorErrorCode", "This operator does not exist."},
	{"kNumoMisusedBinaryOperatorErrorCode", "The operator cannot follow another operator here."},
	{"kNumoMisusedUnaryOperatorErrorCode", "The operator needs a value before it."},
	{"kNumoInvalidTokenErrorCode", "The formula holds a character or a number that cannot be read."},
	{"kNumoInvalidFunctionNameErrorCode", "This cannot be the name of a function."},
	{"kNumoUnknownFunctionErrorCode", "There is no function of this name."},
	{"kNumoMissingLeftOperandErrorCode", "The operator has no value on its left."},
	{"kNumoMissingRightOperandErrorCode", "A value is missing."},
	{"kNumoInvalidOpeningBracketErrorCode", "The opening parenthesis cannot stand here."},
	{"kNumoMissingOpeningBracketErrorCode", "The closing parenthesis has no opening one."},
	{"kNumoMissingClosingBracketErrorCode", "The parenthesis is not closed."},
	{"kNumoEmptyBracketsErrorCode", "The parentheses are empty."},
	{"kNumoMissingOperatorErrorCode", "An operator is missing between two values."},
	{"kNumoMisusedArgumentSeparatorErrorCode", "The argument separator can only separate the arguments of a function."},
}};

// Null for a code outside the range; the check must precede the subtraction's use as an index.
const ErrorText* Find(int32_t code) {
	if (code < kFirstParseErrorCode || code > kLastParseErrorCode) return nullptr;
	return &kErrors[static_cast<size_t>(code - kFirstParseErrorCode)];
}

}  // namespace

std::string_view ParseErrorName(int32_t code) {
	const ErrorText* error = Find(code);
	return error ? error->name : std::string_view("Unknown error");
}

// An unknown code gives an empty message, whereas ParseErrorName gives a fixed text.
std::string_view ParseErrorMessage(int32_t code) {
	const ErrorText* error = Find(code);
	return error ? error->message : std::string_view();
}

}  // namespace numo::lang
