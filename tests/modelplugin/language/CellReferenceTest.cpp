/*
 * Checks the conversions between references and text in both directions: column index and letters,
 * A1-style words and cells, references and quoted table names in formulas. Rows and columns are
 * counted from 0 in the code and from 1 or from A in the text, so A1 is row 0, column 0. Column
 * letters and name quotings are compared with shared case tables, and the cases written out here
 * add round trips, limits and refusals.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ColumnLetterCases.h"
#include "FakeDocument.h"
#include "TableNameQuotingCases.h"

namespace numo::lang::testing {
namespace {

TEST(ColumnLetters, FollowTheSharedTable) {
	for (const auto& c : numocases::kColumnLetterCases) {
		EXPECT_EQ(S(ColumnLetters(c.column)), c.letters) << c.column;
		EXPECT_EQ(ColumnFromLetters(U(c.letters)), c.column) << c.letters;
	}
	// A column that has no letters gives an empty text, while letters that give no column yield
	// nullopt, so the two directions refuse differently.
	for (int32_t column : numocases::kColumnsWithoutLetters) EXPECT_EQ(S(ColumnLetters(column)), "") << column;
	for (const char* letters : numocases::kLettersPastTheLargestColumn)
		EXPECT_EQ(ColumnFromLetters(U(letters)), std::nullopt) << letters;
}

TEST(ColumnLetters, RoundTripsEveryIndexUpToTheLimitOfInt32) {
	// The loop runs past the change from three letters to four: 26 + 676 + 17576 = 18278 indices
	// have at most three letters, so AAAA is index 18278.
	for (int32_t column = 0; column < 20000; ++column) {
		ASSERT_EQ(ColumnFromLetters(ColumnLetters(column)), column);
	}
	const int32_t max = std::numeric_limits<int32_t>::max();
	EXPECT_EQ(ColumnFromLetters(ColumnLetters(max)), max);
	EXPECT_EQ(ColumnFromLetters(ColumnLetters(max - 1)), max - 1);
}

TEST(ColumnLetters, InverseRefusesWhatIsNoColumn) {
	// Far longer runs than the largest index (the shared table has those just past it).
	EXPECT_EQ(ColumnFromLetters(U"ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ"), std::nullopt);
	EXPECT_EQ(ColumnFromLetters(U""), std::nullopt);
	EXPECT_EQ(ColumnFromLetters(U"A1"), std::nullopt);
	EXPECT_EQ(ColumnFromLetters(U("Ä")), std::nullopt);
	// Lower case reads like upper case: 24*676 + 6*26 + 4 = 16384, less 1 for counting from 0.
	EXPECT_EQ(ColumnFromLetters(U"xfd"), 16383);
}

// The last row is 16384 and the last column XFC. XFD1 is refused although ColumnFromLetters reads
// XFD, so the narrower limit belongs to ParseCellRef.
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
		// This has to be an ASSERT, because the lines below dereference the cell. For refused
		// words the remaining expected fields are not compared.
		ASSERT_EQ(cell.has_value(), c.cell) << c.word;
		if (!cell) continue;
		EXPECT_EQ(cell->row, c.row) << c.word;
		EXPECT_EQ(cell->column, c.column) << c.word;
		EXPECT_EQ(cell->rowAbsolute, c.rowAbsolute) << c.word;
		EXPECT_EQ(cell->columnAbsolute, c.columnAbsolute) << c.word;
	}
}

TEST(CellRef, TextPutsDollarsBeforeLettersAndDigits) {
	// The braces hold row, column, rowAbsolute and columnAbsolute, so the row comes first although
	// the text starts with the column: 27 becomes AB and row 9 becomes 10.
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

// The language writes the double-quoted form and reads both it and the apostrophe form an address term writes.
TEST(TableNames, QuotingFollowsTheSharedTableAndReadsBack) {
	for (const auto& c : numocases::kTableNameQuotingCases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(S(QuoteTableName(U(c.name))), c.inFormula);
		for (const char* quoted : {c.inFormula, c.inTerm}) {
			const std::u32string text = U(quoted) + U".B2";
			const ParseResult parsed = Parse(text);
			if (*c.name == 0) {
				// An empty name may fail to parse or parse as something else, but must not come
				// out as a reference with a table. Ok() is tested first, so the root is only
				// looked at after a successful parse.
				EXPECT_FALSE(parsed.Ok() && parsed.root.Root().kind == NodeKind::kReference &&
							 parsed.root.ReferenceOf(parsed.root.Root()).table)
					<< quoted << ": the empty name names no table";
				continue;
			}
			ASSERT_TRUE(parsed.Ok()) << quoted;
			ASSERT_EQ(parsed.root.Root().kind, NodeKind::kReference) << quoted;
			EXPECT_EQ(S(*parsed.root.ReferenceOf(parsed.root.Root()).table), c.name) << quoted;
			// Both quoted inputs must be written back in the double-quoted form, so reading the
			// apostrophe form and writing it again changes the text but not the table.
			EXPECT_EQ(S(WriteFormula(parsed.root)), std::string(c.inFormula) + ".B2") << quoted;
		}
	}
}

}  // namespace
}  // namespace numo::lang::testing
