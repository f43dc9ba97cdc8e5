/*
 * Checks the text model through its commands: edits and refusals, the order in which attribute
 * values are found, owned items on their anchors, and what commands report and undo. Commands are
 * made by the story's command interface and run at once, or inside an outer command that fails so
 * that their effects are taken back. Results are read through the model, its strands and the
 * compose scanner. Many tests run a table of cases on one story, where each case starts from the
 * text the one before it left, so their order matters.
 */
#include <algorithm>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "IDocument.h"
#include "IItemStrand.h"
#include "IOwnedItem.h"
#include "ISubject.h"
#include "ITextAttributes.h"
#include "ITextChangeData.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "ITextStoryThread.h"
#include "TextFixture.h"

using namespace testkit;
using textfakes::kSizeAttrBoss;

class TextModelTest : public TextFixture {
protected:
	// Fetched on first use, since the story exists only after SetUp, and kept for the rest of the
	// test.
	ITextModel* Model() { return fModel ? fModel.get() : (fModel.reset(static_cast<ITextModel*>(story.GetDataBase()->Instantiate(story.GetUID(), IID_ITEXTMODEL))), fModel.get()); }
	// Takes over the command it is given, so the caller must not use it afterwards. Tests that
	// read a command's change data hold it themselves and process it directly.
	ErrorCode Run(ICommand* adopted) {
		InterfacePtr<ICommand> cmd(adopted);
		return CmdUtils::ProcessCommand(cmd);
	}
	ITextModelCmds* Cmds() {
		if (!fCmds) fCmds.reset(static_cast<ITextModelCmds*>(story.GetDataBase()->Instantiate(story.GetUID(), IID_ITEXTMODELCMDS)));
		return fCmds;
	}
	void TearDown() override {
		// Both interfaces belong to the story, so they are let go before the base class takes the
		// document down.
		fModel.reset();
		fCmds.reset();
		TextFixture::TearDown();
	}

	InterfacePtr<ITextModel> fModel;
	InterfacePtr<ITextModelCmds> fCmds;
};

TEST_F(TextModelTest, EditsKeepTheStructureOfTheStoryAndRefuseWhatWouldBreakIt) {
	EXPECT_EQ(builder->Text(story), "\r") << "a new story is one paragraph end";
	ASSERT_TRUE(builder->AppendText(story, "abcdef"));
	struct Case {
		// Commands take a start and a count, and the cases build on each other. Deleting 2 at 1
		// turns "abcdef" into "adef". In "XYdef!\r" the paragraph end is at 6, so deleting 2 at 5
		// would take it and is refused, and 7 is already too far for an insertion, as text has to
		// go before that end.
		const char* what;
		std::function<ICommand*()> make;
		ErrorCode result;
		const char* text;
	} cases[] = {
		{"delete", [&] { return Cmds()->DeleteCmd(1, 2); }, kSuccess, "adef\r"},
		{"replace", [&] { return Cmds()->ReplaceCmd(0, 1, std::make_shared<WideString>("XY")); }, kSuccess, "XYdef\r"},
		{"insert", [&] { return Cmds()->InsertCmd(5, std::make_shared<WideString>("!")); }, kSuccess, "XYdef!\r"},
		{"the final paragraph end", [&] { return Cmds()->DeleteCmd(5, 2); }, kInvalidParameterError, "XYdef!\r"},
		{"past the end", [&] { return Cmds()->InsertCmd(7, std::make_shared<WideString>("z")); }, kInvalidParameterError,
		 "XYdef!\r"},
		{"a structure character", [&] { return Cmds()->InsertCmd(0, std::make_shared<WideString>(U"\x1D")); },
		 kInvalidParameterError, "XYdef!\r"},
		{"a negative length", [&] { return Cmds()->DeleteCmd(2, -1); }, kInvalidParameterError, "XYdef!\r"},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(Run(c.make()), c.result) << c.what;
		// Checked after refusals too: the text must be just what the case before left.
		EXPECT_EQ(builder->Text(story), c.text) << c.what;
	}
}

