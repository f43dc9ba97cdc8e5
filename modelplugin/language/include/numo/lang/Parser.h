#pragma once

#include <cstdint>
#include <string_view>

#include "numo/lang/Ast.h"
#include "numo/lang/ErrorCodes.h"
#include "numo/lang/Functions.h"

namespace numo::lang {

// Parentheses and function calls nest at most this deep; one more is refused with kInvalidOpeningBracket.
inline constexpr int kMaxNesting = 100;

struct ParseResult {
	ParseError error = ParseError::kNone;
	int32_t errorStart = 0;   // in code points
	int32_t errorLength = 0;  // in code points
	SyntaxTree root;          // the formula, when error is kNone

	bool Ok() const { return error == ParseError::kNone; }
};

// Reads a formula. Function names are looked up in the registry given, which must outlive the tree (its nodes
// point into it). Any text is safe: the result is the tree or exactly one error with its range.
ParseResult Parse(std::u32string_view text, const FunctionRegistry& functions = FunctionRegistry::Standard());

// A name that formulas can refer to: CheckName passes it, and it is neither TRUE, FALSE nor a function's name.
bool IsUsableName(std::u32string_view name, const FunctionRegistry& functions = FunctionRegistry::Standard());

}  // namespace numo::lang
