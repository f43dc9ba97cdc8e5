#pragma once

#include <cstdint>
#include <string_view>

// The parser's error codes. Their values are the model plug-in's error codes; 0 is success.
namespace numo::lang {

enum class ParseError : int32_t {
	kNone = 0,
	kInvalidName = 0x14F600,
	kMissingLeftBracket = 0x14F601,
	kUnterminatedString = 0x14F602,
	kMissingRightBracket = 0x14F603,
	kOperatorRequiresOneOperand = 0x14F604,
	kOperatorRequiresTwoOperands = 0x14F605,
	kUnknownOperator = 0x14F606,
	kMisusedBinaryOperator = 0x14F607,
	kMisusedUnaryOperator = 0x14F608,
	kInvalidToken = 0x14F609,
	kInvalidFunctionName = 0x14F60A,
	kUnknownFunction = 0x14F60B,
	kMissingLeftOperand = 0x14F60C,
	kMissingRightOperand = 0x14F60D,
	kInvalidOpeningBracket = 0x14F60E,
	kMissingOpeningBracket = 0x14F60F,
	kMissingClosingBracket = 0x14F610,
	kEmptyBrackets = 0x14F611,
	kMissingOperator = 0x14F612,
	kMisusedArgumentSeparator = 0x14F613,
};

inline constexpr int32_t kFirstParseErrorCode = 0x14F600;
inline constexpr int32_t kLastParseErrorCode = 0x14F613;

// The code's own name ("kNumoInvalidNameErrorCode" ...); "Unknown error" for any other value, 0 included.
std::string_view ParseErrorName(int32_t code);
// A sentence for the user, in English, for the texts the host shows for an error code; empty for other values.
std::string_view ParseErrorMessage(int32_t code);

}  // namespace numo::lang
