/*
 * Checks what Parse makes of formula text: the canonical form WriteFormula gives back, the error
 * code and range of refused text, and the limits on nesting and odd characters. Canonical joins
 * Parse and WriteFormula and turns a failure into a text starting with "error", which the round
 * trip test looks for. Error ranges count characters from 0 in the text as given, with its blanks
 * and leading "=". The last test covers the lookup of names and messages by numeric code.
 */
#include <gtest/gtest.h>

#include <string>

#include "FakeDocument.h"

namespace numo::lang::testing {
namespace {

std::string Canonical(const std::string& text) {
	const ParseResult parsed = Parse(U(text));
	// Returning the error's name as text makes a table row that fails to parse show its reason in
	// the failed comparison.
	if (!parsed.Ok()) return std::string("error ") + std::string(ParseErrorName(static_cast<int32_t>(parsed.error)));
	return S(WriteFormula(parsed.root));
}

TEST(Parser, WritesTheCanonicalForm) {
	const struct {
		const char* text;
		// The leading "=" and outer blanks go, functions and cells become upper case, and ";"
		// becomes ", ". The corners of a range are sorted by column and row apart, each keeping
		// its own "$": "$B3:A$1" becomes "A$1:$B3". Table names get double quotes, and a range
		// names its table once even if the text repeats it in another case.
		const char* canonical;
	} cases[] = {
		{"=1+2", "1 + 2"},
		{"  -2^2 ", "-2 ^ 2"},
		{"sum(a1:b3; 2)", "SUM(A1:B3, 2)"},
		{"SUM ( 1 )", "SUM(1)"},
		{"pi()", "PI()"},
		{"true", "TRUE"},
		{"1<>2", "1 <> 2"},
		{"1--1", "1 - -1"},
		{"50%", "50%"},
		{"(1+2)*3", "(1 + 2) * 3"},
		{"\"a\"&\"b\"", "\"a\" & \"b\""},
		{"\"say \"\"hi\"\"\"", "\"say \"\"hi\"\"\""},
		{"1.50", "1.5"},
		{"1e3", "1000"},
		{".5", "0.5"},
		{"5.", "5"},
		{"1E+21", "1e+21"},
		{"B3:A1", "A1:B3"},
		{"$B3:A$1", "A$1:$B3"},
		{"\"Prices\".c2", "\"Prices\".C2"},
		{"Sales.A1", "\"Sales\".A1"},
		{"'Q1 Sales'.$B$2", "\"Q1 Sales\".$B$2"},
		{"\"Bob\"\"s\".A1", "\"Bob\"\"s\".A1"},
		{"'Bob''s'.A1", "\"Bob's\".A1"},
		{"\"Table 1\".A1:B3", "\"Table 1\".A1:B3"},
		{"\"Prices\".A1:\"prices\".B3", "\"Prices\".A1:B3"},
		{"Rate*2", "Rate * 2"},
		{"XFD1+A16385+A0", "XFD1 + A16385 + A0"},
		{"1abc", "1abc"},
		{"Résumé + 1", "Résumé + 1"},
		{"SUM(A1, B2)", "SUM(A1, B2)"},
		{"=SUM(\"Prices\".A1:B3)", "SUM(\"Prices\".A1:B3)"},
		{"#ref!+1", "#REF! + 1"},
		{"SUM(#REF!, A1)", "SUM(#REF!, A1)"},
	};
	for (const auto& c : cases) EXPECT_EQ(Canonical(c.text), c.canonical) << c.text;
}

TEST(Parser, CanonicalTextParsesToItself) {
	for (const char* text : {"1+2*3-4/5^6&\"x\"<=7", "-+-A1%%", "IF(A1>=2, \"yes\", 'T''s'.B2:C3)",
							 "((((1))))", "1e-7 * 1.7976931348623157e308", "SUM(A1:B2;C3;-D4%)", "-#REF!%"}) {
		const std::string once = Canonical(text);
		// rfind from position 0 tests for the prefix alone. Without this stop the failure text
		// would be parsed in turn, and as two words side by side are a missing operator, that
		// failure would reproduce itself and pass.
		ASSERT_EQ(once.rfind("error", 0), std::string::npos) << text;
		EXPECT_EQ(Canonical(once), once) << text;
	}
}

TEST(Parser, ErrorCodesAndTheirRanges) {
	using E = ParseError;
	const struct {
		// Numbers that a double cannot hold are refused at both ends: "1e999" is too large and
		// "1e-400" too small. A blank matters before a bracket: in "A1(2)" the name is at fault,
		// in "A1 (2)" the bracket.
		const char* text;
		ParseError error;
		// The range covers the part at fault, not the place where parsing stopped: "SUM(1, 2"
		// marks the four characters of "SUM(", and "1 + ( )" marks both brackets with the blank
		// between them. An unterminated string runs to the end of the text.
		int32_t start, length;
	} cases[] = {
		{"", E::kMissingRightOperand, 0, 0},
		{"   ", E::kMissingRightOperand, 0, 3},
		{"=", E::kMissingRightOperand, 0, 1},
		{"1+", E::kMissingRightOperand, 1, 1},
		{"SUM(1+)", E::kMissingRightOperand, 5, 1},
		{"A1:", E::kMissingRightOperand, 2, 1},
		{"*2", E::kMissingLeftOperand, 0, 1},
		{"(&2)", E::kMissingLeftOperand, 1, 1},
		{"*", E::kOperatorRequiresTwoOperands, 0, 1},
		{"(*)", E::kOperatorRequiresTwoOperands, 1, 1},
		{"-", E::kOperatorRequiresOneOperand, 0, 1},
		{"SUM(-)", E::kOperatorRequiresOneOperand, 4, 1},
		{"1+-", E::kOperatorRequiresOneOperand, 2, 1},
		{"1*/2", E::kMisusedBinaryOperator, 2, 1},
		{"1 +* 2", E::kMisusedBinaryOperator, 3, 1},
		{"1:2", E::kMisusedBinaryOperator, 1, 1},
		{"A1:Rate", E::kMisusedBinaryOperator, 2, 1},
		{"1+%", E::kMisusedUnaryOperator, 2, 1},
		{"%5", E::kMisusedUnaryOperator, 0, 1},
		{"1 == 2", E::kUnknownOperator, 2, 2},
		{"1 ! 2", E::kUnknownOperator, 2, 1},
		{"2**3", E::kUnknownOperator, 1, 2},
		{"1 \u00a7 2", E::kInvalidToken, 2, 1},
		{".", E::kInvalidToken, 0, 1},
		{"1e999", E::kInvalidToken, 0, 5},
		{"2*1e-400", E::kInvalidToken, 2, 6},
		{"\"abc", E::kUnterminatedString, 0, 4},
		{"1 & \"abc", E::kUnterminatedString, 4, 4},
		{"'Q1 Sales.A1", E::kUnterminatedString, 0, 12},
		{"FOO(1)", E::kUnknownFunction, 0, 3},
		{"A1(2)", E::kInvalidFunctionName, 0, 2},
		{"1abc(2)", E::kInvalidFunctionName, 0, 4},
		{"A1 (2)", E::kInvalidOpeningBracket, 3, 1},
		{"2(3)", E::kInvalidOpeningBracket, 1, 1},
		{"(1)(2)", E::kInvalidOpeningBracket, 3, 1},
		{"SUM A1", E::kMissingLeftBracket, 0, 3},
		{"max", E::kMissingLeftBracket, 0, 3},
		{"SUM(1, 2", E::kMissingRightBracket, 0, 4},
		{"SUM(", E::kMissingRightBracket, 0, 4},
		{"(1+2", E::kMissingClosingBracket, 0, 1},
		{"1+2)", E::kMissingOpeningBracket, 3, 1},
		{")", E::kMissingOpeningBracket, 0, 1},
		{"()", E::kEmptyBrackets, 0, 2},
		{"1 + ( )", E::kEmptyBrackets, 4, 3},
		{"SUM()", E::kEmptyBrackets, 3, 2},
		{"1 2", E::kMissingOperator, 2, 1},
		{"A1 B1", E::kMissingOperator, 3, 2},
		{"\"a\" \"b\"", E::kMissingOperator, 4, 3},
		{"1, 2", E::kMisusedArgumentSeparator, 1, 1},
		{"SUM(,1)", E::kMisusedArgumentSeparator, 4, 1},
		{"SUM(1,,2)", E::kMisusedArgumentSeparator, 6, 1},
		{"SUM(1,)", E::kMisusedArgumentSeparator, 5, 1},
		{"(1;2)", E::kMisusedArgumentSeparator, 2, 1},
		{"$A$0", E::kInvalidName, 0, 4},
		{"$x", E::kInvalidName, 0, 2},
		{"1e", E::kInvalidName, 0, 2},
		{"\"\".A1", E::kInvalidName, 0, 3},
		{"Sales.Total", E::kInvalidName, 6, 5},
		{"Sales. A1", E::kInvalidName, 0, 6},
		{"'Q1 Sales'", E::kInvalidName, 0, 10},
		{"\"Prices\".A1:\"Other\".B2", E::kInvalidName, 12, 8},
		{"A1:\"Other\".B2", E::kInvalidName, 3, 8},
	};
	for (const auto& c : cases) {
		const ParseResult parsed = Parse(U(c.text));
		EXPECT_EQ(parsed.error, c.error) << c.text << ": " << ParseErrorName(static_cast<int32_t>(parsed.error));
		EXPECT_EQ(parsed.errorStart, c.start) << c.text;
		EXPECT_EQ(parsed.errorLength, c.length) << c.text;
	}
}

TEST(Parser, NestingIsCappedWithAnErrorNotACrash) {
	// Exactly kMaxNesting brackets must still parse, so this and the next case pin the limit from
	// both sides.
	const std::u32string allowed = std::u32string(kMaxNesting, U'(') + U"1" + std::u32string(kMaxNesting, U')');
	EXPECT_TRUE(Parse(allowed).Ok());

	const int deep = 100000;
	const ParseResult brackets = Parse(std::u32string(deep, U'(') + U"1" + std::u32string(deep, U')'));
	EXPECT_EQ(brackets.error, ParseError::kInvalidOpeningBracket);
	// The brackets at 0 to kMaxNesting - 1 are allowed, so the first one too many stands at index
	// kMaxNesting.
	EXPECT_EQ(brackets.errorStart, kMaxNesting);

	std::u32string calls;
	for (int i = 0; i < deep; ++i) calls += U"ABS(";
	const ParseResult functions = Parse(calls + U"1" + std::u32string(deep, U')'));
	EXPECT_EQ(functions.error, ParseError::kInvalidOpeningBracket);
	// Each "ABS(" takes four characters with its bracket at offset 3, so the first call too many
	// starts at kMaxNesting * 4 and the error marks its bracket, not its name.
	EXPECT_EQ(functions.errorStart, kMaxNesting * 4 + 3);
}

TEST(Parser, LongFlatFormulasNeedNoDepth) {
	// Signs, percent signs and chains of one operator do not nest, however long.
	std::u32string sum = U"1";
	for (int i = 0; i < 100000; ++i) sum += U"+1";
	const ParseResult chain = Parse(sum);
	ASSERT_TRUE(chain.Ok());
	FakeDocument document;
	// Evaluating the chain shows that this step copes with the length as well: the first 1 and
	// 100000 more make 100001.
	EXPECT_EQ(document.Evaluate(S(sum)), Value::Number(100001));

	// Signs before and percent signs after an operand must not use up the nesting limit either;
	// the value is not checked.
	EXPECT_TRUE(Parse(std::u32string(100000, U'-') + U"1" + std::u32string(100000, U'%')).Ok());
}

TEST(Parser, OddCharactersAreRefusedSafely) {
	// Zero, lone surrogates and values above 0x10FFFF, alone, after a cell and inside quotes.
	const std::u32string odd[] = {
		std::u32string(1, char32_t{0}),
		std::u32string(1, char32_t{0xD800}),
		std::u32string(1, char32_t{0x110000}),
		std::u32string(1, char32_t{0xFFFFFFFF}),
		U"A1" + std::u32string(1, char32_t{0xDFFF}),
		U"\"" + std::u32string(1, char32_t{0x110000}) + U"\"",
	};
	for (const std::u32string& text : odd) {
		const ParseResult parsed = Parse(text);
		// Either outcome is accepted here; what counts is that a reported range stays within the
		// text, so that a caller can mark it.
		if (!parsed.Ok()) {
			EXPECT_GE(parsed.errorStart, 0);
			EXPECT_LE(parsed.errorStart + parsed.errorLength, static_cast<int32_t>(text.size()));
		}
	}
	// The lone surrogate must be refused. The index ties this line to the order of the array
	// above.
	EXPECT_EQ(Parse(odd[1]).error, ParseError::kInvalidToken);
}

TEST(Parser, FunctionNamesComeFromTheRegistryGiven) {
	const FunctionInfo only[] = {{"qy14f6kNumoTwiceFunctionNameKey", U"TWICE", U"TWICE(number)", U"", 0, true, 1, 1,
								  nullptr}};
	const FunctionCategory category[] = {{"qy14f6kNumoMathCategoryKey", U"Math"}};
	const FunctionRegistry registry(category, only);
	// Function names are matched whatever their case, in a registry passed in as in the default
	// one.
	EXPECT_TRUE(Parse(U"twice(2)", registry).Ok());
	// The bracket makes SUM a call, and the default registry, which has SUM, is not consulted.
	EXPECT_EQ(Parse(U"SUM(2)", registry).error, ParseError::kUnknownFunction);
	// Without SUM in the registry the word is a name.
	EXPECT_TRUE(Parse(U"SUM", registry).Ok());
}

TEST(ErrorCodes, NamesAreLookedUpByValue) {
	// The codes run without a gap from 0x14F600 to 0x14F613, and the values just outside on either
	// side give "Unknown error". A code added at the end would need the expectation for 0x14F614
	// moved.
	EXPECT_EQ(ParseErrorName(0x14F600), "kNumoInvalidNameErrorCode");
	EXPECT_EQ(ParseErrorName(0x14F611), "kNumoEmptyBracketsErrorCode");
	EXPECT_EQ(ParseErrorName(0x14F612), "kNumoMissingOperatorErrorCode");
	EXPECT_EQ(ParseErrorName(0x14F613), "kNumoMisusedArgumentSeparatorErrorCode");
	EXPECT_EQ(ParseErrorName(0x14F614), "Unknown error");
	EXPECT_EQ(ParseErrorName(0x14F5FF), "Unknown error");
	EXPECT_EQ(ParseErrorName(0), "Unknown error");
	// Runs over the whole range, so a new code without a message fails here.
	for (int32_t code = kFirstParseErrorCode; code <= kLastParseErrorCode; ++code) {
		EXPECT_FALSE(ParseErrorMessage(code).empty());
	}
}

}  // namespace
}  // namespace numo::lang::testing
