#include "TablesPanelFixture.h"

// The Tables panel's list: the named tables of the front document in the model's order, each with the page on
// which it starts, the count of them, and the sizes the panel takes.
class TablesListTest : public TablesPanelFixture {};

TEST_F(TablesListTest, TheNamedTablesAreListedInTheOrderTheyGotTheirNames) {
	const UIDRef first = NewTable(), second = NewTable(), third = NewTable();
	NewTable();  // never named: no context, no row
	ASSERT_TRUE(ShowPanel());
	EXPECT_TRUE(Rows().empty()) << "neither the document's own context nor an unnamed table is listed";
	EXPECT_EQ(Count(), "(hidden)");

	ASSERT_EQ(NameTable(third, "Zebra"), kSuccess);
	ASSERT_EQ(NameTable(first, "Apples"), kSuccess);
	ASSERT_EQ(NameTable(second, "Mangos"), kSuccess);
	EXPECT_EQ(Rows(), (std::vector<std::string>{"Zebra | page 1", "Apples | page 1", "Mangos | page 1"}));
	EXPECT_EQ(Count(), "3 Tables");
}

TEST_F(TablesListTest, WithoutAFrontDocumentTheListIsEmpty) {
	NewTable("Prices");
	ASSERT_TRUE(ShowPanel());
	ASSERT_EQ(Rows().size(), 1u);
	selection.reset();
	builder.reset();
	ASSERT_TRUE(host->CloseDocument(document));
	EXPECT_TRUE(Rows().empty());
	EXPECT_EQ(Count(), "(hidden)");
}

// The page is the one the table's first part stands on; a table that fits in no frame shows "o".
TEST_F(TablesListTest, ARowShowsThePageOnWhichItsTableStarts) {
	ASSERT_TRUE(builder->EnsurePages(12));
	const UIDRef late = builder->NewTextFrame("On page twelve\r", 1, ICreateFrameData::kDefaultCapacity, PMRect(), 11);
	ASSERT_TRUE(late.GetDataBase());
	NewTable("Late", builder->StoryOf(late));
	const UIDRef tiny = builder->NewTextFrame("", 1, ICreateFrameData::kDefaultCapacity, PMRect(36, 36, 136, 40));
	NewTable("Squeezed", builder->StoryOf(tiny));
	NewTable("Early");
	ASSERT_TRUE(ShowPanel());
	EXPECT_EQ(Rows(), (std::vector<std::string>{"Late | page 12", "Squeezed | page o", "Early | page 1"}));
}

TEST_F(TablesListTest, ThePanelKeepsItsSizeWithinItsLimitsAndItsHeightOnTheGrid) {
	ASSERT_TRUE(ShowPanel());
	const struct {
		PMReal width, height;
		PMPoint got;
	} cases[] = {
		{150, 100, PMPoint(207, 100)},	   {3000, 100, PMPoint(2048, 100)},	 {300.5, 100, PMPoint(300.5, 100)},
		{300, 59, PMPoint(300, 40)},	   {300, 65, PMPoint(300, 60)},		 {300, 0, PMPoint(300, 40)},
		{300, -30, PMPoint(300, 40)},	   {300, 2047, PMPoint(300, 2040)},	 {300, 2059, PMPoint(300, 2040)},
		{300, 2060, PMPoint(300, 2048)},   {300, 1e12, PMPoint(300, 2048)},	 {207, 40, PMPoint(207, 40)},
		{2048, 2048, PMPoint(2048, 2040)}, {206.999999999, 40, PMPoint(206.999999999, 40)},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
		ASSERT_TRUE(ui->ResizePanel(kPanel, c.width, c.height));
		const PMRect bounds = ui->Window(kPanel)->GetFrame();
		EXPECT_EQ(PMPoint(bounds.Width(), bounds.Height()), c.got);
	}
}