TEST_F(TextModelTest, AFailedCommandTakesBackTheTextItsAttributesAndItsOwnedItems) {
	ASSERT_TRUE(builder->AppendText(story, "abc"));
	// Made before the outer command, so the object itself is no part of what the failure takes
	// back and can be asked about afterwards.
	const UID item = story.GetDataBase()->NewUID(textfakes::kOwnedThingBoss);
	InterfacePtr<ICommand> outer(CmdUtils::CreateCommand(hostfakes::kTestCommandBoss));
	// The inner commands each succeed, so what is undone below is work that was finished. Only the
	// outer result is a failure.
	static_cast<hostfakes::TestCommand*>(outer.get())->body = [&] {
		EXPECT_EQ(Run(Cmds()->InsertCmd(1, std::make_shared<WideString>("123"))), kSuccess);
		EXPECT_EQ(Run(Cmds()->ApplyCmd(0, 4, Size(9), kCharAttrStrandBoss)), kSuccess);
		EXPECT_EQ(Run(Cmds()->InsertOwnedItemCmd(0, item)), kSuccess);
		return kFailure;
	};
	EXPECT_EQ(CmdUtils::ProcessCommand(outer), kFailure);
	EXPECT_EQ(builder->Text(story), "abc\r");
	// Back to the default of 0: the size of 9 covered both old and new characters and must be gone
	// from the old ones as well.
	EXPECT_EQ(SizeAt(0, 3), 0);
	InterfacePtr<IOwnedItem> owned(story.GetDataBase(), item, IID_IOWNEDITEM);
	EXPECT_FALSE(owned->GetDiskPage().IsValid());
	InterfacePtr<IItemStrand> strand(static_cast<IItemStrand*>(Model()->QueryStrand(kOwnedItemStrandBoss, IID_IITEMSTRAND)));
	EXPECT_EQ(strand->GetOwnedItemCount(), 0);
}

TEST_F(TextModelTest, OneQueryTellsHowFarAValueHolds) {
	ASSERT_TRUE(builder->AppendText(story, "abcdefgh"));
	ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(2, 5), Size(5)));
	// Applied apart, equal values still make one run.
	ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(5, 6), Size(5)));
	ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(6, 8), Size(7)));
	// The sizes by index are 0 0 5 5 5 5 7 7 and 0 on the paragraph end. A run stops where the
	// value changes or the asked range ends: 2..8 gives 4, while 3..4 gives 1 inside the same run.
	// An empty range still has the value at its start but a run of 0, and 9, past the last
	// character, has no value.
	struct Case {
		int32 start, end;
		int16 value;
		int32 run;
	} cases[] = {
		{0, 8, 0, 2}, {2, 6, 5, 4}, {2, 8, 5, 4}, {3, 4, 5, 1}, {6, 9, 7, 2}, {4, 4, 5, 0}, {9, 9, -1, 0},
	};
	for (const Case& c : cases) {
		int32 run = -1;
		EXPECT_EQ(SizeAt(c.start, c.end, &run), c.value) << c.start << ".." << c.end;
		EXPECT_EQ(run, c.run) << c.start << ".." << c.end;
	}
	InterfacePtr<IComposeScanner> scanner(story, IID_ICOMPOSESCANNER);
	EXPECT_EQ(InterfacePtr<IAttrReport>(scanner->QueryAttributeAt(0, 4, kSizeAttrBoss)).get() != nullptr, true)
		<< "the form without a run length";
	EXPECT_EQ(scanner->QueryAttributeAt(RangeData(0, 4), hostfakes::kPlainBoss, nullptr), nullptr)
		<< "a class that is no text attribute";
}

