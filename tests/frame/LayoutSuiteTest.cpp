/*
 * Checks how the suite answers for selected frames: which formula attributes it reads, what it
 * writes, and when it allows text attributes to change. Each test builds stories through builder,
 * selects frames through user and only then asks Suite(), since the answers depend on the
 * selection of that moment. Results are judged by the list that comes back and by the commands and
 * log lines the host has gathered, which add up until a test clears them.
 */
#include "CmdUtils.h"
#include "IItemStrand.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "SuiteFixture.h"

using namespace testkit;

class LayoutSuiteTest : public SuiteFixture {
protected:
	// The list starts with decimal places 9, a value these tests put in no frame, so a read that
	// left the caller's list alone would show up as 9.
	std::shared_ptr<AttributeBossList> Read() {
		auto list = DecimalPlaces(9);
		Suite()->GetFormulaAttributes(list);
		return list;
	}
	// A frame whose whole text carries the attributes.
	UIDRef FrameWith(const std::string& text, const std::shared_ptr<AttributeBossList>& attributes) {
		const UIDRef frame = builder->NewTextFrame(text);
		// The extra one takes in the character that ends the story, so even empty text gives a
		// range of length 1. size() counts bytes, which matches the number of characters only for
		// ASCII text. EXPECT is used because ASSERT cannot stand in a function that returns a
		// value.
		EXPECT_TRUE(builder->ApplyAttributes(builder->StoryOf(frame), RangeData(0, static_cast<int32>(text.size()) + 1),
											 attributes));
		return frame;
	}
	// Anchors a formula of the model at a text index of the frame's story.
	void AnchorFormula(const UIDRef& frame, int32 index) {
		IDataBase* db = document.GetDataBase();
		const UID formula = db->NewUID(kNumoFormulaBoss);
		InterfacePtr<ITextModelCmds> cmds(builder->StoryOf(frame), IID_ITEXTMODELCMDS);
		InterfacePtr<ICommand> cmd(cmds->InsertOwnedItemCmd(index, formula));
		// A failure here leaves only this helper; the calling test goes on.
		ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
	}
};

TEST_F(LayoutSuiteTest, SeveralFramesKeepOnlyTheAttributesTheyShare) {
	std::shared_ptr<AttributeBossList> first = Everything(1), second = Everything(1);
	second->ApplyAttribute(InterfacePtr<IAttrReport>(NewStringAttribute(kNumoFormulaCurrencyFormatAttrBoss, "EUR")));
	const UIDRef a = FrameWith("12.50", first), b = FrameWith("7", second);
	ASSERT_TRUE(user->SelectFrames({a, b}));
	std::shared_ptr<AttributeBossList> list = Read();
	EXPECT_EQ(DecimalPlacesIn(*list), 1);
	EXPECT_FALSE(list->ContainsAttribute(kNumoFormulaCurrencyFormatAttrBoss));
	// A frame with the full set reads as 15 attributes. Only the currency format differs between
	// the two frames, so 15 - 1 = 14 are left.
	EXPECT_EQ(list->CountBosses(), 14);

	// Leading zeros 1 all through the first frame, half and half in the third.
	const UIDRef c = FrameWith("1234", Everything(1));
	// The end of the range is exclusive: characters 0 and 1 get the value 0, while 2, 3 and the
	// story's end keep 1.
	ASSERT_TRUE(builder->ApplyAttributes(builder->StoryOf(c), RangeData(0, 2),
										 AttributesOf({NewInt16Attribute(kNumoFormulaLeadingZerosAttrBoss, 0)})));
	ASSERT_TRUE(user->SelectFrames({a, c}));
	EXPECT_FALSE(Read()->ContainsAttribute(kNumoFormulaLeadingZerosAttrBoss));
	// Mixed in the first frame stays absent, whatever the others hold.
	ASSERT_TRUE(user->SelectFrames({c, a}));
	EXPECT_FALSE(Read()->ContainsAttribute(kNumoFormulaLeadingZerosAttrBoss));
	// Both frames were given Everything(1), so the currency format agrees and the mixed attribute
	// alone drops out.
	EXPECT_TRUE(Read()->ContainsAttribute(kNumoFormulaCurrencyFormatAttrBoss));
}

