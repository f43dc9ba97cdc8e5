// The shared read and write of the format attributes, through the text selection suite, whose range is the selected
// text itself.
#include "CmdUtils.h"
#include "SuiteFixture.h"
#include "text/TextModel.h"

using namespace testkit;

// Works on a story of ten digits that starts with one value for each attribute over its whole
// length, so a class missing from a read is missing because of what the test itself changed.
class FormatAttributesTest : public SuiteFixture {
protected:
	void SetUp() override {
		SuiteFixture::SetUp();
		story = builder->StoryOf(builder->NewTextFrame("1234567890"));
		ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(0, 10), Everything(1)));
	}
	UIDRef story;
};

TEST_F(FormatAttributesTest, AnAttributeIsReadWhenItHoldsOneValueOverTheWholeRange) {
	ASSERT_TRUE(user->SelectText(story, 0, 10));
	EXPECT_EQ(ReadClasses(), AllFifteen());

	// Characters 0 to 4 keep 1 decimal place and 5 to 9 now have 3, so the whole range holds two
	// values and this class drops out of the read.
	ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(5, 10), DecimalPlaces(3)));
	std::vector<ClassID> expected = AllFifteen();
	std::erase(expected, kNumoFormulaDecimalPlacesAttrBoss);
	EXPECT_EQ(ReadClasses(), expected);

	// Characters 6 and 7 both lie in the changed half, so they agree on 3.
	ASSERT_TRUE(user->SelectText(story, 6, 8));
	EXPECT_EQ(ReadClasses(), AllFifteen()) << "only the selected characters count";
	// The caret sits right on the border between the two values, yet nothing is mixed, because
	// there is no range to compare over.
	ASSERT_TRUE(user->PlaceCaret(story, 5));
	EXPECT_EQ(ReadClasses(), AllFifteen()) << "a caret is a range of length 0";
}

TEST_F(FormatAttributesTest, UniformityTakesOneScannerQueryPerAttribute) {
	// Alternating 0 and 1 gives ten runs of one character each, the worst case for a read that
	// would go run by run.
	for (int16 i = 0; i < 10; ++i) ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(i, i + 1), DecimalPlaces(i % 2)));
	ASSERT_TRUE(user->SelectText(story, 0, 10));
	// Reset after the setup and the selection, so that only the queries of the read are counted.
	host::ResetComposeScannerQueries();
	std::vector<ClassID> classes = ReadClasses();
	// One query for each of the fifteen attributes, however many runs there are. Only the decimal
	// places are mixed, which leaves 14 classes.
	EXPECT_EQ(host::ComposeScannerQueries(), 15);
	EXPECT_EQ(classes.size(), 14u);
}

TEST_F(FormatAttributesTest, TheListIsEmptiedBeforeItIsRead) {
	// The list comes in with a decimal places attribute of its own. Character 1 gets 2 places
	// while its neighbours keep 1, so a value left in the list could only be the old one.
	std::shared_ptr<AttributeBossList> list = DecimalPlaces(7);
	ASSERT_TRUE(user->SelectText(story, 0, 3));
	ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(1, 2), DecimalPlaces(2)));
	Suite()->GetFormulaAttributes(list);
	EXPECT_FALSE(list->ContainsAttribute(kNumoFormulaDecimalPlacesAttrBoss)) << "mixed now, whatever it held";
	EXPECT_EQ(list->CountBosses(), 14);
}

TEST_F(FormatAttributesTest, WritingACharacterStyleOfTheResultsEvaluatesTheSelectionsFormulasOnce) {
	ASSERT_TRUE(user->SelectText(story, 2, 6));
	// The fake model suite hands out this list as the selection's formulas. It must not be empty,
	// or the write would log an error and evaluate nothing.
	suitefakes::ModelSuite().formulas = UIDList(document.GetDataBase(), {UID(1)});
	// The apply command is made in every case, even for an empty list. An evaluation follows only
	// if the apply succeeded, the list holds a positive or negative character style, and the suite
	// can give the formulas.
	struct Case {
		const char* what;
		std::shared_ptr<AttributeBossList> list;
		bool canGetFormulas;
		bool failApply;
		int32 applies, evaluations;
	} cases[] = {
		{"a negative character style", AttributesOf({NewUIDAttribute(kNumoFormulaNegativeCharStyleAttrBoss, UID(5))}),
		 true, false, 1, 1},
		{"a positive character style", AttributesOf({NewUIDAttribute(kNumoFormulaPositiveCharStyleAttrBoss, UID(5))}),
		 true, false, 1, 1},
		{"no character style", AttributesOf({NewUIDAttribute(kNumoFormulaNegativeCellStyleAttrBoss, UID(5))}), true,
		 false, 1, 0},
		{"an empty list", std::make_shared<AttributeBossList>(), true, false, 1, 0},
		{"a refused apply", AttributesOf({NewUIDAttribute(kNumoFormulaNegativeCharStyleAttrBoss, UID(5))}), true, true,
		 1, 0},
		{"no formulas to give", AttributesOf({NewUIDAttribute(kNumoFormulaNegativeCharStyleAttrBoss, UID(5))}), false,
		 false, 1, 0},
	};
	for (Case& c : cases) {
		host->ClearCommands();
		host->ClearLog();
		suitefakes::ModelSuite().canGetFormulas = c.canGetFormulas;
		// The failure is used up by the next apply command, so it does not carry over to the
		// following case.
		if (c.failApply) host->FailNextCommand(kApplyTextAttributesCmdBoss);
		Suite()->SetFormulaAttributes(c.list);
		EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), c.applies) << c.what;
		EXPECT_EQ(host->CountCommands(kNumoEvaluateFormulaCmdBoss), c.evaluations) << c.what;
		EXPECT_EQ(LogHas("applyCmd failed"), c.failApply) << c.what;
		if (!c.canGetFormulas) {
			// A suite that cannot give formulas is a normal outcome and stays silent, unlike one
			// that gives an empty list.
			EXPECT_TRUE(host->LogLines().empty()) << c.what;
		}
	}
	// The write reached the selected characters only.
	EXPECT_EQ(DecimalPlacesAt(story, 1), 1);
	ASSERT_TRUE(user->SelectText(story, 2, 6));
	std::shared_ptr<AttributeBossList> cellStyle = AttributesOf({NewUIDAttribute(kNumoFormulaNegativeCellStyleAttrBoss, UID(5))});
	// The list already holds this class, but a read empties it first; finding it afterwards means
	// it was read from the text.
	Suite()->GetFormulaAttributes(cellStyle);
	EXPECT_TRUE(cellStyle->ContainsAttribute(kNumoFormulaNegativeCellStyleAttrBoss));
}

TEST_F(FormatAttributesTest, ASelectionWithoutFormulasIsLoggedAndEvaluatesNothing) {
	ASSERT_TRUE(user->SelectText(story, 0, 2));
	// The suite can give formulas here but gives none, which is logged as an error.
	suitefakes::ModelSuite().formulas = UIDList();
	std::shared_ptr<AttributeBossList> list = AttributesOf({NewUIDAttribute(kNumoFormulaPositiveCharStyleAttrBoss, UID(5))});
	Suite()->SetFormulaAttributes(list);
	EXPECT_EQ(host->CountCommands(kNumoEvaluateFormulaCmdBoss), 0);
	EXPECT_TRUE(LogHas("uidList == nil"));
}
