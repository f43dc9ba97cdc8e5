/*
 * Checks when the session's selection observer redraws the document's views. It remembers the
 * selected table and area as a pair and redraws when that pair changes, or when the selected table
 * itself is changed. The tests drive it with real selections or with the scripted suite and read
 * the redraw count. The document's own observer adds to the same count, so expected numbers can
 * include both.
 */
#include "SuiteFixture.h"

using namespace testkit;

class SessionObserverTest : public SuiteFixture {
protected:
	void SetUp() override {
		SuiteFixture::SetUp();
		frame = builder->NewTextFrame("Sales");
		story = builder->StoryOf(frame);
		table = builder->PlaceTable(story, 3, 3);
		other = builder->PlaceTable(story, 2, 2);
		ASSERT_TRUE(table.GetDataBase() && other.GetDataBase());
		// Placing text and tables may already redraw, so Redraws() counts from here.
		base = host->Redraws(document);
	}
	int32 Redraws() const { return host->Redraws(document) - base; }
	UIDRef frame, story, table, other;
	int32 base = 0;
};

TEST_F(SessionObserverTest, ViewsAreDrawnAgainOnlyWhenTheSelectedTableOrAreaChanges) {
	struct Step {
		const char* what;
		std::function<void()> act;
		// The total since SetUp, not the redraws of this step: a number equal to the one before
		// means the step drew nothing. The steps build on each other, so their order matters.
		int32 redraws;
	} steps[] = {
		{"a frame", [&] { user->SelectFrames({frame}); }, 0},
		{"cells", [&] { user->SelectCells(table, GridArea(0, 0, 1, 2)); }, 1},
		{"other cells", [&] { user->SelectCells(table, GridArea(1, 1, 2, 2)); }, 2},
		{"the same cells", [&] { user->SelectCells(table, GridArea(1, 1, 2, 2)); }, 2},
		{"a caret in the same cell", [&] { user->PlaceCaret(story, builder->CellRange(table, GridAddress(1, 1)).Start()); }, 2},
		{"another table's cell", [&] { user->SelectCell(other, GridAddress(1, 1)); }, 3},
		{"text outside tables", [&] { user->PlaceCaret(story, 1); }, 4},
		{"more text outside tables", [&] { user->SelectText(story, 0, 3); }, 4},
		{"nothing", [&] { user->SelectNothing(); }, 4},
		{"the cells again", [&] { user->SelectCell(other, GridAddress(1, 1)); }, 5},
		{"nothing, with a pair remembered", [&] { user->SelectNothing(); }, 6},
	};
	for (const Step& s : steps) {
		s.act();
		EXPECT_EQ(Redraws(), s.redraws) << s.what;
	}
}

TEST_F(SessionObserverTest, ATableButNoAreaOrTheReverseKeepsWhatWasSeen) {
	// A concrete suite of the test's own, alone in the selection, answers as told; each selection change asks it.
	suitefakes::ScriptedSuite& script = suitefakes::Scripted();
	struct Step {
		bool16 canTable, canArea;
		// Running total again. The first step stores the pair (1). The two half answers leave it
		// stored, so the total stays at 1. Having neither clears it (2), and clearing it once more
		// changes nothing.
		int32 redraws;
	} steps[] = {{kTrue, kTrue, 1}, {kTrue, kFalse, 1}, {kFalse, kTrue, 1}, {kFalse, kFalse, 2}, {kFalse, kFalse, 2}};
	script.table = table.GetUID();
	script.area = GridArea(0, 0, 1, 1);
	for (const Step& s : steps) {
		script.canTable = s.canTable;
		script.canArea = s.canArea;
		ASSERT_TRUE(user->AlsoSelect(suitefakes::kScriptedSelectionBoss));
		EXPECT_EQ(Redraws(), s.redraws) << s.canTable << s.canArea;
	}
}

TEST_F(SessionObserverTest, AChangeOfTheSelectedTableRedrawsAndOtherAttributeChangesDoNot) {
	ASSERT_TRUE(user->SelectCell(table, GridAddress(0, 0)));
	// The document's own observer redraws for any table command; this one only for the selected table.
	int32 before = Redraws();
	ASSERT_TRUE(builder->InsertRows(other, 1, 1));
	EXPECT_EQ(Redraws(), before + 1);
	before = Redraws();
	ASSERT_TRUE(builder->InsertRows(table, 1, 1));
	// One redraw from each of the two observers, where the other table gave one.
	EXPECT_EQ(Redraws(), before + 2);
	ASSERT_TRUE(user->PlaceCaret(story, 1));
	const int32 later = Redraws();
	ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(0, 2), DecimalPlaces(2)));
	EXPECT_EQ(Redraws(), later) << "the text's attributes are not the table's";
}

TEST_F(SessionObserverTest, WithoutAFrontDocumentTheRedrawIsLoggedAndThePairKept) {
	ASSERT_TRUE(user->SelectCell(table, GridAddress(0, 0)));
	host->ClearLog();
	host->CloseDocument(document);
	EXPECT_TRUE(LogHas("NumoUISelectionObserver.cpp"));
	EXPECT_TRUE(LogHas("document == nil"));
	// The selection helper works on the document closed above, so it is dropped here and not left
	// for the fixture's teardown.
	user.reset();
}
