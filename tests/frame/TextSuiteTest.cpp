/*
 * Checks what the plug-in's selection suite answers when the selection is a text range or a caret,
 * in a story that has a table between two pieces of text. The tests select through the user, ask
 * the suite, and compare with the table, the story's own attributes or the host's command and log
 * records. The start of the range decides the table, area and frame, whereas reads and writes
 * cover the whole range. The last test leaves the suite aside and calls its selection extension
 * directly.
 */
#include "IIntegratorTarget.h"
#include "ISelectionExtension.h"
#include "SuiteFixture.h"

using namespace testkit;

class TextSuiteTest : public SuiteFixture {
protected:
	void SetUp() override {
		SuiteFixture::SetUp();
		frame = builder->NewTextFrame("Total");
		story = builder->StoryOf(frame);
		table = builder->PlaceTable(story, 2, 2, {{"10", "20"}, {"30", "40"}});
		ASSERT_TRUE(table.GetDataBase());
		ASSERT_TRUE(builder->AppendText(story, "after"));
	}
	// Index in the story of the cell's first character: cell text shares the story's numbering, so
	// it can serve as either end of a text selection.
	int32 Start(const GridAddress& cell) { return builder->CellRange(table, cell).Start(); }
	UIDRef frame, story, table;
};

TEST_F(TextSuiteTest, TextCountsAsATableSelectionWhenItStartsInATable) {
	// The start alone decides: a range from cell (0,1) past the table still reports just that
	// cell, as area (0,1,1,2) with bottom and right exclusive. A range from index 0 into cell
	// (1,1) reports no table and a default area.
	struct Case {
		const char* what;
		int32 start, end;
		bool inTable;
		GridArea area;
	} cases[] = {
		{"a caret in a cell", Start(GridAddress(1, 0)), Start(GridAddress(1, 0)), true, GridArea(1, 0, 2, 1)},
		{"from a cell to after the table", Start(GridAddress(0, 1)), 40, true, GridArea(0, 1, 1, 2)},
		{"a caret before the table", 2, 2, false, GridArea()},
		{"from before the table into it", 0, Start(GridAddress(1, 1)), false, GridArea()},
	};
	for (const Case& c : cases) {
		ASSERT_TRUE(user->SelectText(story, c.start, c.end)) << c.what;
		InterfacePtr<INumoUISelectionSuite> suite = Suite();
		EXPECT_EQ(suite->CanGetTableUID() != 0, c.inTable) << c.what;
		EXPECT_EQ(suite->CanGetSelectedArea() != 0, c.inTable) << c.what;
		if (c.inTable) {
			EXPECT_EQ(suite->GetTableUID(), table.GetUID()) << c.what;
		}
		EXPECT_EQ(suite->GetSelectedArea(), c.area) << c.what;
		EXPECT_TRUE(suite->IsTextSelection()) << c.what;
		EXPECT_TRUE(suite->AllowTextAttrChange()) << c.what;
	}
}

TEST_F(TextSuiteTest, TheSelectedCharactersAreReadAndWrittenInAndAcrossATable) {
	const int32 total = static_cast<int32>(builder->Text(story).size());
	// The whole story gets 1 first and cell (1,1) gets 3 afterwards; in the other order the 3
	// would be overwritten and the mixed read below would be uniform.
	ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(0, total), DecimalPlaces(1)));
	ASSERT_TRUE(builder->ApplyAttributes(story, builder->CellRange(table, GridAddress(1, 1)), DecimalPlaces(3)));
	const RangeData cell = builder->CellRange(table, GridAddress(1, 1));
	ASSERT_TRUE(user->SelectText(story, cell.Start(), cell.Start() + 1));
	auto list = std::make_shared<AttributeBossList>();
	Suite()->GetFormulaAttributes(list);
	EXPECT_EQ(DecimalPlacesIn(*list), 3) << "part of a cell's text";

	ASSERT_TRUE(user->SelectText(story, 0, total));
	// The list still holds the 3 from the previous read, so this also shows that a read drops an
	// attribute whose values differ over the range.
	Suite()->GetFormulaAttributes(list);
	EXPECT_FALSE(list->ContainsAttribute(kNumoFormulaDecimalPlacesAttrBoss)) << "across the table";
	std::shared_ptr<AttributeBossList> seven = DecimalPlaces(7);
	Suite()->SetFormulaAttributes(seven);
	EXPECT_EQ(DecimalPlacesAt(story, cell.Start()), 7);
	EXPECT_EQ(DecimalPlacesAt(story, 1), 7);

	ASSERT_TRUE(user->PlaceCaret(story, 2));
	// The builder's own writes are apply commands too, so the record is emptied before counting.
	host->ClearCommands();
	Suite()->SetFormulaAttributes(seven);
	EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), 1) << "a caret writes over nothing, with one command";
}

