#include <random>
#include <set>

#include "CmdUtils.h"
#include "ITableModel.h"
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

// The format of an area against its cells read one by one, character by character: random decimal places on whole
// cells, on parts of cells and on closing characters, merged cells, empty cells, and random areas, some of which
// start or end inside merged cells.
TEST_F(TableSuiteTest, AnAreaReadsAsItsCellsWouldOneByOne) {
	std::mt19937 random(5);
	auto pick = [&](int32 lo, int32 hi) { return std::uniform_int_distribution<int32>(lo, hi)(random); };
	const UIDRef square = builder->PlaceTable(story, 6, 6);
	ASSERT_TRUE(builder->MergeCells(square, GridArea(1, 1, 3, 3)));
	ASSERT_TRUE(builder->MergeCells(square, GridArea(4, 0, 6, 2)));
	InterfacePtr<ITableModel> model(square, IID_ITABLEMODEL);
	for (int32 r = 0; r < 6; ++r)
		for (int32 c = 0; c < 6; ++c) {
			if (model->IsAnchor(GridAddress(r, c)) && pick(0, 3) > 0) {
				ASSERT_TRUE(builder->SetCellText(square, GridAddress(r, c), std::string(static_cast<size_t>(pick(1, 4)), 'x')));
			}
		}
	// The decimal places of the selected cells, the closing characters left out (an empty cell's counts).
	auto expected = [&](const GridArea& area) {
		std::set<int16> values;
		std::set<std::pair<int32, int32>> seen;
		for (int32 r = area.topRow; r < area.bottomRow; ++r)
			for (int32 c = area.leftCol; c < area.rightCol; ++c) {
				const GridAddress anchor = model->GetCellAnchor(GridAddress(r, c));
				if (!seen.insert({anchor.row, anchor.col}).second) continue;
				const RangeData cell = builder->CellRange(square, anchor);
				if (cell.Length() == 0) values.insert(DecimalPlacesAt(story, cell.Start()));
				for (int32 i = cell.Start(); i < cell.End(); ++i) values.insert(DecimalPlacesAt(story, i));
			}
		return values.size() == 1 ? *values.begin() : int16(-1);
	};
	for (int round = 0; round < 60; ++round) {
		const GridAddress cell(pick(0, 5), pick(0, 5));
		const RangeData range = builder->CellRange(square, model->GetCellAnchor(cell));
		// A whole cell, a part of one, or its closing character.
		const int32 start = pick(0, 2) == 0 ? range.End() : range.Start() + pick(0, std::max(range.Length() - 1, 0));
		const int32 end = start == range.End() ? start + 1 : std::min(range.End(), start + pick(1, 3));
		ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(start, end), DecimalPlaces(static_cast<int16>(pick(2, 3)))));
		for (int area = 0; area < 5; ++area) {
			const int32 top = pick(0, 5), left = pick(0, 5);
			const GridArea selected(top, left, pick(top + 1, 6), pick(left + 1, 6));
			ASSERT_TRUE(user->SelectCells(square, selected));
			const std::shared_ptr<AttributeBossList> list = Read();
			const int16 want = expected(selected);
			EXPECT_EQ(list->ContainsAttribute(kNumoFormulaDecimalPlacesAttrBoss) ? DecimalPlacesIn(*list) : int16(-1), want)
				<< "round " << round << " area " << selected.topRow << "," << selected.leftCol << " " << selected.bottomRow
				<< "," << selected.rightCol;
			EXPECT_EQ(list->CountBosses(), want < 0 ? 14 : 15);
		}
	}
}