TEST_F(TextModelTest, ValuesComeFromOverridesThenCharacterStyleThenParagraphStyleThenDefaults) {
	// Paragraphs lie at 0..4, 4..8 and 8..14, each with its end, and the cases below pick places
	// in all three.
	ASSERT_TRUE(builder->AppendText(story, "one\rtwo\rthree"));
	EXPECT_EQ(SizeAt(0, 1), 0) << "the attribute's own default";

	InterfacePtr<IDocument> doc(document, IID_IDOCUMENT);
	// Aimed at the document's workspace instead of a story, this sets the document's default,
	// which stands before the attribute's own default of 0.
	InterfacePtr<ICommand> defaults(CmdUtils::CreateCommand(kApplyTextAttrCmdBoss));
	InterfacePtr<ITextAttributes>(defaults, IID_ITEXTATTRIBUTES)->ApplyAttributes(Size(13).get());
	defaults->SetItemList(UIDList(doc->GetDocWorkSpace()));
	ASSERT_EQ(CmdUtils::ProcessCommand(defaults), kSuccess);

	AttributeBossList charStyleAttrs, paraStyleAttrs;
	charStyleAttrs.ApplyAttributes(Size(11).get());
	paraStyleAttrs.ApplyAttributes(Size(12).get());
	const UIDRef charStyle = builder->NewCharStyle("Eleven", charStyleAttrs);
	const UIDRef paraStyle = builder->NewCharStyle("Twelve", paraStyleAttrs);
	ASSERT_TRUE(charStyle.GetDataBase() && paraStyle.GetDataBase());
	ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(0, 2),
										 AttributesOf({NewUIDAttribute(kCharStyleAttrBoss, charStyle.GetUID())})));
	// A count of 0 at index 5 is enough: the paragraph strand widens it to the whole second
	// paragraph, 4..8.
	ASSERT_EQ(Run(Cmds()->ApplyCmd(5, 0, AttributesOf({NewUIDAttribute(kParaStyleAttrBoss, paraStyle.GetUID())}),
								   kParaAttrStrandBoss)),
			  kSuccess);
	ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(1, 2), Size(10)));

	struct Case {
		// Index 0 has just the character style (11), and 1 an override over it (10). Index 2 has
		// neither and takes the document's default (13). Indexes 4 and 7 are the ends of the
		// styled paragraph (12), and 8 is the first character after it (13 again).
		int32 index;
		int16 size;
	} cases[] = {{0, 11}, {1, 10}, {2, 13}, {4, 12}, {7, 12}, {8, 13}};
	for (const Case& c : cases) EXPECT_EQ(SizeAt(c.index, c.index + 1), c.size) << c.index;

	// The list names the class to clear. Its value of 0 does not have to match the override of 10,
	// which goes anyway.
	ASSERT_EQ(Run(Cmds()->ClearOverridesCmd(0, 3, Size(0), kCharAttrStrandBoss)), kSuccess);
	EXPECT_EQ(SizeAt(1, 2), 11) << "the override is gone, the style stays";
}

// The story keeps copies of the values applied; the scanner answers the values it holds, without copying them, and
// a copy of an answer is apart from it.
TEST_F(TextModelTest, TheStoryKeepsCopiesOfItsValuesAndTheScannerAnswersThemAsTheyAre) {
	ASSERT_TRUE(builder->AppendText(story, "abc"));
	// Kept by the test, so that it can be changed after the story has taken its values.
	std::shared_ptr<AttributeBossList> list = Size(4);
	ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(0, 3), list));
	// Had the story kept this very object, the text would now read 99.
	InterfacePtr<ITextAttrInt16>(static_cast<ITextAttrInt16*>(list->QueryByClassID(kSizeAttrBoss, IID_ITEXTATTRINT16)))->Set(99);
	EXPECT_EQ(SizeAt(0, 3), 4);
	InterfacePtr<IComposeScanner> scanner(story, IID_ICOMPOSESCANNER);
	InterfacePtr<IAttrReport> first(scanner->QueryAttributeAt(0, 1, kSizeAttrBoss)), second(scanner->QueryAttributeAt(2, 3, kSizeAttrBoss));
	EXPECT_EQ(first.get(), second.get()) << "one value over the run, answered as it is held";
	// Index 3 is the paragraph end, outside the range the size was applied to, so the default
	// answers here.
	InterfacePtr<IAttrReport> standard(scanner->QueryAttributeAt(3, 4, kSizeAttrBoss)),
		again(scanner->QueryAttributeAt(3, 4, kSizeAttrBoss));
	EXPECT_EQ(standard.get(), again.get()) << "the attribute's own default is made once";
	InterfacePtr<IAttrReport> copy(AttributeUtils::Copy(first));
	// Changing an answer itself would change the story's value, as the scanner hands out what the
	// story holds. A test that wants another value works on a copy.
	InterfacePtr<ITextAttrInt16>(copy, IID_ITEXTATTRINT16)->Set(77);
	EXPECT_EQ(SizeAt(0, 3), 4);
	EXPECT_TRUE(AttributeUtils::IsEqual(first, second));
	EXPECT_FALSE(AttributeUtils::IsEqual(first, copy));
}

