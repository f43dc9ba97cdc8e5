/*
 * Checks which texts may serve as names in formulas and as names of tables. Names follow strict
 * rules, since they must not read as a number or a cell, while a table name can be almost any text
 * because formulas can quote it.
 */
#include <gtest/gtest.h>

#include "FakeDocument.h"

namespace numo::lang::testing {
namespace {

// The order is empty, number, address, characters: $A$1 is reported as an address although $ is no
// name character. A0, XFD1 and A16385 are valid names because they lie outside the cell limits, so
// widening those limits would turn such names into addresses.
TEST(CheckName, FirstBrokenRuleIsTheAnswer) {
	const struct {
		const char* name;
		NameCheck check;
	} cases[] = {
		{"", NameCheck::kEmpty},
		{"7", NameCheck::kNumber},
		{"12.5", NameCheck::kNumber},
		{".", NameCheck::kNumber},
		{"1.2.3", NameCheck::kNumber},
		{"1e", NameCheck::kNumber},
		{"2E7", NameCheck::kNumber},
		{"1e+5", NameCheck::kNumber},
		{"1e5-3", NameCheck::kNumber},
		{".e", NameCheck::kNumber},
		{"1.", NameCheck::kNumber},
		{"A1", NameCheck::kAddress},
		{"a1", NameCheck::kAddress},
		{"$A$1", NameCheck::kAddress},
		{"e1", NameCheck::kAddress},
		{"A01", NameCheck::kAddress},
		{"XFC16384", NameCheck::kAddress},
		{"-1", NameCheck::kCharacters},
		{"1e+-2", NameCheck::kCharacters},
		{"my name", NameCheck::kCharacters},
		{"a-b", NameCheck::kCharacters},
		{"x.y", NameCheck::kCharacters},
		{"A$$1", NameCheck::kCharacters},
		{"Total_2", NameCheck::kValid},
		{"1abc", NameCheck::kValid},
		{"_", NameCheck::kValid},
		{"e", NameCheck::kValid},
		{"1ee", NameCheck::kValid},
		{"A0", NameCheck::kValid},
		{"XFD1", NameCheck::kValid},
		{"A16385", NameCheck::kValid},
		{"A110000000001", NameCheck::kValid},
		{"Résumé", NameCheck::kValid},
	};
	for (const auto& c : cases) EXPECT_EQ(CheckName(U(c.name)), c.check) << c.name;
}

TEST(CheckName, UsableNamesLeaveOutWordsOfTheLanguage) {
	EXPECT_TRUE(IsUsableName(U"Rate"));
	EXPECT_FALSE(IsUsableName(U"true"));
	EXPECT_FALSE(IsUsableName(U"Sum"));
	EXPECT_FALSE(IsUsableName(U"B2"));
}

TEST(TableNames, AnyVisibleTextIsAValidTableName) {
	EXPECT_TRUE(IsValidTableName(U"Table 1"));
	EXPECT_TRUE(IsValidTableName(U"Bob's \"best\""));
	EXPECT_FALSE(IsValidTableName(U""));
	EXPECT_FALSE(IsValidTableName(U"   "));
	EXPECT_FALSE(IsValidTableName(U"a\nb"));
	// A lone surrogate is not a character, so it is refused.
	EXPECT_FALSE(IsValidTableName(std::u32string(1, char32_t{0xD800})));
	EXPECT_TRUE(IsBareTableName(U"Sales2"));
	EXPECT_FALSE(IsBareTableName(U"2Sales"));
	EXPECT_FALSE(IsBareTableName(U"Q1 Sales"));
}

}  // namespace
}  // namespace numo::lang::testing
