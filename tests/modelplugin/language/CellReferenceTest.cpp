#include <gtest/gtest.h>

#include <limits>

#include "FakeDocument.h"

namespace numo::lang::testing {
namespace {

TEST(ColumnLetters, BijectiveBase26) {
	const struct {
		int32_t column;  // 0-based
		const char* letters;
	} cases[] = {
		{0, "A"},     {25, "Z"},     {26, "AA"},    {27, "AB"},    {51, "AZ"},     {52, "BA"},    {675, "YZ"},
		{676, "ZA"},  {701, "ZZ"},   {702, "AAA"},  {16382, "XFC"}, {16383, "XFD"}, {18277, "ZZZ"}, {18278, "AAAA"},
	};
	for (const auto& c : cases) {
		EXPECT_EQ(S(ColumnLetters(c.column)), c.letters) << c.column;
		EXPECT_EQ(ColumnFromLetters(U(c.letters)), c.column) << c.letters;
	}
	EXPECT_EQ(S(ColumnLetters(-1)), "");
}

TEST(ColumnLetters, RoundTripsEveryIndexUpToTheLimitOfInt32) {
	for (int32_t column = 0; column < 20000; ++column) {
		ASSERT_EQ(ColumnFromLetters(ColumnLetters(column)), column);
	}
	const int32_t max = std::numeric_limits<int32_t>::max();
	EXPECT_EQ(ColumnFromLetters(ColumnLetters(max)), max);
	EXPECT_EQ(ColumnFromLetters(ColumnLetters(max - 1)), max - 1);
}

TEST(ColumnLetters, InverseRefusesWhatIsNoColumn) {
	const int32_t max = std::numeric_limits<int32_t>::max();
	// The letters after those of the largest index, and far longer runs.
	std::u32string beyond = ColumnLetters(max);
	beyond.back() = static_cast<char32_t>(beyond.back() + 1);
	EXPECT_EQ(ColumnFromLetters(beyond), std::nullopt);
	EXPECT_EQ(ColumnFromLetters(U"ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ"), std::nullopt);
	EXPECT_EQ(ColumnFromLetters(U""), std::nullopt);
	EXPECT_EQ(ColumnFromLetters(U"A1"), std::nullopt);
	EXPECT_EQ(ColumnFromLetters(U("Ä")), std::nullopt);
	EXPECT_EQ(ColumnFromLetters(U"xfd"), 16383);
}

TEST(CellRef, ReadsCellsWithinTheLimits) {
	const struct {
		const char* word;
		bool cell;
		int32_t row, column;
		bool rowAbsolute, columnAbsolute;
	} cases[] = {
		{"A1", true, 0, 0, false, false},
		{"a1", true, 0, 0, false, false},
		{"$A$1", true, 0, 0, true, true},
		{"A$1", true, 0, 0, true, false},
		{"$B2", true, 1, 1, false, true},
		{"A01", true, 0, 0, false, false},
		{"XFC16384", true, 16383, 16382, false, false},
		{"A0", false, 0, 0, false, false},
		{"A16385", false, 0, 0, false, false},
		{"XFD1", false, 0, 0, false, false},
		{"AAAA1", false, 0, 0, false, false},
		{"A110000000001", false, 0, 0, false, false},
		{"A$$1", false, 0, 0, false, false},
		{"1A1", false, 0, 0, false, false},
		{"A1B", false, 0, 0, false, false},
		{"A", false, 0, 0, false, false},
		{"$", false, 0, 0, false, false},
	};
	for (const auto& c : cases) {
		const auto cell = ParseCellRef(U(c.word));
		ASSERT_EQ(cell.has_value(), c.cell) << c.word;
		if (!cell) continue;
		EXPECT_EQ(cell->row, c.row) << c.word;
		EXPECT_EQ(cell->column, c.column) << c.word;
		EXPECT_EQ(cell->rowAbsolute, c.rowAbsolute) << c.word;
		EXPECT_EQ(cell->columnAbsolute, c.columnAbsolute) << c.word;
	}
}

TEST(CellRef, TextPutsDollarsBeforeLettersAndDigits) {
	EXPECT_EQ(S(CellRefText({9, 27, false, true})), "$AB10");
	EXPECT_EQ(S(CellRefText({0, 0, true, true})), "$A$1");
	EXPECT_EQ(S(CellRefText({99, 0, true, false})), "A$100");
}

TEST(CellRef, ReferenceTextNamesItsTable) {
	Reference reference;
	reference.first = {0, 0, false, false};
	reference.last = CellRef{4, 2, true, true};
	EXPECT_EQ(S(WriteReference(reference)), "A1:$C$5");
	reference.table = U"Q1 \"Sales\"";
	EXPECT_EQ(S(WriteReference(reference)), "\"Q1 \"\"Sales\"\"\".A1:$C$5");
}

TEST(TableNames, QuotingRoundTripsThroughTheParser) {
	for (const char* name : {"Prices", "Q1 Sales", "Bob's", "Say \"hi\"", "\"\"", "a.b", "Ünïcode 表", "x:y, (z)"}) {
		const std::u32string text = QuoteTableName(U(name)) + U".B2";
		const ParseResult parsed = Parse(text);
		ASSERT_TRUE(parsed.Ok()) << name;
		ASSERT_EQ(parsed.root.kind, NodeKind::kReference);
		EXPECT_EQ(S(*parsed.root.reference.table), name);
		EXPECT_EQ(WriteFormula(parsed.root), text) << name;
	}
	EXPECT_EQ(S(QuoteTableName(U"Bob\"s")), "\"Bob\"\"s\"");
}

}  // namespace
}  // namespace numo::lang::testing