TEST_F(TextModelTest, NewTextTakesTheAttributesBeforeItAndReplacedTextThoseItReplaces) {
	ASSERT_TRUE(builder->AppendText(story, "ab"));
	ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(0, 2), Size(5)));
	// X follows b and takes its size. Y goes to the very start, where nothing stands before it,
	// and takes the size of the a it is put in front of.
	ASSERT_TRUE(builder->InsertText(story, 2, "X"));
	ASSERT_TRUE(builder->InsertText(story, 0, "Y"));
	EXPECT_EQ(builder->Text(story), "YabX\r");
	EXPECT_EQ(SizeAt(0, 4), 5) << "the whole text carries the size";
	// In "YabX" this makes a 8 and leaves b at 5, so the text to be replaced has two sizes.
	ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(1, 2), Size(8)));
	// Takes a start and an end here, where the commands take a count: 1..3 is "ab". All three new
	// characters get the 8 of the first one replaced, none the 5 of the second.
	ASSERT_TRUE(builder->ReplaceText(story, 1, 3, "pqr"));
	EXPECT_EQ(builder->Text(story), "YpqrX\r");
	int32 run = 0;
	EXPECT_EQ(SizeAt(1, 4, &run), 8);
	EXPECT_EQ(run, 3);
}

TEST_F(TextModelTest, TheParagraphStrandTakesWholeParagraphs) {
	ASSERT_TRUE(builder->AppendText(story, "one\rtwo\rthree"));
	// One character in the middle of "two" stands for its paragraph, and both neighbouring
	// paragraphs must stay as they were.
	ASSERT_EQ(Run(Cmds()->ApplyCmd(5, 1, Size(6), kParaAttrStrandBoss)), kSuccess);
	int32 run = 0;
	EXPECT_EQ(SizeAt(4, 8, &run), 6);
	EXPECT_EQ(run, 4) << "two and its paragraph end";
	EXPECT_EQ(SizeAt(3, 4), 0);
	EXPECT_EQ(SizeAt(8, 9), 0);
	EXPECT_EQ(Run(Cmds()->ApplyCmd(0, 2, Size(6), ClassID(0x1234))), kInvalidParameterError) << "no such strand";
}

TEST_F(TextModelTest, OwnedItemsStandOnAnchorsAndMoveWithTheText) {
	ASSERT_TRUE(builder->AppendText(story, "abcd"));
	IDataBase* db = story.GetDataBase();
	const UID item = db->NewUID(textfakes::kOwnedThingBoss);
	// Gives "ab", the anchor at 2, then "cd" and the paragraph end.
	ASSERT_EQ(Run(Cmds()->InsertOwnedItemCmd(2, item)), kSuccess);
	EXPECT_EQ(Run(Cmds()->InsertOwnedItemCmd(0, item)), kInvalidParameterError) << "an item stands in one place";
	EXPECT_EQ(Run(Cmds()->InsertOwnedItemCmd(0, db->NewUID(hostfakes::kPlainBoss))), kInvalidParameterError)
		<< "an object that cannot be owned";
	EXPECT_EQ(Model()->GetChar(2), kTextChar_ObjectAnchor);

	InterfacePtr<IItemStrand> itemStrand(static_cast<IItemStrand*>(Model()->QueryStrand(kOwnedItemStrandBoss, IID_IITEMSTRAND)));
	ASSERT_TRUE(itemStrand);
	EXPECT_EQ(itemStrand->GetOwnedUID(2, textfakes::kOwnedThingBoss, 0, 0), item);
	EXPECT_EQ(itemStrand->GetOwnedUID(2, textfakes::kOtherOwnedThingBoss), kInvalidUID);
	// An invalid class asks for an item of whatever class; a real one must match the item at that
	// place.
	EXPECT_EQ(itemStrand->GetOwnedUID(2, kInvalidClass), item);
	EXPECT_EQ(itemStrand->GetOwnedUID(1, textfakes::kOwnedThingBoss), kInvalidUID);
	// The strand exists but has no items to tell of, so it does not give this interface.
	EXPECT_EQ(Model()->QueryStrand(kCharAttrStrandBoss, IID_IITEMSTRAND), nullptr);

	ASSERT_TRUE(builder->InsertText(story, 0, "xy"));
	InterfacePtr<IOwnedItem> owned(db, item, IID_IOWNEDITEM);
	EXPECT_TRUE(owned->GetDiskPage().IsValid());
	// Two characters went in before it, so the anchor has moved from 2 to 4.
	EXPECT_EQ(owned->GetTextIndex(), 4);
	EXPECT_EQ(owned->GetTextModelRef(), story);
	EXPECT_EQ(itemStrand->GetOwnedItems(0, 7).Length(), 1);

	// In "xyab", anchor, "cd" this takes index 3, the b, and 4, the anchor. The item then stands
	// nowhere, though its object remains.
	ASSERT_EQ(Run(Cmds()->DeleteCmd(3, 2)), kSuccess);
	EXPECT_EQ(builder->Text(story), "xyacd\r");
	EXPECT_FALSE(owned->GetDiskPage().IsValid());
	EXPECT_EQ(itemStrand->GetOwnedItemCount(), 0);
	EXPECT_TRUE(db->IsValidUID(item)) << "the owner deletes its object";
}

