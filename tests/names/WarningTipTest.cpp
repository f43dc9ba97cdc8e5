// The tip of a name row's warning icon: the error of the name's formula, read when the mouse comes to rest.
#include "NamesPanelFixture.h"

namespace {

class WarningTipTest : public NamesPanelFixture {
protected:
	std::string Tip(const std::string& name) {
		return ui->HoverRowTip(kPanel, kTree, RowOf(name), kNumoUINamesNodeWarningIconWidgetID).GetUTF8String();
	}
};

}  // namespace

TEST_F(WarningTipTest, TheTipIsTheErrorOfTheFormulaAsItIsNow) {
	const UIDRef prices = NamedTable("Prices", 2, 1);
	ASSERT_NE(AddName(Global(), "Fee", "Levy * 2"), kInvalidUID);
	ASSERT_NE(AddName(Global(), "Cheap", "\"Prices\".A2 + 1"), kInvalidUID);
	ASSERT_TRUE(builder->SetCellText(prices, GridAddress(1, 0), "3"));
	Expand("Global");
	const std::string unknown = Tip("Fee");
	EXPECT_NE(unknown.find("Levy"), std::string::npos) << unknown;
	EXPECT_EQ(Tip("Cheap"), "") << "a formula without an error has no tip";

	// Nothing is kept: the next tip tells the formula's error of that moment.
	ASSERT_NE(AddName(Global(), "Levy", "1"), kInvalidUID);
	EXPECT_EQ(Tip("Fee"), "");
	ASSERT_TRUE(builder->DeleteRows(prices, 1, 1));
	EXPECT_EQ(Tip("Cheap"), "A cell this formula read was deleted");
}
