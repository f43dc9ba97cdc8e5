/*
 * Checks how the suite obtained for the whole selection passes questions on to the concrete suites
 * beneath it. The tests cover none, one and two concrete suites, the second being the scripted
 * fake added with AlsoSelect. With two, some questions are answered by whichever suite can, while
 * those that need a single suite fall back to neutral values.
 */
#include "CmdUtils.h"
#include "SuiteFixture.h"

using namespace testkit;

class SelectionDispatchTest : public SuiteFixture {
protected:
	void SetUp() override {
		// The base goes first because builder is used right after it.
		SuiteFixture::SetUp();
		frame = builder->NewTextFrame("Costs");
		story = builder->StoryOf(frame);
		table = builder->PlaceTable(story, 2, 2, {{"1", "2"}, {"3", "4"}});
		ASSERT_TRUE(table.GetDataBase());
	}
	UIDRef frame, story, table;
};

TEST_F(SelectionDispatchTest, WithNoConcreteSuiteEveryAnswerIsNeutral) {
	user->SelectNothing();
	InterfacePtr<INumoUISelectionSuite> suite = Suite();
	ASSERT_TRUE(suite);
	EXPECT_FALSE(suite->CanGetTableUID());
	EXPECT_FALSE(suite->CanGetSelectedArea());
	EXPECT_FALSE(suite->CanGetSelectedFrame());
	EXPECT_EQ(suite->GetTableUID(), kInvalidUID);
	EXPECT_EQ(suite->GetSelectedArea(), GridArea());
	EXPECT_EQ(suite->GetSelectedFrame(), -1);
	EXPECT_FALSE(suite->IsTextSelection());
	EXPECT_FALSE(suite->AllowTextAttrChange());
	std::shared_ptr<AttributeBossList> list = DecimalPlaces(3);
	suite->GetFormulaAttributes(list);
	EXPECT_EQ(DecimalPlacesIn(*list), 3) << "the caller's list stays as it was";
	suite->SetFormulaAttributes(list);
	// SetUp applies no attributes, so the count starts at 0 and a write that reached the document
	// would show.
	EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), 0);
}

TEST_F(SelectionDispatchTest, WithOneConcreteSuiteEveryAnswerIsThatSuites) {
	ASSERT_TRUE(builder->ApplyAttributes(story, builder->CellRange(table, GridAddress(1, 0)), DecimalPlaces(4)));
	ASSERT_TRUE(user->SelectCell(table, GridAddress(1, 0)));
	InterfacePtr<INumoUISelectionSuite> suite = Suite();
	EXPECT_TRUE(suite->CanGetTableUID());
	EXPECT_EQ(suite->GetTableUID(), table.GetUID());
	EXPECT_TRUE(suite->CanGetSelectedArea());
	// The area is half-open, in the order top, left, bottom, right: cell (1, 0) spans rows 1 to 2
	// and columns 0 to 1, both ends exclusive.
	EXPECT_EQ(suite->GetSelectedArea(), GridArea(1, 0, 2, 1));
	EXPECT_TRUE(suite->CanGetSelectedFrame());
	// 0 is a real answer here; having none is -1.
	EXPECT_EQ(suite->GetSelectedFrame(), 0);
	EXPECT_FALSE(suite->IsTextSelection());
	EXPECT_TRUE(suite->AllowTextAttrChange());
	std::shared_ptr<AttributeBossList> list = std::make_shared<AttributeBossList>();
	suite->GetFormulaAttributes(list);
	EXPECT_EQ(DecimalPlacesIn(*list), 4);
}

TEST_F(SelectionDispatchTest, WithTwoConcreteSuitesOnlyTheQuestionsOfAnySuiteAreAnswered) {
	suitefakes::Scripted().canTable = 3;  // answered as it is, not as 1
	suitefakes::Scripted().table = UID(77);
	suitefakes::Scripted().attributes = *DecimalPlaces(9);
	ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(0, 5), DecimalPlaces(2)));
	ASSERT_TRUE(user->SelectText(story, 0, 5));
	ASSERT_TRUE(user->AlsoSelect(suitefakes::kScriptedSelectionBoss));
	InterfacePtr<INumoUISelectionSuite> suite = Suite();
	EXPECT_EQ(suite->CanGetTableUID(), 3);
	EXPECT_EQ(suite->GetTableUID(), kInvalidUID) << "no single suite";
	EXPECT_EQ(suite->GetSelectedArea(), GridArea());
	EXPECT_EQ(suite->GetSelectedFrame(), -1);
	EXPECT_FALSE(suite->IsTextSelection());
	EXPECT_TRUE(suite->CanGetSelectedFrame()) << "the text suite can";

	// Every suite reads into the same list, the last first: the first suite's read is what stays.
	std::shared_ptr<AttributeBossList> list = std::make_shared<AttributeBossList>();
	suite->GetFormulaAttributes(list);
	// The scripted suite reads first and leaves 9; the text suite then clears that and puts in its
	// own 2. In the opposite order the result would be 9.
	EXPECT_EQ(DecimalPlacesIn(*list), 2);
	suite->SetFormulaAttributes(list);
	EXPECT_EQ(suitefakes::Scripted().writes, 1);
	EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), 2) << "the one made before and the text suite's";
}