TEST_F(TextSuiteTest, TheFrameIsTheOneThatShowsTheStart) {
	const UIDRef first = builder->NewTextFrame("abcdefgh", 1, 4);
	const UIDRef second = builder->NewTextFrame("", 1, 100);
	ASSERT_TRUE(builder->ThreadFrames(first, second));
	const UIDRef threaded = builder->StoryOf(first);
	// The first frame shows the start of the eight letters and the rest flows on, so index 5 lies
	// in frame 1 of the thread and index 1 in frame 0.
	ASSERT_TRUE(user->SelectText(threaded, 5, 6));
	EXPECT_TRUE(Suite()->CanGetSelectedFrame());
	EXPECT_EQ(Suite()->GetSelectedFrame(), 1);
	ASSERT_TRUE(user->SelectText(threaded, 1, 6));
	EXPECT_EQ(Suite()->GetSelectedFrame(), 0) << "whatever frame the end lies in";

	const UIDRef overset = builder->StoryOf(builder->NewTextFrame("abcdef", 1, 2));
	ASSERT_TRUE(user->PlaceCaret(overset, 4));
	// The order matters: the question must leave the log empty, while GetSelectedFrame logs its
	// failure for the same caret and returns -1.
	host->ClearLog();
	EXPECT_FALSE(Suite()->CanGetSelectedFrame());
	EXPECT_TRUE(host->LogLines().empty());
	EXPECT_EQ(Suite()->GetSelectedFrame(), -1);
	EXPECT_TRUE(LogHas("parcelKey.IsValid() == false"));
}

TEST_F(TextSuiteTest, TheExtensionMarksTheSuiteOnceForAnAttributeChange) {
	ASSERT_TRUE(user->PlaceCaret(story, 1));
	InterfacePtr<IIntegratorTarget> integrator(Utils<ISelectionUtils>()->GetActiveSelection(), IID_IINTEGRATORTARGET);
	std::unique_ptr<TargetSuiteCollection> extensions = integrator->GetTarget(IID_ISELECTIONEXTENSION);
	ASSERT_EQ(extensions->size(), 1u);
	auto* extension = static_cast<ISelectionExtension*>(extensions->front().get());

	SelectionSuiteBroadcastData data;
	// The keys go in largest first, and the sorted insert puts 0x10 ahead of 0x14F800. The suite's
	// own key falls between them, hence index 1 below.
	InsertKeyValueInSorted(data, PMIID(0x14F800), std::shared_ptr<SelectionSuiteData>());
	InsertKeyValueInSorted(data, PMIID(0x10), std::shared_ptr<SelectionSuiteData>());
	extension->SelectionAttributeChanged(&data, IID_INUMOFORMULA, nullptr);
	EXPECT_EQ(data.size(), 2u) << "the model's protocols change nothing";
	extension->SelectionAttributeChanged(&data, IID_ITEXTATTRCHANGE, nullptr);
	extension->SelectionAttributeChanged(&data, IID_ITEXTATTRCHANGE, nullptr);
	ASSERT_EQ(data.size(), 3u);
	EXPECT_EQ(data[1].Key(), IID_INUMOUISELECTIONSUITE) << "in its sorted place";

	std::unique_ptr<K2Vector<PMIID>> protocols = extension->CreateObserverProtocolCollection();
	EXPECT_EQ(*protocols, (K2Vector<PMIID>{IID_INUMOFORMULA, IID_INUMOFORMULALIST}));
	// The first collection is still held here, so a different address proves that the second call
	// made a new one.
	EXPECT_NE(extension->CreateObserverProtocolCollection().get(), protocols.get());
}
