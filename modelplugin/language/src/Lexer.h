#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace numo::lang::detail {

enum class TokenKind {
	kEnd,
	kNumber,
	kText,        // "..." with "" for a quote
	kQuotedName,  // '...' with '' for an apostrophe: a table name
	kWord,        // letters, ASCII digits, "_" and "$": a cell, a name, a function or a table
	kOperator,
	kPercent,
	kLeftParen,
	kRightParen,
	kSeparator,  // "," or ";"
	kColon,
	kDot,
	kUnknownOperator,
	kInvalid,       // a character that starts no token, or a number beyond the range of double
	kUnterminated,  // a quote without its closing quote
	kDeletedReference,  // #REF!: a reference whose cells were deleted
};

enum class Op { kPlus, kMinus, kMultiply, kDivide, kPower, kConcat, kEqual, kNotEqual, kLess, kGreater, kLessEqual, kGreaterEqual };

struct Token {
	TokenKind kind = TokenKind::kEnd;
	int32_t start = 0;
	int32_t end = 0;  // exclusive
	Op op = Op::kPlus;
	double number = 0;
	std::u32string text;  // kText, kQuotedName: the unescaped content; kWord: the word
};

// Tokens of the whole text, always closed by one kEnd token at the text's end. Stops after the first token that is
// an error (kInvalid, kUnterminated), which the parser reports when it gets there.
std::vector<Token> Tokenize(std::u32string_view text);

}  // namespace numo::lang::detail
