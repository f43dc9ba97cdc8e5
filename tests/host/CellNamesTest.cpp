// Cells as the host's document files and sessions name them: the column letters of the shared table, the row
// from 1, and the names read back.
#include <gtest/gtest.h>

#include "ColumnLetterCases.h"
#include "docfile/CellNames.h"

namespace {

using host::docfile::ColumnLetters;
using host::docfile::ParseCellName;

// The reader stops long before the largest column: a document's tables are far narrower.
constexpr int32 kLargestColumnRead = 99999;

TEST(CellNamesTest, ColumnLettersFollowTheSharedTable) {
	for (const auto& c : numocases::kColumnLetterCases) {
		EXPECT_EQ(ColumnLetters(c.column), c.letters) << c.column;
		const std::optional<GridAddress> read = ParseCellName(std::string(c.letters) + "1");
		if (c.column > kLargestColumnRead) {
			EXPECT_FALSE(read) << c.letters;
			continue;
		}
		ASSERT_TRUE(read) << c.letters;
		EXPECT_EQ(*read, GridAddress(0, c.column)) << c.letters;
	}
	for (int32 column : numocases::kColumnsWithoutLetters) EXPECT_EQ(ColumnLetters(column), "") << column;
	for (const char* letters : numocases::kLettersPastTheLargestColumn)
		EXPECT_FALSE(ParseCellName(std::string(letters) + "1")) << letters;
}

}  // namespace
