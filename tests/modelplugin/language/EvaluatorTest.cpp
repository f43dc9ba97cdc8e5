/*
 * Runs formulas through FakeDocument and compares the resulting values, written as short tagged
 * strings, with expected ones. The tests go from single expressions over cells, names and ranges
 * to the limits on recursion and text length. Failures inside a formula are values as well, so
 * they are compared by kind like other results, and in places by their message. The last tests
 * leave formulas aside and exercise the evaluation stack and the reading of cell texts directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "FakeDocument.h"

namespace numo::lang::testing {
namespace {

// "n:<number>", "t:<text>", "b:TRUE", or "e:<kind>" for an error value.
std::string Describe(const Value& value) {
	// The prefix keeps equal-looking results of different types apart: the number 33 is \"n:33\"
	// and the text 33 is \"t:33\".
	switch (value.Type()) {
	case ValueType::kEmpty:
		return "empty";
	case ValueType::kNumber:
		return "n:" + S(ValueText(value));
	case ValueType::kText:
		return "t:" + S(value.AsText());
	case ValueType::kBoolean:
		return std::string("b:") + (value.AsBoolean() ? "TRUE" : "FALSE");
	case ValueType::kError:
		switch (value.Error()) {
		case ErrorKind::kDivisionByZero:
			return "e:div0";
		case ErrorKind::kWrongType:
			return "e:type";
		case ErrorKind::kBadNumber:
			return "e:num";
		case ErrorKind::kCircularReference:
			return "e:circular";
		case ErrorKind::kUnknownTable:
			return "e:table";
		case ErrorKind::kCellOutsideTable:
			return "e:outside";
		case ErrorKind::kNoTable:
			return "e:notable";
		case ErrorKind::kUnknownName:
			return "e:name";
		case ErrorKind::kWrongArguments:
			return "e:args";
		case ErrorKind::kTooDeep:
			return "e:deep";
		case ErrorKind::kTextTooLong:
			return "e:long";
		case ErrorKind::kDeletedReference:
			return "e:ref";
		}
	}
	// Reached only for a type or error kind without a case above, so a newly added kind shows up
	// as \"?\" in a failing comparison.
	return "?";
}

struct Case {
	const char* formula;
	const char* result;
};

void ExpectResults(FakeDocument& document, const std::string& table, std::initializer_list<Case> cases) {
	for (const Case& c : cases) EXPECT_EQ(Describe(document.Evaluate(c.formula, table)), c.result) << c.formula;
}

// Operators of equal rank group from the left, powers included: 2^3^2 is (2^3)^2 = 64. The sign
// binds tighter than the power, so -2^2 is (-2)^2 = 4. Joining with & comes after addition, so
// 1+2&3 joins 3 and 3 into the text 33, and comparisons come last.
TEST(Evaluator, PrecedenceAndAssociativity) {
	FakeDocument document;
	ExpectResults(document, "",
				  {
					  {"1+2*3", "n:7"},
					  {"(1+2)*3", "n:9"},
					  {"10-4-3", "n:3"},
					  {"12/3/2", "n:2"},
					  {"2^3^2", "n:64"},
					  {"-2^2", "n:4"},
					  {"2^-1", "n:0.5"},
					  {"2*-3", "n:-6"},
					  {"1--1", "n:2"},
					  {"+\"a\"", "t:a"},
					  {"50%*2", "n:1"},
					  {"-50%", "n:-0.5"},
					  {"200%%", "n:0.02"},
					  {"1+2&3", "t:33"},
					  {"\"a\"&1+1", "t:a2"},
					  {"1+1=2", "b:TRUE"},
					  {"1<2=TRUE", "b:TRUE"},
					  {"2&2=\"22\"", "b:TRUE"},
				  });
}

// Numbers are shown with 15 significant digits, which is why 0.1+0.2 reads 0.3. Text that reads as
// a number converts in arithmetic, spaces around it included. Comparisons do not convert: numbers
// sort before text and text before booleans, so 1<\"0\" and \"z\"<FALSE both hold, and letter case
// is ignored.
TEST(Evaluator, ValuesAndConversions) {
	FakeDocument document;
	ExpectResults(document, "",
				  {
					  {"1/3", "n:0.333333333333333"},
					  {"0.1+0.2", "n:0.3"},
					  {"\"3\"+4", "n:7"},
					  {"\" 2.5e1 \"*2", "n:50"},
					  {"\"x\"+1", "e:type"},
					  {"TRUE+TRUE", "n:2"},
					  {"\"abc\"=\"ABC\"", "b:TRUE"},
					  {"\"a\"<\"B\"", "b:TRUE"},
					  {"1<\"0\"", "b:TRUE"},
					  {"\"z\"<FALSE", "b:TRUE"},
					  {"1&TRUE", "t:1TRUE"},
				  });
}

// With two failing operands the left one decides: (1/0)+\"x\" is a division by zero, not a wrong
// type. A result too large for a double, such as 1e308*10, is a bad number instead of infinity.
TEST(Evaluator, ArithmeticFailuresAreErrorValues) {
	FakeDocument document;
	ExpectResults(document, "",
				  {
					  {"1/0", "e:div0"},
					  {"1/(2-2)", "e:div0"},
					  {"0^-1", "e:div0"},
					  {"0^0", "e:num"},
					  {"(-8)^(1/3)", "e:num"},
					  {"1e308*10", "e:num"},
					  {"(1/0)+\"x\"", "e:div0"},
					  {"1/0&\"x\"", "e:div0"},
				  });
	const Value error = document.Evaluate("5/0");
	EXPECT_EQ(S(error.AsText()), "Division by zero");
}

// A reference whose cells were deleted is an error wherever it stands, and says why.
TEST(Evaluator, ADeletedReferenceIsTheReferenceError) {
	FakeDocument document;
	ExpectResults(document, "", {{"#REF!", "e:ref"}, {"1+#REF!", "e:ref"}, {"SUM(1, #REF!)", "e:ref"}, {"IFERROR(#REF!, 7)", "n:7"}});
	EXPECT_EQ(S(document.Evaluate("#REF!*2").AsText()), "A cell this formula read was deleted");
}

class TablesTest : public ::testing::Test {
protected:
	// In Prices, A2 is 10+20 = 30, B2 is empty, C2 is an error and B3 is 3*2 = 6 through the
	// table's own Rate. In Cycle, A1 and B1 refer to each other, C1 to itself, and D1 reaches A1
	// through the name ViaCell.
	void SetUp() override {
		document.AddTable("Prices", {
										{"10", "20", "abc"},
										{"=A1+B1", "", "=1/0"},
										{"5", "=Rate*2", "=C1&\"!\""},
									});
		document.AddTable("Q1 Sales", {{"1", "2"}, {"3", "=SUM(A1:B1)"}});
		document.AddTable("Bob's", {{"7"}});
		document.AddName("", "Rate", "0.5");
		document.AddName("", "Tax", "Rate*100");
		document.AddName("", "Loop1", "Loop2+1");
		document.AddName("", "Loop2", "Loop1");
		document.AddName("", "Self", "Self*2");
		document.AddName("", "ViaCell", "\"Cycle\".A1");
		// Has to follow the AddTable of Prices: AddName looks the table up at once, and a table
		// not found gives context 0, which would make this a second global Rate.
		document.AddName("Prices", "Rate", "3");
		document.AddTable("Cycle", {{"=B1", "=A1", "=C1", "=ViaCell"}});
	}

	FakeDocument document;
};

// An empty cell counts as 0 by itself and in a sum, but as empty text when joined. A range used as
// a single value is a wrong type unless it covers one cell, as B2:B2 does. The table is 3 by 3, so
// D1 and A4 lie outside it.
TEST_F(TablesTest, CellsOfTheFormulasOwnTable) {
	ExpectResults(document, "Prices",
				  {
					  {"A1+B1", "n:30"},
					  {"A2", "n:30"},
					  {"B2", "n:0"},
					  {"B2+1", "n:1"},
					  {"B2&\"x\"", "t:x"},
					  {"C1", "t:abc"},
					  {"C1+1", "e:type"},
					  {"C2", "e:div0"},
					  {"C3", "t:abc!"},
					  {"$A$1*a$2", "n:300"},
					  {"D1", "e:outside"},
					  {"A4", "e:outside"},
					  {"A1:A2", "e:type"},
					  {"B2:B2+1", "n:1"},
				  });
}

TEST_F(TablesTest, CellsOfOtherTables) {
	ExpectResults(document, "Prices",
				  {
					  {"\"Q1 Sales\".B2", "n:3"},
					  {"SUM('Q1 Sales'.A1:B2)", "n:9"},
					  {"\"q1 sales\".A2", "n:3"},
					  {"\"Bob's\".A1", "n:7"},
					  {"'Bob''s'.A1", "n:7"},
					  {"\"Nope\".A1", "e:table"},
					  {"SUM(\"Nope\".A1:B2)", "e:table"},
					  {"\"Bob's\".B1", "e:outside"},
				  });
	// Without a table of its own a formula still reaches qualified cells, but a bare A1 has
	// nothing to refer to, which is a different error from an unknown table.
	ExpectResults(document, "", {{"\"Prices\".A2", "n:30"}, {"A1", "e:notable"}, {"SUM(A1:B2)", "e:notable"}});
	const Value missing = document.Evaluate("\"Nope\".A1", "Prices");
	EXPECT_EQ(S(missing.AsText()), "There is no table \"Nope\"");
	EXPECT_EQ(S(document.Evaluate("\"Bob's\".B1").AsText()), "The cell \"Bob's\".B1 lies outside its table");
}

TEST_F(TablesTest, NamesLookInTheOwnContextFirst) {
	// Tax is global, so its formula runs in the document's context and sees the global Rate:
	// 0.5*100 = 50, even when asked from Prices, where Rate itself is 3.
	ExpectResults(document, "Prices", {{"Rate", "n:3"}, {"rate*2", "n:6"}, {"B3", "n:6"}, {"Tax", "n:50"}});
	ExpectResults(document, "Q1 Sales", {{"Rate", "n:0.5"}, {"Unknown+1", "e:name"}});
	EXPECT_EQ(S(document.Evaluate("Unknown").AsText()), "There is no name Unknown");
}

// SUM(A1:B3) is 10+20+30+5+6 = 71 with the empty B2 skipped, and rows past the table add nothing.
// COUNT passes over the error in C2 and finds 5 numbers, while COUNTA counts it and leaves out
// only B2, giving 8. Text typed as an argument converts, text in a cell is skipped. A range wholly
// outside the table sums to 0, but the single cell D1 is an error.
TEST_F(TablesTest, RangesSkipWhatIsNotANumberAndStopAtErrors) {
	ExpectResults(document, "Prices",
				  {
					  {"SUM(A1:B3)", "n:71"},
					  {"SUM(A1:B99)", "n:71"},
					  {"SUM(A1:C1)", "n:30"},
					  {"SUM(A1:C3)", "e:div0"},
					  {"SUM(C1)", "n:0"},
					  {"SUM(\"7\", C1)", "n:7"},
					  {"COUNT(A1:C3)", "n:5"},
					  {"COUNTA(A1:C3)", "n:8"},
					  {"AVERAGE(A1:A3)", "n:15"},
					  {"MAX(A1:B3)", "n:30"},
					  {"MIN(A1:B3)", "n:5"},
					  {"MIN(B3:C3)", "n:6"},
					  {"SUM(D1:E5)", "n:0"},
					  {"SUM(D1)", "e:outside"},
				  });
}

TEST_F(TablesTest, CircularReferencesAreErrorValues) {
	ExpectResults(document, "Cycle",
				  {
					  {"A1", "e:circular"},
					  {"C1", "e:circular"},
					  {"D1", "e:circular"},
					  {"SUM(A1:B1)", "e:circular"},
				  });
	ExpectResults(document, "", {{"Loop1", "e:circular"}, {"Self", "e:circular"}, {"IFERROR(Self, 4)", "n:4"}});
	// The message names the entry that was met a second time: A1 leads to B1, which asks for A1
	// while it is still in progress.
	EXPECT_EQ(S(document.Evaluate("A1", "Cycle").AsText()), "Circular reference through A1");
	EXPECT_EQ(S(document.Evaluate("Self").AsText()), "Circular reference through the name Self");
}

TEST(Evaluator, LongChainsOfFormulasEndInAnErrorWhenTooDeep) {
	FakeDocument document;
	std::vector<std::vector<std::string>> rows{{"1"}};
	// Row n holds the value n, so the expected number equals the row asked for. A300 keeps the 299
	// formulas of A2 to A300 open at once, which is over the default depth but under 400.
	for (int row = 2; row <= 300; ++row) rows.push_back({"=A" + std::to_string(row - 1) + "+1"});
	document.AddTable("Chain", rows);
	EXPECT_EQ(Describe(document.Evaluate("A40", "Chain")), "n:40");
	EXPECT_EQ(Describe(document.Evaluate("A300", "Chain")), "e:deep");
	EXPECT_EQ(Describe(document.Evaluate("A300", "Chain", 400)), "n:300");
}

TEST(Evaluator, DeeplyNestedFormulasInALongChainStopBeforeTheStackEnds) {
	FakeDocument document;
	std::vector<std::vector<std::string>> rows{{"1"}};
	const std::string open(static_cast<size_t>(kMaxNesting), '(');
	const std::string close(static_cast<size_t>(kMaxNesting), ')');
	for (int row = 2; row <= 90; ++row) rows.push_back({"=" + open + "A" + std::to_string(row - 1) + "+1" + close});
	document.AddTable("Nested", rows);
	EXPECT_EQ(Describe(document.Evaluate("A3", "Nested")), "n:3");
	// Only 89 formula cells are open at most, far below the 1000 allowed, so the count of entries
	// cannot be what stops this. The error has to come from the nesting inside the formulas adding
	// up along the chain.
	EXPECT_EQ(Describe(document.Evaluate("A90", "Nested", 1000)), "e:deep");
}

// A text of n characters as a formula's literal.
std::string Literal(size_t n, char c = 'a') { return "\"" + std::string(n, c) + "\""; }

TEST(Evaluator, TextResultsEndAtTheirLimit) {
	FakeDocument document;
	// With the limit at 32767 this is 16384 characters, so two of them joined make 32768, one more
	// than a result may hold.
	const std::string half = Literal(kMaxTextLength / 2 + 1);
	// A1 is stored text one character too long. It is refused as a result, yet LEN and LEFT can
	// still read it, since the limit applies to what a formula gives. B1 fails by itself and C1
	// passes that error on.
	document.AddTable("T", {{std::string(kMaxTextLength + 1, 'x'), "=A1&\"\"", "=B1&B1"}});
	std::string sharpS;  // a text that upper case makes twice as long
	// The two bytes are one character in UTF-8, so the text has 16384 characters and its upper
	// case 32768.
	for (size_t i = 0; i < kMaxTextLength / 2 + 1; ++i) sharpS += "\xc3\x9f";
	const struct {
		std::string formula;
		const char* result;
	} cases[] = {
		{Literal(kMaxTextLength), "len:32767"},
		{Literal(kMaxTextLength + 1), "e:long"},
		{half + "&" + half, "e:long"},
		{Literal(kMaxTextLength - 1) + "&1", "len:32767"},
		{Literal(kMaxTextLength) + "&1", "e:long"},
		{"CONCATENATE(" + half + ", " + half + ")", "e:long"},
		{"CONCATENATE(" + half + ", \"b\")", "len:16385"},
		{"UPPER(" + Literal(kMaxTextLength / 2 + 1, 'S') + ")", "len:16384"},
		{"UPPER(\"" + sharpS + "\")", "e:long"},
		{"T.A1", "e:long"},
		{"LEN(T.A1)", "n:32768"},
		{"LEN(LEFT(T.A1, 5))", "n:5"},
		{"T.B1", "e:long"},
		{"T.C1", "e:long"},
		{"IFERROR(" + half + "&" + half + ", \"short\")", "t:short"},
	};
	for (const auto& c : cases) {
		// A text result is described by its length, the texts being long.
		const Value value = document.Evaluate(c.formula, "T");
		// Only texts of more than 10 characters are described by length, so \"short\" and error
		// values still go through Describe.
		const std::string described =
			value.IsText() && value.AsText().size() > 10 ? "len:" + std::to_string(value.AsText().size()) : Describe(value);
		EXPECT_EQ(described, c.result) << c.formula.substr(0, 60);
	}
	EXPECT_EQ(S(document.Evaluate(half + "&" + half).AsText()),
			  "The text is longer than 32767 characters, the most a result holds");
}

// The depth is 2 and a and b fill it. RATE is then still reported as circular, not as too deep, so
// the check for repeats comes before the check for room, and names match whatever their case. The
// two temporaries end at once, and a depth of still 2 shows that a refused scope takes no entry
// away.
TEST(EvaluationStack, RefusesWhatIsInProgressAndLeavesOnScopeEnd) {
	EvaluationStack stack(2);
	{
		EvaluationScope a(stack, EvaluationKey::Cell(1, 0, 0));
		EXPECT_TRUE(a.Entered());
		EvaluationScope again(stack, EvaluationKey::Cell(1, 0, 0));
		EXPECT_EQ(again.Status(), EvaluationStack::Status::kCircular);
		EvaluationScope b(stack, EvaluationKey::Name(1, U"Rate"));
		EXPECT_TRUE(b.Entered());
		EXPECT_EQ(EvaluationScope(stack, EvaluationKey::Name(1, U"RATE")).Status(), EvaluationStack::Status::kCircular);
		EXPECT_EQ(EvaluationScope(stack, EvaluationKey::Cell(2, 0, 0)).Status(), EvaluationStack::Status::kTooDeep);
		EXPECT_EQ(stack.Depth(), 2u);
	}
	EXPECT_EQ(stack.Depth(), 0u);
}

// The whole text, less the spaces around it, has to be a finite number with a point as decimal
// mark. Anything else stays text unchanged, including 1e999, which overflows, and inf.
TEST(Values, CellTextsReadAsSpreadsheetsReadThem) {
	EXPECT_EQ(CellTextValue(U""), Value::Empty());
	EXPECT_EQ(CellTextValue(U" 42 "), Value::Number(42));
	EXPECT_EQ(CellTextValue(U"-1.5e2"), Value::Number(-150));
	EXPECT_EQ(CellTextValue(U"+.5"), Value::Number(0.5));
	EXPECT_EQ(CellTextValue(U"1,5"), Value::Text(U"1,5"));
	EXPECT_EQ(CellTextValue(U"--1"), Value::Text(U"--1"));
	EXPECT_EQ(CellTextValue(U"inf"), Value::Text(U"inf"));
	EXPECT_EQ(CellTextValue(U"1e999"), Value::Text(U"1e999"));
	EXPECT_EQ(CellTextValue(U"12 apples"), Value::Text(U"12 apples"));
}

}  // namespace
}  // namespace numo::lang::testing