TEST_F(TextModelTest, TextCommandsBroadcastOnTheDocument) {
	InterfacePtr<IObserver> observer(CreateObject2<IObserver>(hostfakes::kRecordingObserverBoss));
	// The same object under its own type; the interface pointer above is what keeps it.
	auto* recorder = static_cast<hostfakes::RecordingObserver*>(observer.get());
	InterfacePtr<ISubject> subject(document, IID_ISUBJECT);
	subject->AttachObserver(observer, IID_ITEXTMODEL);
	subject->AttachObserver(observer, IID_ITEXTATTRCHANGE);
	ASSERT_TRUE(builder->AppendText(story, "abc"));
	ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(0, 1), Size(1)));
	EXPECT_EQ(Run(Cmds()->DeleteCmd(0, 9)), kInvalidParameterError);
	// Two edits make two entries, one on each of the protocols attached. The deletion of 9
	// characters from a story of 4 adds none.
	EXPECT_EQ(recorder->calls, (std::vector<std::string>{"Update 9100 9160", "Update 2C62 9161"}))
		<< "a refused command broadcasts nothing";
	subject->DetachObserver(observer, IID_ITEXTMODEL);
	subject->DetachObserver(observer, IID_ITEXTATTRCHANGE);
}

TEST_F(TextModelTest, ThePrimaryThreadCoversTheStory) {
	ASSERT_TRUE(builder->AppendText(story, "abc"));
	InterfacePtr<ITextStoryThread> thread(Model()->QueryStoryThread(1));
	ASSERT_TRUE(thread);
	EXPECT_EQ(thread->GetTextStart(), 0);
	// The end is one past the last character, so the paragraph end at 3 belongs to the thread and
	// index 4 to none.
	EXPECT_EQ(thread->GetTextEnd(), 4);
	EXPECT_EQ(thread->GetTextModelRef(), story);
	EXPECT_EQ(Model()->QueryStoryThread(4), nullptr);
}

