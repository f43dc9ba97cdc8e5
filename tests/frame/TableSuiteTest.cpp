#include "CmdUtils.h"
#include "SuiteFixture.h"

using namespace testkit;

class TableSuiteTest : public SuiteFixture {
protected:
	void SetUp() override {
		SuiteFixture::SetUp();
		frame = builder->NewTextFrame("Prices");
		story = builder->StoryOf(frame);
		table = builder->PlaceTable(story, 3, 3,
									{{"a1", "b1", "c1"}, {"a2", "b2", "c2"}, {"a3", "b3", "c3"}});
		ASSERT_TRUE(table.GetDataBase());
		// Column B has 2 decimal places, the rest 5.
		for (int32 r = 0; r < 3; ++r)
			for (int32 c = 0; c < 3; ++c)
				ASSERT_TRUE(builder->ApplyAttributes(story, builder->CellRange(table, GridAddress(r, c)),
													 DecimalPlaces(c == 1 ? 2 : 5)));
	}
	int16 CellDecimalPlaces(const GridAddress& cell) {
		return DecimalPlacesAt(story, builder->CellRange(table, cell).Start());
	}
	std::shared_ptr<AttributeBossList> Read() {
		auto list = std::make_shared<AttributeBossList>();
		Suite()->GetFormulaAttributes(list);
		return list;
	}
	UIDRef frame, story, table;
};

TEST_F(TableSuiteTest, OneCellNamesItsTableAreaFrameAndAttributes) {
	ASSERT_TRUE(user->SelectCell(table, GridAddress(1, 1)));
	InterfacePtr<INumoUISelectionSuite> suite = Suite();
	EXPECT_EQ(suite->GetTableUID(), table.GetUID());
	EXPECT_EQ(suite->GetSelectedArea(), GridArea(1, 1, 2, 2));
	EXPECT_TRUE(suite->CanGetSelectedFrame());
	EXPECT_EQ(suite->GetSelectedFrame(), 0);
	EXPECT_FALSE(suite->IsTextSelection());
	EXPECT_TRUE(suite->AllowTextAttrChange());
	EXPECT_EQ(DecimalPlacesIn(*Read()), 2);
	EXPECT_EQ(Classes(*Read()).size(), 15u) << "the cell's closing character is not read";
}

// The selected cells alone are read and written: not the cells whose text lies between them in the story.
TEST_F(TableSuiteTest, AColumnSelectionReadsAndWritesItsCellsOnly) {
	ASSERT_TRUE(user->SelectCells(table, GridArea(0, 1, 3, 2)));
	EXPECT_EQ(DecimalPlacesIn(*Read()), 2) << "uniform over the column";

	std::shared_ptr<AttributeBossList> four = DecimalPlaces(4);
	Suite()->SetFormulaAttributes(four);
	EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), 9 + 1) << "one command for the whole column";
	for (int32 r = 0; r < 3; ++r) {
		EXPECT_EQ(CellDecimalPlaces(GridAddress(r, 1)), 4) << r;
		EXPECT_EQ(CellDecimalPlaces(GridAddress(r, 0)), 5) << r;
		EXPECT_EQ(CellDecimalPlaces(GridAddress(r, 2)), 5) << r;
	}
	ASSERT_TRUE(user->SelectCells(table, GridArea(0, 0, 1, 2)));
	EXPECT_FALSE(Read()->ContainsAttribute(kNumoFormulaDecimalPlacesAttrBoss)) << "a1 and b1 differ";
}

TEST_F(TableSuiteTest, AMergedCellIsReadFromItsAnchorAndFoundFromAnyOfItsAddresses) {
	ASSERT_TRUE(builder->MergeCells(table, GridArea(1, 1, 3, 3)));
	ASSERT_TRUE(builder->ApplyAttributes(story, builder->CellRange(table, GridAddress(1, 1)), DecimalPlaces(8)));
	// The user's area starts inside the merged cell, away from its anchor.
	ASSERT_TRUE(user->SelectCells(table, GridArea(2, 2, 3, 3)));
	EXPECT_EQ(DecimalPlacesIn(*Read()), 8);
	host->ClearLog();
	EXPECT_TRUE(Suite()->CanGetSelectedFrame());
	EXPECT_EQ(Suite()->GetSelectedFrame(), 0);
	EXPECT_TRUE(host->LogLines().empty());

	// Selecting the merged cell and a cell beside it reads each once.
	ASSERT_TRUE(builder->ApplyAttributes(story, builder->CellRange(table, GridAddress(1, 0)), DecimalPlaces(8)));
	ASSERT_TRUE(user->SelectCells(table, GridArea(1, 0, 3, 3)));
	ASSERT_TRUE(builder->ApplyAttributes(story, builder->CellRange(table, GridAddress(2, 0)), DecimalPlaces(8)));
	EXPECT_EQ(DecimalPlacesIn(*Read()), 8);
}

