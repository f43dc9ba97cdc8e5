/*
 * Checks the built-in functions in two ways: by evaluating calls and comparing the text of the
 * result or error, and by examining the registry that describes them. The registry tests cover
 * lookup by name, key and category, and then walk through all entries to check rules that a newly
 * added function has to meet as well.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "FakeDocument.h"

namespace numo::lang::testing {
namespace {

// Uses an empty document without a table, so formulas here can work only with literals. The prefix
// keeps an error's message apart from a text result with the same words.
std::string Result(const std::string& formula) {
	FakeDocument document;
	const Value value = document.Evaluate(formula);
	if (value.IsError()) return "error: " + S(value.AsText());
	return S(ValueText(value));
}

TEST(Functions, Results) {
	const struct {
		const char* formula;
		// An expected text starting with \"error: \" also fixes the wording of the message, so
		// rewording one in the language means changing it here.
		const char* result;
	} cases[] = {
		{"SUM(1, \"2\", TRUE)", "4"},
		{"SUM(\"x\")", "error: The text \"x\" is not a number"},
		{"PRODUCT(2, 3, 4)", "24"},
		{"ABS(-3)", "3"},
		{"ROUND(2.675, 2)", "2.68"},
		{"ROUND(-2.5, 0)", "-3"},
		{"ROUND(1234.5, -2)", "1200"},
		{"ROUND(1.005, 2)", "1.01"},
		{"INT(-1.5)", "-2"},
		{"MOD(-3, 2)", "1"},
		{"MOD(3, -2)", "-1"},
		{"MOD(1, 0)", "error: Division by zero"},
		{"SQRT(16)", "4"},
		{"SQRT(-1)", "error: SQRT of a negative number"},
		{"POWER(2, 10)", "1024"},
		{"PI()", "3.14159265358979"},
		{"SIGN(-0.1)", "-1"},
		{"AVERAGE(1, 2, 3, 4)", "2.5"},
		{"MIN(3, -1, 2)", "-1"},
		{"MAX(3, -1, 2)", "3"},
		{"MEDIAN(3, 1, 2)", "2"},
		{"MEDIAN(4, 1, 3, 2)", "2.5"},
		{"COUNT(1, \"2\", \"x\", TRUE, 1/0)", "3"},
		{"COUNTA(1, \"\", \"x\")", "3"},
		{"CONCATENATE(\"a\", 1, TRUE)", "a1TRUE"},
		{"LEN(\"héllo\")", "5"},
		{"LEFT(\"abc\")", "a"},
		{"LEFT(\"abc\", 10)", "abc"},
		{"LEFT(\"abc\", -1)", "error: LEFT needs a count of 0 or more"},
		{"RIGHT(\"abc\", 2)", "bc"},
		{"MID(\"abcdef\", 2, 3)", "bcd"},
		{"MID(\"abc\", 5, 1)", ""},
		{"MID(\"abc\", 0, 1)", "error: MID needs a start of 1 or more"},
		{"MID(\"abc\", 2, 1e300)", "bc"},
		{"UPPER(\"straße\")", "STRASSE"},
		{"LOWER(\"ÀB\")", "àb"},
		{"TRIM(\"  a   b  \")", "a b"},
		{"IF(1>2, 1/0, \"no\")", "no"},
		{"IF(2>1, \"yes\")", "yes"},
		{"IF(1>2, \"yes\")", "FALSE"},
		{"IF(\"maybe\", 1, 2)", "error: The text \"maybe\" is not TRUE or FALSE"},
		{"IFERROR(1/0, 5)", "5"},
		{"IFERROR(2, 5)", "2"},
		{"AND(TRUE, 1)", "TRUE"},
		{"AND(TRUE, 0)", "FALSE"},
		{"OR(FALSE, 0)", "FALSE"},
		{"OR(FALSE, \"true\")", "TRUE"},
		{"NOT(0)", "TRUE"},
		{"TRUE()", "TRUE"},
		{"FALSE()", "FALSE"},
		{"ROUND(1)", "error: ROUND takes 2 arguments"},
		{"ABS(1, 2)", "error: ABS takes 1 argument"},
		{"LEFT(\"a\", 1, 2)", "error: LEFT takes 1 to 2 arguments"},
		{"PI(1)", "error: PI takes no arguments"},
		{"SUM(1e308, 1e308)", "error: The result is not a valid number"},
	};
	for (const auto& c : cases) EXPECT_EQ(Result(c.formula), c.result) << c.formula;
}

TEST(FunctionRegistry, CategoriesAndLookups) {
	const FunctionRegistry& registry = FunctionRegistry::Standard();
	ASSERT_EQ(registry.Categories().size(), 4u);
	EXPECT_EQ(S(registry.Categories()[0].name), "Math");
	// An empty category stands for all functions, while an unknown one gives an empty list.
	EXPECT_EQ(registry.FunctionsIn(U"").size(), registry.Functions().size());
	EXPECT_TRUE(registry.FunctionsIn(U"Nothing").empty());

	std::set<std::string> statistics;
	for (const FunctionInfo* function : registry.FunctionsIn(U"statistics")) statistics.insert(S(function->name));
	EXPECT_TRUE(statistics.count("AVERAGE") && statistics.count("MIN") && statistics.count("MAX"));
	// A category can be asked for by its key as well as by its name in any letter case. Only the
	// sizes are compared here.
	EXPECT_EQ(registry.FunctionsIn(U"qy14f6kNumoStatisticsCategoryKey").size(), statistics.size());

	const FunctionInfo* sum = registry.Find(U"sUm");
	ASSERT_NE(sum, nullptr);
	EXPECT_EQ(sum->nameKey, "qy14f6kNumoSumFunctionNameKey");
	EXPECT_EQ(S(sum->displayText), "SUM(number1, number2, ...)");
	EXPECT_TRUE(sum->takesArguments);
	// Both lookups must return the same entry, not just equal ones, because pointers are compared.
	EXPECT_EQ(registry.FindByKey("qy14f6kNumoAverageFunctionNameKey"), registry.Find(U"AVERAGE"));
	EXPECT_NE(registry.FindByKey("qy14f6kNumoMinFunctionNameKey"), nullptr);
	EXPECT_NE(registry.FindByKey("qy14f6kNumoMaxFunctionNameKey"), nullptr);
	EXPECT_FALSE(registry.Find(U"PI")->takesArguments);
	EXPECT_EQ(registry.Find(U"NOSUCH"), nullptr);
}

// Names are found by a hash of their folded text: every letter case of every name, and what simple case folding
// makes equal (the long s folds to s), find the entry; near misses do not.
TEST(FunctionRegistry, FindsEveryNameWhateverItsCase) {
	const FunctionRegistry& registry = FunctionRegistry::Standard();
	for (const FunctionInfo& function : registry.Functions()) {
		const std::u32string name(function.name);
		std::u32string mixed = ToLower(name);
		// Even positions take the stored spelling and odd ones stay lower case, so SUM is asked
		// for as SuM. The index runs over both texts, which relies on ToLower keeping the length.
		for (size_t i = 0; i < mixed.size(); i += 2) mixed[i] = name[i];
		for (const std::u32string& asked : {name, ToLower(name), mixed})
			EXPECT_EQ(registry.Find(asked), &function) << S(asked);
		// Adding a function can break these two checks for an existing one: a function MA would
		// fail here, because MA with an X added is MAX. The same goes for a name that is another
		// one without its first letter.
		EXPECT_EQ(registry.Find(name + U"X"), nullptr) << S(name);
		EXPECT_EQ(registry.Find(name.substr(1)), nullptr) << S(name);
	}
	EXPECT_EQ(registry.Find(U"\u017FUM"), registry.Find(U"SUM"));
	EXPECT_EQ(registry.Find(U""), nullptr);
	EXPECT_EQ(registry.Find(std::u32string(1000, U'S')), nullptr);
}

TEST(FunctionRegistry, EveryEntryIsComplete) {
	std::set<std::string> keys;
	for (const FunctionInfo& function : FunctionRegistry::Standard().Functions()) {
		const std::string name = S(function.name);
		// The second member of insert's result is false when the key is already in the set, so a
		// key used twice fails at its second entry.
		EXPECT_TRUE(keys.insert(std::string(function.nameKey)).second) << name;
		EXPECT_EQ(function.nameKey.substr(0, 11), "qy14f6kNumo") << name;
		// Searching backwards from position 0 can match only at the start, which makes this a test
		// for the prefix, such as \"SUM(\".
		EXPECT_EQ(S(function.displayText).rfind(name + "(", 0), 0u) << name;
		EXPECT_FALSE(function.comment.empty()) << name;
		EXPECT_NE(function.impl, nullptr) << name;
		// The category is an index into Categories(), so it must stay below their number.
		EXPECT_LT(function.category, FunctionRegistry::Standard().Categories().size()) << name;
		// The flag and the upper limit on arguments are separate fields and must agree: PI takes
		// none, so its limit is 0 and its flag false.
		EXPECT_EQ(function.takesArguments, function.maxArguments != 0) << name;
		// The display text uses the argument separator of formulas.
		EXPECT_EQ(S(function.displayText).find(';'), std::string::npos) << name;
	}
}

}  // namespace
}  // namespace numo::lang::testing