// A frame that shows no text (the second of a threaded pair whose text fits in the first) adds nothing to the read,
// first or last in the selection.
TEST_F(LayoutSuiteTest, AFrameThatShowsNoTextAddsNothingWhereverItStands) {
	const UIDRef head = FrameWith("12.50", Everything(3));
	const UIDRef tail = builder->NewTextFrame();
	ASSERT_TRUE(builder->ThreadFrames(head, tail));
	for (const std::vector<UIDRef>& frames : {std::vector<UIDRef>{head, tail}, std::vector<UIDRef>{tail, head}}) {
		user->SelectNothing();
		ASSERT_TRUE(user->SelectFrames(frames));
		host->ClearLog();
		std::shared_ptr<AttributeBossList> list = Read();
		EXPECT_EQ(list->CountBosses(), 15) << (frames.front() == head ? "head, tail" : "tail, head");
		EXPECT_EQ(DecimalPlacesIn(*list), 3);
		// The message is evaluated only when the check fails, so front() is not reached with an
		// empty log.
		EXPECT_TRUE(host->LogLines().empty()) << host->LogLines().front();
	}
}

TEST_F(LayoutSuiteTest, ItemsThatHoldNoTextAreLeftOut) {
	const UIDRef a = FrameWith("5", Everything(2));
	ASSERT_TRUE(user->SelectFrames({a}));
	EXPECT_EQ(Read()->CountBosses(), 15) << "one frame reads as a text range";
	host->ClearLog();
	user->SelectNothing();
	ASSERT_TRUE(user->SelectFrames({builder->TextFrameOf(a)}));  // a frame of no page-item kind
	// The 9 that Read() puts in is gone as well: the read empties the list even when no selected
	// item adds to it.
	EXPECT_EQ(Read()->CountBosses(), 0) << "every attribute mixed";
	std::shared_ptr<AttributeBossList> list = DecimalPlaces(1);
	Suite()->SetFormulaAttributes(list);
	EXPECT_FALSE(Suite()->AllowTextAttrChange());
	// The one command comes from FrameWith. ClearLog leaves the command count as it is, so a total
	// of 1 means the write above added none.
	EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), 1) << "only the frame's own";
	EXPECT_TRUE(host->LogLines().empty());
	InterfacePtr<INumoUISelectionSuite> suite = Suite();
	EXPECT_FALSE(suite->CanGetTableUID() || suite->CanGetSelectedArea() || suite->CanGetSelectedFrame() ||
				 suite->IsTextSelection());
	EXPECT_EQ(suite->GetTableUID(), kInvalidUID);
	EXPECT_EQ(suite->GetSelectedArea(), GridArea());
	EXPECT_EQ(suite->GetSelectedFrame(), -1);
}

TEST_F(LayoutSuiteTest, ACharacterStyleWriteEvaluatesTheFormulasOfEachFrameThatHasThem) {
	const UIDRef a = FrameWith("12", Everything(1)), b = FrameWith("34", Everything(1)), c = FrameWith("", Everything(1));
	AnchorFormula(a, 1);
	AnchorFormula(a, 2);
	AnchorFormula(b, 0);
	ASSERT_TRUE(user->SelectFrames({a, b, c}));
	struct Case {
		const char* what;
		std::shared_ptr<AttributeBossList> list;
		// Evaluations are counted per frame and not per formula: a holds two formulas, b one and c
		// none, which makes 2 for a character style.
		int32 evaluations;
	} cases[] = {
		{"a character style", AttributesOf({NewUIDAttribute(kNumoFormulaNegativeCharStyleAttrBoss, UID(4))}), 2},
		{"a cell style", AttributesOf({NewUIDAttribute(kNumoFormulaNegativeCellStyleAttrBoss, UID(4))}), 0},
		{"nothing", std::make_shared<AttributeBossList>(), 0},
	};
	for (Case& k : cases) {
		host->ClearCommands();
		Suite()->SetFormulaAttributes(k.list);
		// The attributes are applied to each frame whatever the list holds, so the empty list and
		// the frame without text count too.
		EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), 3) << k.what << ": one per frame";
		EXPECT_EQ(host->CountCommands(kNumoEvaluateFormulaCmdBoss), k.evaluations) << k.what;
	}
}

TEST_F(LayoutSuiteTest, AttributesMayChangeWhenASelectedFrameHoldsItsWholeStory) {
	const UIDRef single = builder->NewTextFrame("alone");
	const UIDRef head = builder->NewTextFrame("abcdefghij", 1, 4);
	const UIDRef tail = builder->NewTextFrame();
	// Threading lets one story run through both frames, so neither {head} nor {tail} holds all of
	// it and both are refused. {head, single} is allowed because one frame with its whole story is
	// enough.
	ASSERT_TRUE(builder->ThreadFrames(head, tail));
	const UIDRef empty = builder->NewTextFrame();
	struct Case {
		std::vector<UIDRef> frames;
		bool allowed;
	} cases[] = {{{single}, true}, {{head}, false}, {{tail}, false}, {{head, single}, true}, {{empty}, true}};
	for (const Case& c : cases) {
		ASSERT_TRUE(user->SelectFrames(c.frames));
		EXPECT_EQ(Suite()->AllowTextAttrChange() != 0, c.allowed) << c.frames.size();
	}
}
