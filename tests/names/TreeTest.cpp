#include "NamesPanelFixture.h"

namespace {

using TreeTest = NamesPanelFixture;

TEST_F(TreeTest, ShowsTheContextsAndTheirNames) {
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global"}));
	NamedTable("Prices");
	const UID rate = AddName(Global(), "Rate", "0.25", "the tax");
	ASSERT_NE(rate, kInvalidUID);
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global", "Prices"}));
	ASSERT_TRUE(Expand("Global"));
	EXPECT_EQ(Texts(), (std::vector<std::string>{"Global", "  Rate", "Prices"}));
	const std::vector<Row> rows = Rows();
	EXPECT_EQ(rows[0].expander, "-");
	EXPECT_EQ(rows[0].icon, "(global)");
	EXPECT_EQ(rows[1].formula, "0.25");
	EXPECT_EQ(rows[1].value, "0.25");
	EXPECT_EQ(rows[1].comment, "the tax");
	EXPECT_EQ(rows[1].warning, "");
	EXPECT_EQ(rows[2].expander, "+");
	EXPECT_EQ(rows[2].icon, "(table)");
}

}  // namespace
