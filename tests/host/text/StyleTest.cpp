/*
 * Checks how a style's attributes reach text: what a style unpacks to, how an edit spreads to text
 * and to styles based on it, and which edits are refused. SetUp builds a story with two linked
 * styles, and the tests then compare sizes read from the text with those held by the styles. Edits
 * go through the builder, or through a command filled in by hand where the edit is meant to fail.
 * Broadcasts are caught by an observer that listens only while one change runs.
 */
#include "CmdUtils.h"
#include "CreateObject.h"
#include "ICommand.h"
#include "IDocument.h"
#include "IStyleGroupManager.h"
#include "IStyleInfo.h"
#include "IStyleUnpacker.h"
#include "ISubject.h"
#include "ITextAttributes.h"
#include "ITextChangeData.h"
#include "IUIDData.h"
#include "TextFixture.h"

using namespace testkit;
using textfakes::kNoteAttrBoss;
using textfakes::kSizeAttrBoss;

namespace {

// -1 means that the list holds no size, which stays apart from 0, the attribute's own default.
int16 SizeIn(const AttributeBossList& list) {
	InterfacePtr<ITextAttrInt16> value(static_cast<ITextAttrInt16*>(list.QueryByClassID(kSizeAttrBoss, IID_ITEXTATTRINT16)));
	return value ? value->Get() : -1;
}

}  // namespace

// Text of a paragraph "Body\r", then "Note\r" and "Tail": the first two paragraphs of the style Body, the note of
// the style Small, which is based on Body.
class StyleTest : public TextFixture {
protected:
	void SetUp() override {
		TextFixture::SetUp();
		// With the final paragraph end the story has 15 characters: "Body\r" is 0..5, "Note\r"
		// 5..10 and "Tail\r" 10..15.
		ASSERT_TRUE(builder->AppendText(story, "Body\rNote\rTail"));
		body = builder->NewParagraphStyle("Body", *Size(12));
		// Made without a size of its own, so the 12 its text shows can come only through the style
		// it is based on.
		small = builder->NewParagraphStyle("Small");
		ASSERT_TRUE(body.GetDataBase() && small.GetDataBase());
		InterfacePtr<IStyleInfo>(small, IID_ISTYLEINFO)->SetBasedOn(body.GetUID());
		// The ranges leave out the paragraph ends, yet the styles take whole paragraphs; the
		// broadcast of 0-10 in a later test relies on that.
		ASSERT_TRUE(builder->ApplyStyle(story, RangeData(0, 4), body));
		ASSERT_TRUE(builder->ApplyStyle(story, RangeData(5, 9), small));
	}

	// The list handed out is deleted here and a copy returned. No unpacker and no list both come
	// back as an empty list, so a test that needs to see the null asks the unpacker itself.
	AttributeBossList Unpack(const UIDRef& style) {
		InterfacePtr<IStyleUnpacker> unpacker(document, IID_ISTYLEUNPACKER);
		std::unique_ptr<AttributeBossList> list(unpacker ? unpacker->UnpackStyle(style) : nullptr);
		return list ? *list : AttributeBossList();
	}
	// Holds just what the style sets itself. Comparing it with Unpack, which adds what the style
	// takes from elsewhere, shows whether a value is kept or inherited.
	const AttributeBossList& Own(const UIDRef& style) {
		return *InterfacePtr<ITextAttributes>(style, IID_ITEXTATTRIBUTES)->GetBossList();
	}
	// Each attribute change the document broadcasts, as "ranges: classes".
	std::vector<std::string> Heard(const std::function<void()>& change) {
		InterfacePtr<ISubject> subject(document, IID_ISUBJECT);
		InterfacePtr<IObserver> observer(CreateObject2<IObserver>(hostfakes::kRecordingObserverBoss));
		std::vector<std::string> heard;
		static_cast<hostfakes::RecordingObserver*>(observer.get())->onChange = [&](const PMIID&, void* by) {
			// The sender is asked for its change data, and a broadcast from one that has none is
			// left out.
			InterfacePtr<ITextChangeData> data(static_cast<IPMUnknown*>(by), IID_ITEXTCHANGEDATA);
			if (!data) return;
			std::string line;
			// Each range ends in a blank and the colon follows, so one range and one class read
			// "0-10 : 9B50".
			for (const RangeData& r : data->GetRanges())
				line += std::to_string(r.Start()) + "-" + std::to_string(r.End()) + " ";
			line += ":";
			for (int32 i = 0; i < data->CountAttributeClasses(); ++i) line += " " + hostfakes::Hex(data->GetNthAttributeClass(i).Get());
			heard.push_back(line);
		};
		subject->AttachObserver(observer, IID_ITEXTATTRCHANGE);
		change();
		// The observer writes into a local vector by reference, so it has to be detached before
		// that vector goes.
		subject->DetachObserver(observer, IID_ITEXTATTRCHANGE);
		return heard;
	}

	UIDRef body, small;
};