TEST_F(TextModelTest, TextCommandsTellWhatTheyChanged) {
	ASSERT_TRUE(builder->AppendText(story, "abc\rdef"));
	ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(5, 6), testkit::AttributesOf({NewStringAttribute(textfakes::kNoteAttrBoss, "n")})));
	const UID item = story.GetDataBase()->NewUID(textfakes::kOwnedThingBoss);
	using Ranges = std::vector<RangeData>;
	using Classes = std::vector<ClassID>;
	// The cases share one story, and ranges are given in positions after the change. The insertion
	// makes "axybc\rdef\r" and tells 1..3. The deletion leaves nothing in its place and tells the
	// empty range 1..1. Two characters replaced by three tell 0..3.
	struct Case {
		const char* what;
		std::function<ICommand*()> make;
		bool text;
		Ranges ranges;
		Classes classes;
	} cases[] = {
		{"insert", [&] { return Cmds()->InsertCmd(1, std::make_shared<WideString>("xy")); }, true, {{1, 3}}, {}},
		{"delete", [&] { return Cmds()->DeleteCmd(1, 2); }, true, {{1, 1}}, {}},
		{"replace", [&] { return Cmds()->ReplaceCmd(0, 2, std::make_shared<WideString>("XYZ")); }, true, {{0, 3}}, {}},
		{"an owned item", [&] { return Cmds()->InsertOwnedItemCmd(0, item); }, true, {{0, 1}}, {}},
		{"attributes on characters", [&] { return Cmds()->ApplyCmd(1, 2, Size(3), kCharAttrStrandBoss); }, false, {{1, 3}},
		 {kSizeAttrBoss}},
		{"attributes on paragraphs",
		 [&] {
			 // The story is now the anchor, "XYZc\r" and "def\r", ten characters. The empty range
			 // at 1 grows to the first paragraph, 0..6, and 7..8 to the second, 6..10.
			 K2Vector<RangeData> ranges;
			 ranges.push_back(RangeData(1, 1));
			 ranges.push_back(RangeData(7, 8));
			 return Cmds()->ApplyCmd(ranges, Size(4), kParaAttrStrandBoss);
		 },
		 false,
		 {{0, 6}, {6, 10}},
		 {kSizeAttrBoss}},
		{"clearing one class", [&] { return Cmds()->ClearOverridesCmd(0, 3, Size(0), kCharAttrStrandBoss); }, false,
		 {{0, 3}}, {kSizeAttrBoss}},
		{"clearing every override", [&] { return Cmds()->ClearOverridesCmd(0, 10, nullptr, kCharAttrStrandBoss); }, false,
		 {{0, 10}}, {kSizeAttrBoss, textfakes::kNoteAttrBoss}},
	};
	for (const Case& c : cases) {
		InterfacePtr<ICommand> cmd(c.make());
		// The command carries its own report, so it is held here and read again after it ran.
		InterfacePtr<ITextChangeData> change(cmd, IID_ITEXTCHANGEDATA);
		ASSERT_TRUE(change) << c.what;
		EXPECT_TRUE(change->GetRanges().empty()) << c.what << ": nothing before it ran";
		ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess) << c.what;
		EXPECT_EQ(change->ChangesText() != kFalse, c.text) << c.what;
		EXPECT_EQ(Ranges(change->GetRanges().begin(), change->GetRanges().end()), c.ranges) << c.what;
		Classes classes;
		for (int32 i = 0; i < change->CountAttributeClasses(); ++i) classes.push_back(change->GetNthAttributeClass(i));
		// The order in which classes are told is not part of the check. Both sides go by rising
		// number, so the expected lists must be written that way.
		std::sort(classes.begin(), classes.end(), [](const ClassID& a, const ClassID& b) { return a.Get() < b.Get(); });
		EXPECT_EQ(classes, c.classes) << c.what;
		for (const ClassID& cls : c.classes) EXPECT_TRUE(change->ChangesAttribute(cls)) << c.what;
		EXPECT_FALSE(change->ChangesAttribute(kCharStyleAttrBoss)) << c.what;
	}
	// A refused command has a report too, and it must be as empty as before the run.
	InterfacePtr<ICommand> refused(Cmds()->DeleteCmd(0, 99));
	ASSERT_NE(CmdUtils::ProcessCommand(refused), kSuccess);
	InterfacePtr<ITextChangeData> none(refused, IID_ITEXTCHANGEDATA);
	EXPECT_TRUE(none->GetRanges().empty());
	EXPECT_FALSE(none->ChangesText());
	EXPECT_EQ(none->CountRemovedOwnedItems(), 0);
}

