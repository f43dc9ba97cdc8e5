/*
 * Checks the operations that search or change a parsed formula: finding and renaming names and
 * tables, transposing, and following inserted or deleted rows and columns. Tree parses the text,
 * the operation changes the tree in place and returns a count, and WriteFormula shows the result
 * in canonical form. The variants ending in InText take the text along with a tree parsed from
 * that same text, and replace only the parts concerned. A refused change returns 0 and leaves its
 * input as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeDocument.h"

namespace numo::lang::testing {
namespace {

SyntaxTree Tree(const std::string& text) {
	ParseResult parsed = Parse(U(text));
	// EXPECT and not ASSERT, as gtest allows its fatal checks only in functions returning void.
	// After a failure the caller goes on with whatever root there is.
	EXPECT_TRUE(parsed.Ok()) << text;
	// A member of a local variable is not moved by a plain return, so without std::move the tree
	// would be copied.
	return std::move(parsed.root);
}

TEST(Rewrite, UsesNamesAndTablesWhateverTheirCase) {
	const SyntaxTree tree = Tree("Rate*2 + SUM(\"Prices\".A1:B2, 'Q1 Sales'.C3) + A1");
	EXPECT_TRUE(UsesName(tree, U"RATE"));
	EXPECT_FALSE(UsesName(tree, U"Rates"));
	// SUM is a function here, so it is not a use of a name.
	EXPECT_FALSE(UsesName(tree, U"SUM"));
	EXPECT_TRUE(UsesTable(tree, U"prices"));
	EXPECT_TRUE(UsesTable(tree, U"Q1 Sales"));
	EXPECT_FALSE(UsesTable(tree, U"Other"));
}

TEST(Rewrite, RenamingATableChangesOnlyItsReferences) {
	SyntaxTree tree = Tree("\"Prices\".A1 + Prices.B2 + 'prices'.C3:D4 + \"Other\".A1 + A1");
	// Quoted and bare spellings count alike, in any case, and a range counts once. Quotes inside
	// the new name are doubled when written.
	EXPECT_EQ(RenameTable(tree, U"Prices", U"New \"Prices\""), 3);
	EXPECT_EQ(S(WriteFormula(tree)),
			  "\"New \"\"Prices\"\"\".A1 + \"New \"\"Prices\"\"\".B2 + \"New \"\"Prices\"\"\".C3:D4 + \"Other\".A1 + A1");
	// Parsing the result again shows that the quotes in the new name were escaped properly.
	EXPECT_TRUE(Parse(WriteFormula(tree)).Ok());

	// An empty table name is refused, and the next line shows that the old one is still in place.
	EXPECT_EQ(RenameTable(tree, U"Other", U""), 0);
	EXPECT_TRUE(UsesTable(tree, U"Other"));
}

TEST(Rewrite, RenamingANameKeepsOtherWords) {
	SyntaxTree tree = Tree("Rate*2 + rate + SUM(Rate, Rates)");
	EXPECT_EQ(RenameName(tree, U"RATE", U"Tax"), 3);
	EXPECT_EQ(S(WriteFormula(tree)), "Tax * 2 + Tax + SUM(Tax, Rates)");
	// New names that formulas would read as something else are refused.
	for (const char32_t* refused : {U"A1", U"Sum", U"TRUE", U"my tax", U""}) {
		EXPECT_EQ(RenameName(tree, U"Tax", refused), 0) << S(refused);
	}
	EXPECT_EQ(S(WriteFormula(tree)), "Tax * 2 + Tax + SUM(Tax, Rates)");
}

// In the text as the user wrote it, only the uses change: blanks, case and the other words stay.
TEST(Rewrite, RenamingInTheTextKeepsEverythingElseAsWritten) {
	const struct {
		const char* before;
		const char* after;
		int renamed;
	} names[] = {
		{"rate*2 +  Rate + sum( RATE , Rates)", "Tax*2 +  Tax + sum( Tax , Rates)", 3},
		{"(Rate)", "(Tax)", 1},
		{"Rates + 1.50", "Rates + 1.50", 0},
	};
	for (const auto& c : names) {
		std::u32string text = U(c.before);
		// The tree comes from the same text as the string being changed. The row with "1.50" shows
		// that the formula is not written anew, as WriteFormula would shorten it to 1.5.
		EXPECT_EQ(RenameNameInText(text, Tree(c.before), U"RATE", U"Tax"), c.renamed) << c.before;
		EXPECT_EQ(S(text), c.after);
	}
	std::u32string refused = U"Rate + 1";
	EXPECT_EQ(RenameNameInText(refused, Tree("Rate + 1"), U"Rate", U"my tax"), 0);
	EXPECT_EQ(S(refused), "Rate + 1");

	std::u32string tables = U"'prices'.c3:d4 +  Other.a1+prices.$B$2";
	EXPECT_EQ(RenameTableInText(tables, Tree(S(tables)), U"Prices", U"Q1 Prices"), 2);
	// A changed reference is written in canonical form as a whole, so c3:d4 becomes upper case
	// with its table, while Other.a1 and the double blank stay.
	EXPECT_EQ(S(tables), "\"Q1 Prices\".C3:D4 +  Other.a1+\"Q1 Prices\".$B$2");
}

// What rewrites of references stand on: each reference once, in the order written, nested ones included, and a
// change made through the visit is the tree's.
TEST(Rewrite, ReferencesAreVisitedInTheOrderWrittenAndChangedInPlace) {
	// Places references in a call, a nested call, a range, behind a sign and a percent sign, and
	// in brackets, so that a visit that skips one kind of node shows up.
	SyntaxTree tree = Tree("SUM(B1, IF(C2:C3 > 1, -A1%, 0)) + Rate * (\"T\".D4 & E5)");
	std::vector<std::string> seen;
	tree.ForEachReference([&](Reference& reference) {
		// Recorded before the change below, so the list holds the addresses as written.
		seen.push_back(S(WriteReference(reference)));
		++reference.first.row;
		// last is set only for a range, and both corners have to move together.
		if (reference.last) ++reference.last->row;
	});
	EXPECT_EQ(seen, (std::vector<std::string>{"B1", "C2:C3", "A1", "\"T\".D4", "E5"}));
	EXPECT_EQ(S(WriteFormula(tree)), "SUM(B2, IF(C3:C4 > 1, -A2%, 0)) + Rate * (\"T\".D5 & E6)");
	const SyntaxTree copy = tree;
	// Changes the original after copying; if the two shared nodes, the copy would show column A
	// throughout.
	tree.ForEachReference([](Reference& reference) { reference.first.column = 0; });
	EXPECT_EQ(S(WriteFormula(copy)), "SUM(B2, IF(C3:C4 > 1, -A2%, 0)) + Rate * (\"T\".D5 & E6)") << "copies are apart";
}

TEST(Rewrite, TransposingAWholeTableSwapsRowsAndColumns) {
	SyntaxTree tree = Tree("A1 + B3 + E2 + $A$2 + A$3 + \"Other\".B1 + SUM(A1:B3)");
	// The flag says that references without a table name belong to the target table. The area
	// starts at row 0 and column 0 and ends before row 3 and column 5.
	const TransposeTarget target{true, U"Prices", CellArea{0, 0, 3, 5}};
	// Each reference inside the area counts, even A1, which maps to itself; only the one to
	// "Other" is left out.
	EXPECT_EQ(TransposeReferences(tree, target), 6);
	// The "$" marks change sides with their parts: A$3 has a fixed row, so it becomes $C1 with a
	// fixed column.
	EXPECT_EQ(S(WriteFormula(tree)), "A1 + C2 + B5 + $B$1 + $C1 + \"Other\".B1 + SUM(A1:C2)");
}

TEST(Rewrite, TransposingAnAreaMovesOnlyItsCells) {
	SyntaxTree tree = Tree("B2 + C2 + B3 + A1 + D4 + SUM(B2:C3)");
	// Covers B2:C3, as the ends are exclusive. Offsets are swapped relative to B2: C2 is one
	// column to the right and so becomes B3, one row down. A1 and D4 lie outside.
	const TransposeTarget target{true, U"Prices", CellArea{1, 1, 3, 3}};
	EXPECT_EQ(TransposeReferences(tree, target), 4);
	EXPECT_EQ(S(WriteFormula(tree)), "B2 + B3 + C2 + A1 + D4 + SUM(B2:C3)");
}

TEST(Rewrite, FormulasElsewhereFollowByTableName) {
	SyntaxTree tree = Tree("A1 + \"prices\".B1 + \"Other\".B1");
	// With the flag false a bare A1 belongs to some other table and stays, so only the reference
	// that names the table moves.
	const TransposeTarget target{false, U"Prices", CellArea{0, 0, 2, 2}};
	EXPECT_EQ(TransposeReferences(tree, target), 1);
	EXPECT_EQ(S(WriteFormula(tree)), "A1 + \"prices\".A2 + \"Other\".B1");
}

TEST(Rewrite, CellsThatWouldLeaveTheAddressSpaceStay) {
	SyntaxTree tree = Tree("A16384");
	const TransposeTarget target{true, U"Big", CellArea{0, 0, kMaxRows, kMaxRows}};
	// Transposed, row 16384 would become column 16384, which the address space lacks, so the
	// reference is neither changed nor counted.
	EXPECT_EQ(TransposeReferences(tree, target), 0);
	EXPECT_EQ(S(WriteFormula(tree)), "A16384");
}

// References follow their cells when rows or columns come or go: one table of cases, each a move and the formula
// before and after. A range keeps the cells that stay; a reference whose cells all went is #REF!.
TEST(Rewrite, ReferencesFollowTheirCellsAcrossRowsAndColumns) {
	const struct {
		const char* what;
		// The first number is a row or column index from 0, the second a count: RowsInserted(1, 2)
		// puts two rows before row 2. A range grows when they fall inside it and stays when they
		// come after it.
		CellMove move;
		const char* before;
		const char* after;
		// Counts only references that changed, those turned into #REF! included. Unlike in
		// transposing, one that stays put is left out, and so is a #REF! from before.
		int moved;
	} cases[] = {
		{"two rows inserted before row 2", CellMove::RowsInserted(1, 2), "A1 + B2 + $C$3 + SUM(A1:A4)",
		 "A1 + B4 + $C$5 + SUM(A1:A6)", 3},
		{"a row inserted after the range", CellMove::RowsInserted(4, 1), "SUM(A1:A4) + A5", "SUM(A1:A4) + A6", 1},
		{"a column inserted before B", CellMove::ColumnsInserted(1, 1), "A1 + B1 + SUM(A1:C2)", "A1 + C1 + SUM(A1:D2)", 2},
		{"row 2 deleted", CellMove::RowsDeleted(1, 1), "A1 + A2 + A3 + SUM(A1:A5)", "A1 + #REF! + A2 + SUM(A1:A4)", 3},
		{"the range's first rows deleted", CellMove::RowsDeleted(0, 2), "SUM(A1:A5) + SUM(A2:B2)",
		 "SUM(A1:A3) + SUM(#REF!)", 2},
		{"the range's rows all deleted", CellMove::RowsDeleted(1, 3), "SUM(A2:C4)", "SUM(#REF!)", 1},
		{"column B deleted", CellMove::ColumnsDeleted(1, 1), "A1 + B1 + C1 + SUM(A1:C1)", "A1 + #REF! + B1 + SUM(A1:B1)", 3},
		{"deleted stays deleted", CellMove::RowsDeleted(0, 1), "#REF! + A2", "#REF! + A1", 1},
		{"past the last row", CellMove::RowsInserted(0, 1), "A16384", "#REF!", 1},
	};
	for (const auto& c : cases) {
		SyntaxTree tree = Tree(c.before);
		EXPECT_EQ(MoveReferences(tree, MoveTarget{true, U"Prices"}, c.move), c.moved) << c.what;
		EXPECT_EQ(S(WriteFormula(tree)), c.after) << c.what;
	}
}

TEST(Rewrite, OnlyTheReferencesIntoTheTableMove) {
	SyntaxTree tree = Tree("A2 + \"prices\".A2 + \"Other\".A2");
	EXPECT_EQ(MoveReferences(tree, MoveTarget{false, U"Prices"}, CellMove::RowsDeleted(1, 1)), 1);
	// A deleted reference loses its table name too and is written as a plain #REF!.
	EXPECT_EQ(S(WriteFormula(tree)), "A2 + #REF! + \"Other\".A2");
	// In the text as written, only the moved references change.
	std::u32string text = U"a1 +  'Prices'.a3:a4+Other.a3";
	// The moved range is written in canonical form with double quotes; a1, the double blank and
	// Other.a3 keep their spelling.
	EXPECT_EQ(MoveReferencesInText(text, Tree(S(text)), MoveTarget{false, U"Prices"}, CellMove::RowsInserted(0, 1)), 1);
	EXPECT_EQ(S(text), "a1 +  \"Prices\".A4:A5+Other.a3");
}

}  // namespace
}  // namespace numo::lang::testing