TEST_F(StyleTest, AStyleUnpacksToEveryAttributeItsTextTakes) {
	const AttributeBossList list = Unpack(small);
	EXPECT_EQ(SizeIn(list), 12) << "from the style it is based on";
	EXPECT_TRUE(list.ContainsAttribute(kNoteAttrBoss)) << "an attribute no style sets has its own default";
	// The attribute that names the paragraph style is left out of what the style unpacks to.
	EXPECT_FALSE(list.ContainsAttribute(kParaStyleAttrBoss));
	EXPECT_EQ(SizeAt(5, 9), 12) << "text of the style takes the same";
	InterfacePtr<IStyleUnpacker> unpacker(document, IID_ISTYLEUNPACKER);
	EXPECT_EQ(unpacker->UnpackStyle(UIDRef(document.GetDataBase(), document.GetUID())), nullptr) << "no style";
}

TEST_F(StyleTest, EditingAStyleReachesItsTextAndTheStylesBasedOnIt) {
	ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(1, 2), Size(30)));
	const std::vector<std::string> heard = Heard([&] { ASSERT_TRUE(builder->EditStyle(body, *Size(9))); });
	// The range covers both styled paragraphs with their ends, as Small takes its size from Body.
	// The tail from 10 on is of neither style and is not reported.
	EXPECT_EQ(heard, (std::vector<std::string>{"0-10 : 9B50"})) << "one broadcast for the story, the classes that changed";
	EXPECT_EQ(SizeAt(0, 1), 9);
	EXPECT_EQ(SizeAt(1, 2), 30) << "an override stays";
	EXPECT_EQ(SizeAt(5, 9), 9) << "text of a style based on it follows";
	EXPECT_EQ(SizeAt(10, 14), 0) << "text of no style keeps the default";

	// A value equal to what the style would take anyway is not kept as its own.
	ASSERT_TRUE(builder->EditStyle(small, *Size(9)));
	// Body is at 9 by now, so Small would come to 9 without a value of its own; 5 differs and is
	// therefore kept.
	EXPECT_FALSE(Own(small).ContainsAttribute(kSizeAttrBoss));
	ASSERT_TRUE(builder->EditStyle(small, *Size(5)));
	EXPECT_EQ(SizeIn(Own(small)), 5);
	EXPECT_EQ(Heard([&] { ASSERT_TRUE(builder->EditStyle(small, *Size(5))); }), std::vector<std::string>{})
		<< "nothing changed, nothing told";
}

TEST_F(StyleTest, AnEditThatCannotBeMadeChangesNothing) {
	struct Case {
		const char* name;
		const char* why;
	};
	const Case cases[] = {{"Small", "the name of another style"}, {"", "no name"}};
	for (const Case& c : cases) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kEditTextStyleCmdBoss));
		InterfacePtr<IUIDData>(cmd, IID_IUIDDATA)->Set(body);
		InterfacePtr<IStyleInfo>(cmd, IID_ISTYLEINFO)->SetName(PMString(c.name));
		// A size goes along with the bad name, to show that the refusal covers the whole edit: the
		// text must stay at 12 rather than turn to 3.
		InterfacePtr<ITextAttributes>(cmd, IID_ITEXTATTRIBUTES)->ApplyAttributes(Size(3).get());
		cmd->SetItemList(UIDList(InterfacePtr<IDocument>(document, IID_IDOCUMENT)->GetDocWorkSpace()));
		EXPECT_NE(CmdUtils::ProcessCommand(cmd), kSuccess) << c.why;
		EXPECT_EQ(SizeAt(0, 1), 12) << c.why;
		EXPECT_EQ(InterfacePtr<IStyleInfo>(body, IID_ISTYLEINFO)->GetName(), PMString("Body")) << c.why;
	}
	// A style cannot come to be based on a style based on it.
	InterfacePtr<ICommand> cycle(CmdUtils::CreateCommand(kEditTextStyleCmdBoss));
	InterfacePtr<IUIDData>(cycle, IID_IUIDDATA)->Set(body);
	// The name is the style's present one, so that nothing but the new base can cause the refusal.
	InterfacePtr<IStyleInfo>(cycle, IID_ISTYLEINFO)->SetName(PMString("Body"));
	// Small is based on Body already, so following the bases from Body would lead back to Body.
	InterfacePtr<IStyleInfo>(cycle, IID_ISTYLEINFO)->SetBasedOn(small.GetUID());
	cycle->SetItemList(UIDList(InterfacePtr<IDocument>(document, IID_IDOCUMENT)->GetDocWorkSpace()));
	EXPECT_NE(CmdUtils::ProcessCommand(cycle), kSuccess);
	EXPECT_EQ(InterfacePtr<IStyleInfo>(body, IID_ISTYLEINFO)->GetBasedOn(), kInvalidUID);
}

TEST_F(StyleTest, TheScannerTellsWhatTheStylesGiveBeneathAnOverride) {
	ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(1, 2), Size(30)));
	InterfacePtr<IComposeScanner> scanner(story, IID_ICOMPOSESCANNER);
	// Skips the override of 30 at the same index and finds the 12 that Body gives.
	InterfacePtr<IAttrReport> found(scanner->QueryStyleAttributeAt(1, kSizeAttrBoss));
	InterfacePtr<ITextAttrInt16> beneath(found, IID_ITEXTATTRINT16);
	ASSERT_TRUE(beneath);
	EXPECT_EQ(beneath->Get(), 12);
	EXPECT_EQ(SizeAt(1, 2), 30);
	// The story has 15 characters, so this index is past its end and has no answer.
	EXPECT_EQ(scanner->QueryStyleAttributeAt(100, kSizeAttrBoss), nullptr);
}