TEST_F(TableSuiteTest, ACellInNoFrameHasNoFrameIndex) {
	// A narrow frame: the first row fits, the others do not.
	const UIDRef narrowStory = builder->StoryOf(builder->NewTextFrame("", 1, 8));
	const UIDRef narrow = builder->PlaceTable(narrowStory, 2, 2, {{"1", "2"}, {"3", "4"}});
	ASSERT_TRUE(user->SelectCell(narrow, GridAddress(0, 1)));
	EXPECT_EQ(Suite()->GetSelectedFrame(), 0);
	ASSERT_TRUE(user->SelectCell(narrow, GridAddress(1, 0)));
	host->ClearLog();
	EXPECT_FALSE(Suite()->CanGetSelectedFrame());
	EXPECT_TRUE(host->LogLines().empty()) << "a parcel without a frame is no failure";
	EXPECT_EQ(Suite()->GetSelectedFrame(), -1);
	EXPECT_TRUE(LogHas("textFrameColumn == nil"));
}

TEST_F(TableSuiteTest, WritingTheCellsCharacterStyleEvaluatesTheirFormulas) {
	suitefakes::ModelSuite().formulas = UIDList(document.GetDataBase(), {UID(1)});
	ASSERT_TRUE(user->SelectCells(table, GridArea(0, 0, 2, 2)));
	std::shared_ptr<AttributeBossList> style = AttributesOf({NewUIDAttribute(kNumoFormulaPositiveCharStyleAttrBoss, UID(3))});
	host->ClearCommands();
	Suite()->SetFormulaAttributes(style);
	EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), 1);
	EXPECT_EQ(host->CountCommands(kNumoEvaluateFormulaCmdBoss), 1);
}

// The table target's area as the table suite takes it, from a table target of the test's own: the area test, the
// area itself unchecked, and a first cell that the table does not have.
TEST_F(TableSuiteTest, AnAreaIsNamedWhenItsCornersAreInOrderAndIsGivenAsItIs) {
	suitefakes::Scripted().targetTable = table;
	struct Case {
		GridArea area;
		bool named;
	} cases[] = {
		{GridArea(1, 1, 2, 2), true},	{GridArea(1, 0, 1, 2), true},	{GridArea(0, 1, 3, 1), true},
		{GridArea(-1, 0, 1, 1), false}, {GridArea(0, -1, 1, 1), false}, {GridArea(0, 2, 1, 1), false},
		{GridArea(2, 0, 1, 1), false},	{GridArea(), false},
	};
	user->SelectNothing();
	for (const Case& c : cases) {
		suitefakes::Scripted().area = c.area;
		ASSERT_TRUE(user->AlsoSelect(suitefakes::kScriptedCellSelectionBoss));
		InterfacePtr<INumoUISelectionSuite> suite = Suite();
		EXPECT_EQ(suite->CanGetSelectedArea() != 0, c.named) << c.area.topRow << "," << c.area.leftCol;
		EXPECT_EQ(suite->GetSelectedArea(), c.area);
		EXPECT_EQ(suite->GetTableUID(), table.GetUID());
	}

	// A first cell outside the table is no cell: no frame (logged), and nothing read or written.
	suitefakes::Scripted().area = GridArea(5, 5, 6, 6);
	ASSERT_TRUE(user->AlsoSelect(suitefakes::kScriptedCellSelectionBoss));
	host->ClearLog();
	host->ClearCommands();
	EXPECT_FALSE(Suite()->CanGetSelectedFrame());
	EXPECT_EQ(Suite()->GetSelectedFrame(), -1);
	EXPECT_TRUE(LogHas("tableModel->IsValid(gridAddress) == false"));
	std::shared_ptr<AttributeBossList> list = Read();
	EXPECT_EQ(list->CountBosses(), 0);
	std::shared_ptr<AttributeBossList> four = DecimalPlaces(4);
	Suite()->SetFormulaAttributes(four);
	EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), 0);
}

// An area of no rows or no columns reads and writes an empty range at its first cell's text: every attribute as that
// cell's text starts, and one apply command that changes nothing.
TEST_F(TableSuiteTest, AnAreaOfNoRowsOrColumnsIsAnEmptyRangeAtItsFirstCell) {
	suitefakes::Scripted().targetTable = table;
	user->SelectNothing();
	for (const GridArea& area : {GridArea(1, 1, 1, 3), GridArea(0, 1, 3, 1)}) {
		suitefakes::Scripted().area = area;
		ASSERT_TRUE(user->AlsoSelect(suitefakes::kScriptedCellSelectionBoss));
		std::shared_ptr<AttributeBossList> list = Read();
		EXPECT_EQ(list->CountBosses(), 15) << area.topRow << "," << area.leftCol;
		EXPECT_EQ(DecimalPlacesIn(*list), 2) << "as b" << area.topRow + 1 << " starts";
		host->ClearCommands();
		std::shared_ptr<AttributeBossList> four = DecimalPlaces(4);
		Suite()->SetFormulaAttributes(four);
		EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), 1);
		EXPECT_EQ(CellDecimalPlaces(GridAddress(area.topRow, 1)), 2) << "a range of length 0 changes nothing";
	}
}