// Deleting and replacing tell which owned items went with the text, and of which class, so that their owners can
// delete them; the host leaves them in the database. Every case starts from "a#b#c#d" in a story of its own.
TEST_F(TextModelTest, DeletionsTellTheOwnedItemsTheyTookOut) {
	IDataBase* db = story.GetDataBase();
	// The middle item is of another class than its neighbours, so a class told for the wrong item
	// shows up.
	const ClassID classes[] = {textfakes::kOwnedThingBoss, textfakes::kOtherOwnedThingBoss, textfakes::kOwnedThingBoss};
	auto replacing = [](const char* text) { return std::make_shared<WideString>(text); };
	const struct {
		const char* what;
		std::function<ICommand*(ITextModelCmds*)> make;
		// The anchors stand at 1, 3 and 5. Deleting 3 at 1 takes the first anchor, b and the
		// second, which gives items 0 and 1 and leaves "ac#d". Replacing 2 at 3 takes the second
		// anchor and c, which gives item 1.
		std::vector<int> removed;  // which of the three items, in text order
		const char* text;
	} cases[] = {
		{"a deletion over two anchors", [](ITextModelCmds* c) { return c->DeleteCmd(1, 3); }, {0, 1}, "ac#d\r"},
		{"a deletion of an anchor alone", [](ITextModelCmds* c) { return c->DeleteCmd(5, 1); }, {2}, "a#b#cd\r"},
		{"a replacement from an anchor", [&](ITextModelCmds* c) { return c->ReplaceCmd(3, 2, replacing("XY")); }, {1},
		 "a#bXY#d\r"},
		{"a replacement by nothing", [&](ITextModelCmds* c) { return c->ReplaceCmd(0, 7, replacing("")); }, {0, 1, 2},
		 "\r"},
		{"a deletion beside the anchors", [](ITextModelCmds* c) { return c->DeleteCmd(2, 1); }, {}, "a##c#d\r"},
		{"an empty deletion on an anchor", [](ITextModelCmds* c) { return c->DeleteCmd(1, 0); }, {}, "a#b#c#d\r"},
		{"an insertion", [&](ITextModelCmds* c) { return c->InsertCmd(1, replacing("z")); }, {}, "az#b#c#d\r"},
		{"attributes over the anchors", [](ITextModelCmds* c) { return c->ApplyCmd(0, 7, Size(2), kCharAttrStrandBoss); },
		 {}, "a#b#c#d\r"},
	};
	for (const auto& c : cases) {
		const UIDRef own = builder->StoryOf(builder->NewTextFrame("abcd"));
		InterfacePtr<ITextModelCmds> cmds(own, IID_ITEXTMODELCMDS);
		std::vector<UID> items;
		for (int32 i = 0; i < 3; ++i) {
			items.push_back(db->NewUID(classes[i]));
			// Places 1, 3 and 5 allow for the anchors already in: "a#bcd", then "a#b#cd", then
			// "a#b#c#d".
			ASSERT_EQ(Run(cmds->InsertOwnedItemCmd(2 * i + 1, items.back())), kSuccess) << c.what;
		}
		InterfacePtr<ICommand> cmd(c.make(cmds));
		InterfacePtr<ITextChangeData> change(cmd, IID_ITEXTCHANGEDATA);
		ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess) << c.what;
		std::string text = builder->Text(own);
		// The anchor is one character but three bytes in UTF-8, and it is swapped for a sign the
		// expected texts can show.
		for (std::size_t at; (at = text.find("\xEF\xBF\xBC")) != std::string::npos;) text.replace(at, 3, "#");
		EXPECT_EQ(text, c.text) << c.what;
		ASSERT_EQ(change->CountRemovedOwnedItems(), static_cast<int32>(c.removed.size())) << c.what;
		for (std::size_t n = 0; n < c.removed.size(); ++n) {
			const int32 i = static_cast<int32>(n);
			EXPECT_EQ(change->GetNthRemovedOwnedItem(i), items[static_cast<std::size_t>(c.removed[n])]) << c.what;
			EXPECT_EQ(change->GetNthRemovedOwnedItemClass(i), classes[c.removed[n]]) << c.what;
		}
		// One past the last removed item is answered with the invalid UID, so a caller may ask
		// beyond the count.
		EXPECT_EQ(change->GetNthRemovedOwnedItem(static_cast<int32>(c.removed.size())), kInvalidUID) << c.what;
		for (std::size_t i = 0; i < items.size(); ++i) {
			const bool gone = std::find(c.removed.begin(), c.removed.end(), static_cast<int>(i)) != c.removed.end();
			InterfacePtr<IOwnedItem> owned(db, items[i], IID_IOWNEDITEM);
			ASSERT_TRUE(owned) << c.what << ": the owner deletes its objects";
			// A negative index marks an item without a place. Those not removed must still have
			// theirs, which also catches a command that takes out too many.
			EXPECT_EQ(owned->GetTextIndex() < 0, gone) << c.what << " " << i;
		}
	}
}

TEST_F(TextModelTest, OwnedItemsAreFoundWhereTheyStandAfterEveryEdit) {
	IDataBase* db = story.GetDataBase();
	ASSERT_TRUE(builder->AppendText(story, "0123456789"));
	std::vector<UID> items;
	for (int32 i = 0; i < 6; ++i) {
		items.push_back(db->NewUID(i % 2 ? textfakes::kOtherOwnedThingBoss : textfakes::kOwnedThingBoss));
		// Leaves anchors at 1, 3, 5, 7, 9 and 11, with the two classes taking turns.
		ASSERT_EQ(Run(Cmds()->InsertOwnedItemCmd(2 * i + 1, items.back())), kSuccess);
	}
	// Fetched once and asked after every edit below, so it has to answer for the story as it
	// stands at that moment.
	InterfacePtr<IItemStrand> strand(static_cast<IItemStrand*>(Model()->QueryStrand(kOwnedItemStrandBoss, IID_IITEMSTRAND)));
	// The strand's answers against the anchors the text holds.
	auto agrees = [&](const char* after) {
		const std::string text = builder->Text(story);
		// Found by reading every character, which does not depend on the strand and so can check
		// it.
		std::vector<int32> anchors;
		for (int32 i = 0; i < Model()->TotalLength(); ++i)
			if (Model()->GetChar(i) == kTextChar_ObjectAnchor) anchors.push_back(i);
		ASSERT_EQ(strand->GetOwnedItemCount(), static_cast<int32>(anchors.size())) << after;
		for (int32 at : anchors) {
			const UID item = strand->GetOwnedUID(at, kInvalidClass);
			ASSERT_NE(item, kInvalidUID) << after << " at " << at;
			// The way back from item to place must agree with the way from place to item, and the
			// item's own index with both.
			EXPECT_EQ(strand->GetOwnedItemPosition(item), at) << after;
			InterfacePtr<IOwnedItem> owned(db, item, IID_IOWNEDITEM);
			EXPECT_EQ(owned->GetTextIndex(), at) << after;
		}
		// Windows of five characters every three overlap, and the last ones reach past the end.
		// Only one of the two classes is asked for, so the items between must be left out.
		for (int32 start = 0; start <= Model()->TotalLength(); start += 3) {
			const int32 end = start + 5;
			UIDList expected(db);
			for (int32 at : anchors)
				if (at >= start && at < end && db->GetClass(strand->GetOwnedUID(at, kInvalidClass)) == textfakes::kOwnedThingBoss)
					expected.Append(strand->GetOwnedUID(at, kInvalidClass));
			const UIDList found = strand->GetOwnedItems(start, end, textfakes::kOwnedThingBoss);
			EXPECT_EQ(std::vector<UID>(found.begin(), found.end()), std::vector<UID>(expected.begin(), expected.end()))
				<< after << " from " << start;
		}
	};
	agrees("inserting");
	ASSERT_TRUE(builder->InsertText(story, 0, "ab"));
	agrees("text before them");
	// Falls between the third anchor at 7 and the fourth, so the first three stay at 3, 5 and 7
	// and the others move to 11, 13 and 15.
	ASSERT_TRUE(builder->InsertText(story, 8, "cd"));
	agrees("text among them");
	// Takes 4..10 with the anchors at 5 and 7, which are items 1 and 2. The four left stand at 3,
	// 5, 7 and 9.
	ASSERT_EQ(Run(Cmds()->DeleteCmd(4, 6)), kSuccess);
	agrees("a deletion taking some");
	EXPECT_EQ(strand->GetOwnedItemPosition(items[1]), -1);
	ASSERT_EQ(Run(Cmds()->ReplaceCmd(0, 3, std::make_shared<WideString>("Z"))), kSuccess);
	agrees("a replacement");

	InterfacePtr<ICommand> outer(CmdUtils::CreateCommand(hostfakes::kTestCommandBoss));
	static_cast<hostfakes::TestCommand*>(outer.get())->body = [&] {
		EXPECT_EQ(Run(Cmds()->DeleteCmd(0, 5)), kSuccess);
		// Item 1 lost its anchor in the earlier deletion, so it may be placed again. The failure
		// has to undo this as well and leave it without a place.
		EXPECT_EQ(Run(Cmds()->InsertOwnedItemCmd(0, items[1])), kSuccess);
		return kFailure;
	};
	const std::string before = builder->Text(story);
	EXPECT_EQ(CmdUtils::ProcessCommand(outer), kFailure);
	EXPECT_EQ(builder->Text(story), before);
	agrees("a failed command");
	EXPECT_EQ(strand->GetOwnedItemPosition(items[1]), -1);
}
