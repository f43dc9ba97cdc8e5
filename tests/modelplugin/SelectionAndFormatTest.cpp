/*
 * Checks formulas as a user meets them in a document: made, found and converted through the
 * selection, and shown in the format their attributes give. The fixture builds a story with a 2 by
 * 2 table and asks the selection manager for the formula suite, which acts on whatever a test has
 * selected. Once a formula is made, its text thread gives the range it fills in the story, and
 * attributes and styles are applied to that range. The tests then compare the text in the cell,
 * the formula's own result text and the character style on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "AttributeBossList.h"
#include "DocumentBuilder.h"
#include "IAttrReport.h"
#include "IBoolData.h"
#include "IComposeScanner.h"
#include "IDocument.h"
#include "INumoFormulaFormatType.h"
#include "INumoFormulaTextThread.h"
#include "INumoSelectionSuite.h"
#include "ISelectionManager.h"
#include "ISelectionMessage.h"
#include "ISubject.h"
#include "ITextAttrUID.h"
#include "ITextAttributes.h"
#include "ModelTestUtils.h"
#include "UserSelection.h"

using modelfakes::Heard;
using modeltest::Utf8;

namespace {

// Builder and selection work on the same document, and the suite comes from that selection. A test
// therefore selects first and calls the suite afterwards.
class SelectionAndFormatTest : public modelfakes::ModelTest {
protected:
	void SetUp() override {
		ModelTest::SetUp();
		document = host->NewDocument();
		db = document.GetDataBase();
		builder = std::make_unique<testkit::DocumentBuilder>(document);
		selection = std::make_unique<testkit::UserSelection>(document);
		frame = builder->NewTextFrame("Intro ");
		story = builder->StoryOf(frame);
		// The cells by row: (0,0) is empty, (0,1) holds "abc", (1,0) holds "1+2" and (1,1) is
		// empty. Several tests rely on these contents.
		table = builder->PlaceTable(story, 2, 2, {{"", "abc"}, {"1+2", ""}});
		suite.reset(static_cast<INumoSelectionSuite*>(selection->Manager()->QueryInterface(IID_INUMOSELECTIONSUITE)));
		ASSERT_TRUE(suite);
	}
	// Released in the reverse order of SetUp: the suite was obtained from the selection's manager,
	// so it goes before the selection does.
	void TearDown() override {
		suite.reset();
		selection.reset();
		builder.reset();
		ModelTest::TearDown();
	}

	// The selection broadcasts during f: how many said the selection changed.
	int32 SelectionChanges(const std::function<void()>& f) {
		InterfacePtr<ISubject> subject(selection->Manager(), IID_ISUBJECT);
		InterfacePtr<IObserver> observer(CreateObject2<IObserver>(modelfakes::kBroadcastRecorderBoss, IID_IOBSERVER));
		static_cast<modelfakes::BroadcastRecorder*>(observer.get())->changedByIsBoss = false;
		// The observer is attached only around f, so selecting a cell beforehand does not count.
		subject->AttachObserver(observer, IID_ISELECTIONMANAGER);
		f();
		subject->DetachObserver(observer, IID_ISELECTIONMANAGER);
		int32 changes = 0;
		// Other messages may arrive as well; only those that say the selection changed are
		// counted.
		for (const Heard& heard : static_cast<modelfakes::BroadcastRecorder*>(observer.get())->heard)
			if (heard.change == kSelectionChangedMessage) ++changes;
		return changes;
	}

	// Gives the text of a cell without the anchor character U+FFFC that a formula keeps in it, so
	// tests can compare the shown result alone.
	std::string Cell(int32 row, int32 column) {
		std::string text = builder->CellText(table, GridAddress(row, column));
		std::string out;
		for (size_t i = 0; i < text.size(); ++i) {
			// The anchor takes three bytes in UTF-8. Stepping on by 2, with the loop's own step,
			// passes all of them: "42" and an anchor give "42".
			if (text.compare(i, 3, "\xEF\xBF\xBC") == 0) {
				i += 2;
				continue;
			}
			out += text[i];
		}
		return out;
	}

	UIDRef document;
	IDataBase* db = nullptr;
	std::unique_ptr<testkit::DocumentBuilder> builder;
	std::unique_ptr<testkit::UserSelection> selection;
	UIDRef frame, story, table;
	InterfacePtr<INumoSelectionSuite> suite;
};

TEST_F(SelectionAndFormatTest, CreatingAFormulaAtACellChangesTheSelectionOnce) {
	ASSERT_TRUE(selection->SelectCell(table, GridAddress(0, 0)));
	EXPECT_FALSE(suite->CanGetSelectedFormulas());
	// With no formula selected the list is empty and also has no database, so callers must not use
	// its database unchecked.
	UIDList none = suite->GetSelectedFormulas();
	EXPECT_TRUE(none.IsEmpty());
	EXPECT_EQ(none.GetDataBase(), nullptr);
	ASSERT_TRUE(suite->CanCreateFormula());

	modeltest::Broadcasts broadcasts(db);
	UIDRef made;
	// An empty text is accepted here, although a scratch formula refuses to parse one. Making the
	// formula may announce a changed selection just once, even though cell and selection are both
	// affected.
	EXPECT_EQ(SelectionChanges([&] { EXPECT_EQ(suite->CreateFormula(WideString(""), &made), kSuccess); }), 1);
	ASSERT_EQ(made.GetDataBase(), db);
	EXPECT_EQ(db->GetClass(made.GetUID()), kNumoFormulaBoss);
	// The context is announced before the formula that is added to it, and nothing else may be
	// heard.
	EXPECT_EQ(broadcasts.Heard(), (std::vector<Heard>{{IID_INUMOCONTEXTMGR, kNumoContextAddedMessage, kNumoNewFormulaCmdBoss},
													  {IID_INUMOFORMULALIST, kNumoFormulaAddedMessage, kNumoNewFormulaCmdBoss}}));
	// The same cell is selected, and now holds the formula.
	EXPECT_TRUE(suite->CanGetSelectedFormulas());
	EXPECT_EQ(suite->GetSelectedFormulas(), UIDList(db, {made.GetUID()}));
	// A cell that holds a formula takes no second one. CreateFormula checks this itself and
	// reports it by its code, and the place for the new formula's reference may be null.
	EXPECT_FALSE(suite->CanCreateFormula());
	EXPECT_EQ(suite->CreateFormula(WideString("1"), nullptr), kNumoNoFormulaPlaceErrorCode);

	// A range finds every formula in it, in the order of its cells.
	ASSERT_TRUE(selection->SelectCell(table, GridAddress(1, 1)));
	UIDRef second;
	ASSERT_EQ(suite->CreateFormula(WideString("A1+5"), &second), kSuccess);
	// A1 is cell (0,0), whose formula is empty and counts as 0 here, so the result is 0 + 5.
	EXPECT_EQ(Cell(1, 1), "5");
	// The last two numbers are the end bounds, so this covers the whole 2 by 2 table. The formula
	// of (0,0) comes before that of (1,1).
	ASSERT_TRUE(selection->SelectCells(table, GridArea(0, 0, 2, 2)));
	EXPECT_EQ(suite->GetSelectedFormulas(), UIDList(db, {made.GetUID(), second.GetUID()}));
	ASSERT_TRUE(selection->SelectCell(table, GridAddress(0, 1)));
	EXPECT_FALSE(suite->CanGetSelectedFormulas());

	// Nothing selected: nothing to make.
	selection->SelectNothing();
	EXPECT_FALSE(suite->CanCreateFormula());
	EXPECT_EQ(suite->CreateFormula(WideString(""), nullptr), kNumoNoFormulaPlaceErrorCode);
}

TEST_F(SelectionAndFormatTest, ACaretMakesAFormulaInTheTextAndFindsItAgain) {
	// "Intro " has six characters, so the caret stands right behind it, and the formula's text
	// starts at 6.
	ASSERT_TRUE(selection->PlaceCaret(story, 6));
	ASSERT_TRUE(suite->CanCreateFormula());
	UIDRef made;
	EXPECT_EQ(SelectionChanges([&] { EXPECT_EQ(suite->CreateFormula(WideString("6*7"), &made), kSuccess); }), 1);
	InterfacePtr<INumoFormulaTextThread> thread(made, IID_INUMOFORMULATEXTTHREAD);
	EXPECT_EQ(thread->GetStart(), 6);
	// The thread's string includes the anchor, which stands after the shown result.
	EXPECT_EQ(Utf8(thread->GetString()), "42\xEF\xBF\xBC");
	InterfacePtr<INumoContextAccess> access(made, IID_INUMOCONTEXTACCESS);
	// A formula in plain story text has the document as its context, UID 1, not a table.
	EXPECT_EQ(access->GetContextUID(), UID(1));
	// The caret stands after the formula, and finds it.
	EXPECT_EQ(suite->GetSelectedFormulas(), UIDList(db, {made.GetUID()}));
	// The range reaches from 0 to the end of the formula: 6 characters of text, 2 digits and the
	// anchor make 9.
	ASSERT_TRUE(selection->SelectText(story, 0, 9));
	EXPECT_EQ(suite->GetSelectedFormulas(), UIDList(db, {made.GetUID()}));
	ASSERT_TRUE(selection->PlaceCaret(story, 2));
	EXPECT_FALSE(suite->CanGetSelectedFormulas());
}

TEST_F(SelectionAndFormatTest, TextAndFormulasConvertBothWays) {
	ASSERT_TRUE(selection->SelectCells(table, GridArea(0, 0, 2, 2)));
	// Only "1+2" reads as a formula; "abc" is a name that no cell could hold, but it parses too.
	ASSERT_TRUE(suite->CanConvertTextToFormula());
	ASSERT_TRUE(selection->SelectCell(table, GridAddress(1, 0)));
	EXPECT_EQ(suite->ConvertTextToFormula(), kSuccess);
	EXPECT_EQ(Cell(1, 0), "3");
	ASSERT_EQ(suite->GetSelectedFormulas().Length(), 1);
	// The cell now holds a formula, so there is no plain text left to convert.
	EXPECT_FALSE(suite->CanConvertTextToFormula());
	ASSERT_TRUE(suite->CanConvertFormulaToText());
	EXPECT_EQ(suite->ConvertFormulaToText(), kSuccess);
	// The result stays behind as ordinary text. The formula itself is gone from the selection and
	// from the document's list.
	EXPECT_EQ(Cell(1, 0), "3");
	EXPECT_FALSE(suite->CanGetSelectedFormulas());
	InterfacePtr<INumoFormulaList> list(db, UID(1), IID_INUMOFORMULALIST);
	EXPECT_EQ(list->GetCount(), 0);
	// "3" reads as a formula again.
	EXPECT_TRUE(suite->CanConvertTextToFormula());
	// An empty cell offers no text to convert.
	ASSERT_TRUE(selection->SelectCell(table, GridAddress(0, 0)));
	EXPECT_FALSE(suite->CanConvertTextToFormula());
}

TEST_F(SelectionAndFormatTest, TheFormatAttributesOnAFormulaFormatItsResult) {
	ASSERT_TRUE(selection->SelectCell(table, GridAddress(0, 0)));
	UIDRef made;
	ASSERT_EQ(suite->CreateFormula(WideString("1234.5678"), &made), kSuccess);
	InterfacePtr<INumoFormulaTextThread> thread(made, IID_INUMOFORMULATEXTTHREAD);
	// Before any attribute is set, the number is shown with all its decimals.
	EXPECT_EQ(Cell(0, 0), "1234.5678");

	// Reads the range from the thread on each call, as the shown text and with it the end move
	// with the format. An ASSERT in here leaves only this lambda, not the test.
	auto apply = [&](std::shared_ptr<AttributeBossList> attributes) {
		ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(thread->GetStart(), thread->GetEnd()), attributes));
	};
	auto type = [&](INumoFormulaFormatType::FormatType value) {
		InterfacePtr<IAttrReport> attribute(AttributeUtils::CreateDefault(kNumoFormulaFormatTypeAttrBoss));
		InterfacePtr<INumoFormulaFormatType> data(attribute, IID_INUMOFORMULAFORMATTYPE);
		data->SetFormatType(value);
		auto list = std::make_shared<AttributeBossList>();
		list->ApplyAttribute(attribute);
		apply(list);
	};
	// All these attributes are set once, and the cases below change only the type. That shows
	// which of them a type uses; "#" in a pattern marks the place of the number.
	apply(testkit::AttributesOf({testkit::NewInt16Attribute(kNumoFormulaDecimalPlacesAttrBoss, 2),
								 testkit::NewBooleanAttribute(kNumoFormulaUseThousandsSeparatorAttrBoss, kTrue),
								 testkit::NewStringAttribute(kNumoFormulaCurrencyFormatAttrBoss, "EUR #"),
								 testkit::NewStringAttribute(kNumoFormulaCustomFormatAttrBoss, "[#]")}));
	// 1234.5678 rounds to 1,234.57 with two decimals and the separator. Currency puts its pattern
	// around the same number, scientific uses the decimals only, and general uses none of the
	// attributes.
	const struct {
		INumoFormulaFormatType::FormatType type;
		const char* shown;
	} cases[] = {
		{INumoFormulaFormatType::kNumber, "1,234.57"},
		{INumoFormulaFormatType::kCurrency, "EUR 1,234.57"},
		{INumoFormulaFormatType::kScientific, "1.23E+03"},
		{INumoFormulaFormatType::kGeneral, "1234.5678"},
	};
	for (const auto& c : cases) {
		// The attribute change alone shows the result anew.
		type(c.type);
		EXPECT_EQ(Cell(0, 0), c.shown) << c.type;
		WideString value;
		// The formula's own result text must match the cell, so both have to go through the same
		// format.
		InterfacePtr<INumoFormula> formula(made, IID_INUMOFORMULA);
		EXPECT_EQ(formula->GetResultText(value), kSuccess);
		EXPECT_EQ(Utf8(value), c.shown) << c.type;
	}
	// A pattern left empty is the format's own: "#%" for a percentage.
	type(INumoFormulaFormatType::kPercentage);
	// 1234.5678 times 100, with two decimals. The separator attribute is still on but does not
	// affect a percentage.
	EXPECT_EQ(Cell(0, 0), "123456.78%");
	type(INumoFormulaFormatType::kCustom);
	// Only the opening bracket of the pattern "[#]" is checked, not how the number inside it is
	// written.
	EXPECT_EQ(Cell(0, 0).front(), '[') << Cell(0, 0);
}

// A formula keeps the format its attributes give until one of them changes: a change of the document's defaults, and
// a failed command that had changed the formula's own attributes, have the format read again when it next shows.
TEST_F(SelectionAndFormatTest, AKeptFormatFollowsTheDefaultsAndFailedCommands) {
	ASSERT_TRUE(selection->SelectCell(table, GridAddress(0, 0)));
	UIDRef made;
	ASSERT_EQ(suite->CreateFormula(WideString("1234.5678"), &made), kSuccess);
	InterfacePtr<INumoFormulaTextThread> thread(made, IID_INUMOFORMULATEXTTHREAD);
	// Evaluates the formula again by command. The tests below need this because they look at what
	// the formula does the next time it shows, not at the attribute change itself.
	auto showAgain = [&] {
		ASSERT_EQ(modeltest::Process(kNumoEvaluateFormulaCmdBoss, UIDList(made),
									 [](ICommand* cmd) { InterfacePtr<IBoolData>(cmd, IID_IBOOLDATA)->Set(kTrue); }),
				  kSuccess);
	};
	// Builds a list with the number type and the given decimals, for the defaults and for the
	// formula's own text alike.
	auto number = [](int16 decimals) {
		InterfacePtr<IAttrReport> type(AttributeUtils::CreateDefault(kNumoFormulaFormatTypeAttrBoss));
		InterfacePtr<INumoFormulaFormatType>(type, IID_INUMOFORMULAFORMATTYPE)->SetFormatType(INumoFormulaFormatType::kNumber);
		auto list = testkit::AttributesOf({testkit::NewInt16Attribute(kNumoFormulaDecimalPlacesAttrBoss, decimals)});
		list->ApplyAttribute(type);
		return list;
	};
	// The formula has shown once, so it already has a format to keep when the defaults change
	// below. Without that, the test could not tell a kept format from a fresh one.
	EXPECT_EQ(Cell(0, 0), "1234.5678");

	InterfacePtr<IDocument> doc(document, IID_IDOCUMENT);
	// Applied to the document's workspace, which holds the defaults; the formula's own text is not
	// touched.
	ASSERT_EQ(modeltest::Process(kApplyTextAttrCmdBoss, UIDList(doc->GetDocWorkSpace()),
								 [&](ICommand* cmd) {
									 // The list made by number lives until the end of this
									 // statement, which is long enough for the call that reads it.
									 InterfacePtr<ITextAttributes>(cmd, IID_ITEXTATTRIBUTES)->ApplyAttributes(number(1).get());
								 }),
			  kSuccess);
	showAgain();
	EXPECT_EQ(Cell(0, 0), "1234.6") << "the defaults changed";

	InterfacePtr<ICommand> failing(CmdUtils::CreateCommand(modelfakes::kCompositeCmdBoss));
	static_cast<modelfakes::CompositeCmd*>(failing.get())->body = [&] {
		EXPECT_TRUE(builder->ApplyAttributes(story, RangeData(thread->GetStart(), thread->GetEnd()), number(3)));
		// Showing the result inside the command makes the formula take up the three decimals,
		// 1234.568. Otherwise there would be no newer format for the failure to undo.
		showAgain();
		EXPECT_EQ(Cell(0, 0), "1234.568");
		return kFailure;
	};
	EXPECT_EQ(CmdUtils::ProcessCommand(failing), kFailure);
	showAgain();
	// Back to the one decimal of the defaults: a format still kept from inside the failed command
	// would give 1234.568.
	EXPECT_EQ(Cell(0, 0), "1234.6") << "the format read inside the failed command went with it";
}

}  // namespace

namespace {

// The character style the story applies at a text index.
UID CharStyleAt(const UIDRef& story, int32 at) {
	// Asks for the attribute over the one character at the index. When there is no scanner, no
	// attribute or no UID data, the answer is kInvalidUID, the same as for text without a style.
	InterfacePtr<IComposeScanner> scanner(story, IID_ICOMPOSESCANNER);
	InterfacePtr<IAttrReport> report(scanner ? scanner->QueryAttributeAt(at, at + 1, kCharStyleAttrBoss, nullptr) : nullptr);
	InterfacePtr<ITextAttrUID> style(report, IID_ITEXTATTRUID);
	return style ? style->Get() : kInvalidUID;
}

TEST_F(SelectionAndFormatTest, SymbolsSignPatternsAndStylesFollowTheValue) {
	const UIDRef positiveStyle = builder->NewCharStyle("Up");
	const UIDRef negativeStyle = builder->NewCharStyle("Down");
	ASSERT_TRUE(positiveStyle.GetDataBase() && negativeStyle.GetDataBase());
	ASSERT_TRUE(selection->SelectCell(table, GridAddress(0, 0)));
	UIDRef made;
	ASSERT_EQ(suite->CreateFormula(WideString("-1234.5"), &made), kSuccess);
	InterfacePtr<INumoFormulaTextThread> thread(made, IID_INUMOFORMULATEXTTHREAD);
	InterfacePtr<IAttrReport> number(AttributeUtils::CreateDefault(kNumoFormulaFormatTypeAttrBoss));
	InterfacePtr<INumoFormulaFormatType>(number, IID_INUMOFORMULAFORMATTYPE)->SetFormatType(INumoFormulaFormatType::kNumber);
	// The attribute list takes over a reference for each attribute it is given, while number gives
	// up its own when the test ends. The extra reference covers both.
	number->AddRef();
	ASSERT_TRUE(builder->ApplyAttributes(
		story, RangeData(thread->GetStart(), thread->GetEnd()),
		testkit::AttributesOf({number.get(), testkit::NewInt16Attribute(kNumoFormulaDecimalPlacesAttrBoss, 2),
							   testkit::NewInt16Attribute(kNumoFormulaLeadingZerosAttrBoss, 3),
							   testkit::NewInt32Attribute(kNumoFormulaDecimalSymbolAttrBoss, U','),
							   testkit::NewInt32Attribute(kNumoFormulaThousandsSymbolAttrBoss, U'.'),
							   testkit::NewBooleanAttribute(kNumoFormulaUseThousandsSeparatorAttrBoss, kTrue),
							   testkit::NewStringAttribute(kNumoFormulaPositiveFormatAttrBoss, "+#"),
							   testkit::NewStringAttribute(kNumoFormulaNegativeFormatAttrBoss, "(#)"),
							   testkit::NewUIDAttribute(kNumoFormulaPositiveCharStyleAttrBoss, positiveStyle.GetUID()),
							   testkit::NewUIDAttribute(kNumoFormulaNegativeCharStyleAttrBoss, negativeStyle.GetUID())})));
	// One formula goes through all cases in turn, so the style has to change from negative to
	// positive and not merely be set once.
	const struct {
		// With three leading zeros and two decimals, 7 becomes "+007,00". The negative pattern
		// replaces the minus sign: -1234.5 becomes "(1.234,50)".
		const char* formula;
		const char* shown;
		UID style;
	} cases[] = {
		{"-1234.5", "(1.234,50)", negativeStyle.GetUID()},
		{"7", "+007,00", positiveStyle.GetUID()},
		// Rounds to zero: shown as positive.
		{"-0.001", "+000,00", positiveStyle.GetUID()},
	};
	InterfacePtr<INumoFormula> formula(made, IID_INUMOFORMULA);
	for (const auto& c : cases) {
		ASSERT_EQ(modeltest::Process(kNumoModifyFormulaCmdBoss, UIDList(made),
									 [&](ICommand* cmd) {
										 InterfacePtr<IWideStringData>(cmd, IID_IWIDESTRINGDATA)->Set(WideString(c.formula));
									 }),
				  kSuccess)
			<< c.formula;
		EXPECT_EQ(Cell(0, 0), c.shown) << c.formula;
		WideString value;
		EXPECT_EQ(formula->GetResultText(value), kSuccess);
		EXPECT_EQ(Utf8(value), c.shown) << c.formula;
		// The whole shown text carries the style of its sign.
		EXPECT_EQ(CharStyleAt(story, thread->GetStart()), c.style) << c.formula;
		// The anchor is the last character, at the end minus 1, so minus 2 is the last one shown.
		// For "(1.234,50)" that is the closing bracket.
		EXPECT_EQ(CharStyleAt(story, thread->GetEnd() - 2), c.style) << c.formula;
	}
}

// A format change shows each formula it reaches in the new format, with the value it has now: one that only changed
// format keeps its current value; one whose cell changed in the same command shows its new value while live updates
// are on, and its stored one while they are off. Through the formula's own attributes and through its paragraph
// style.
TEST_F(SelectionAndFormatTest, AFormatChangeShowsTheNewFormatAndTheCurrentValue) {
	const UIDRef up = builder->NewCharStyle("Up");
	InterfacePtr<IAttrReport> base(AttributeUtils::CreateDefault(kNumoFormulaFormatTypeAttrBoss));
	InterfacePtr<INumoFormulaFormatType>(base, IID_INUMOFORMULAFORMATTYPE)->SetFormatType(INumoFormulaFormatType::kNumber);
	base->AddRef();
	// The base format for every run below: number type with one decimal, so 2469 is shown as
	// "2469.0".
	const UIDRef totals = builder->NewParagraphStyle(
		"Totals", *testkit::AttributesOf({base.get(), testkit::NewInt16Attribute(kNumoFormulaDecimalPlacesAttrBoss, 1)}));
	ASSERT_TRUE(up.GetDataBase() && totals.GetDataBase());
	auto scientific = [] {
		InterfacePtr<IAttrReport> type(AttributeUtils::CreateDefault(kNumoFormulaFormatTypeAttrBoss));
		InterfacePtr<INumoFormulaFormatType>(type, IID_INUMOFORMULAFORMATTYPE)->SetFormatType(INumoFormulaFormatType::kScientific);
		// forget hands the reference over to the list, so no extra AddRef is needed here.
		return testkit::AttributesOf({type.forget()});
	};
	// The formula is A1*2. Its cell starts at 1234.5, giving 2469, and may change to 617.25,
	// giving 1234.5. The expected texts are these two numbers in the changed format; 2469 in
	// scientific with one decimal is "2.5E+03".
	const struct {
		const char* change;
		// A function and not a ready list, so each run gets attributes of its own.
		std::function<std::shared_ptr<AttributeBossList>()> attributes;
		bool throughStyle;  // else on the formula's text
		const char* now;  // shown after the change alone
		const char* newValue;  // after the change with its cell's new number, live updates on
		const char* storedValue;  // the same with live updates off
		bool styled;  // the result carries the style Up
	} cases[] = {
		{"type", scientific, false, "2.5E+03", "1.2E+03", "2.5E+03", false},
		{"decimals", [] { return testkit::AttributesOf({testkit::NewInt16Attribute(kNumoFormulaDecimalPlacesAttrBoss, 3)}); },
		 false, "2469.000", "1234.500", "2469.000", false},
		{"symbols",
		 [] {
			 return testkit::AttributesOf({testkit::NewInt32Attribute(kNumoFormulaDecimalSymbolAttrBoss, U','),
										   testkit::NewInt32Attribute(kNumoFormulaThousandsSymbolAttrBoss, U'.'),
										   testkit::NewBooleanAttribute(kNumoFormulaUseThousandsSeparatorAttrBoss, kTrue)});
		 },
		 false, "2.469,0", "1.234,5", "2.469,0", false},
		{"character style of results",
		 [&] { return testkit::AttributesOf({testkit::NewUIDAttribute(kNumoFormulaPositiveCharStyleAttrBoss, up.GetUID())}); },
		 false, "2469.0", "1234.5", "2469.0", true},
		{"decimals of the paragraph style",
		 [] { return testkit::AttributesOf({testkit::NewInt16Attribute(kNumoFormulaDecimalPlacesAttrBoss, 2)}); }, true,
		 "2469.00", "1234.50", "2469.00", false},
	};
	InterfacePtr<IDocument> doc(document, IID_IDOCUMENT);
	auto setLiveUpdates = [&](bool16 on) {
		ASSERT_EQ(modeltest::Process(kNumoEnableLiveUpdatesCmdBoss, UIDList(doc->GetDocWorkSpace()),
									 [&](ICommand* cmd) { InterfacePtr<IBoolData>(cmd, IID_IBOOLDATA)->Set(on); }),
				  kSuccess);
	};
	// Five cases, each with live updates on and off and with and without a changed cell, make
	// twenty runs.
	for (const auto& c : cases) {
		for (const bool live : {true, false}) {
			for (const bool cellToo : {false, true}) {
				SCOPED_TRACE(std::string(c.change) + (live ? ", live updates on" : ", live updates off") +
							 (cellToo ? ", with its cell" : ""));
				// Switched on first, as the run before may have left it off, and the new formula
				// must show its result before the change is tried.
				setLiveUpdates(kTrue);
				// A new table for each run, so a number or an attribute changed in an earlier run
				// does not carry over. A1 refers to the first cell of this table.
				const UIDRef own = builder->PlaceTable(story, 1, 2, {{"1234.5", ""}});
				ASSERT_TRUE(selection->SelectCell(own, GridAddress(0, 1)));
				UIDRef made;
				ASSERT_EQ(suite->CreateFormula(WideString("A1*2"), &made), kSuccess);
				InterfacePtr<INumoFormulaTextThread> thread(made, IID_INUMOFORMULATEXTTHREAD);
				ASSERT_TRUE(builder->ApplyStyle(story, RangeData(thread->GetStart(), thread->GetEnd()), totals));
				auto shown = [&] {
					std::string text = builder->CellText(own, GridAddress(0, 1));
					// The anchor is the last character of the cell and takes three bytes.
					return text.substr(0, text.size() - 3);  // without the anchor
				};
				ASSERT_EQ(shown(), "2469.0");
				// Set only after the formula has shown 2469.0, which is then the stored value that
				// a run without live updates has to keep.
				setLiveUpdates(live ? kTrue : kFalse);
				InterfacePtr<ICommand> change(CmdUtils::CreateCommand(modelfakes::kCompositeCmdBoss));
				static_cast<modelfakes::CompositeCmd*>(change.get())->body = [&] {
					// Cell and format change inside one command, so the formula meets both
					// together. The cell goes first, and if either step fails the whole command
					// fails.
					if (cellToo && !builder->SetCellText(own, GridAddress(0, 0), "617.25")) return kFailure;
					const bool changed = c.throughStyle ? builder->EditStyle(totals, *c.attributes())
														: builder->ApplyAttributes(story, RangeData(thread->GetStart(), thread->GetEnd()),
																				   c.attributes());
					return changed ? kSuccess : kFailure;
				};
				ASSERT_EQ(CmdUtils::ProcessCommand(change), kSuccess);
				// When the cell was left alone, live updates make no difference. When it was
				// changed, they decide between 1234.5 and the stored 2469.
				EXPECT_EQ(shown(), !cellToo ? c.now : live ? c.newValue : c.storedValue);
				EXPECT_EQ(CharStyleAt(story, thread->GetStart()), c.styled ? up.GetUID() : kInvalidUID);
				// The style as it was, for the next case.
				if (c.throughStyle) {
					// The paragraph style is shared by all runs, and each begins by expecting one
					// decimal. Attributes set on a formula's own text need no such step.
					ASSERT_TRUE(builder->EditStyle(
						totals, *testkit::AttributesOf({testkit::NewInt16Attribute(kNumoFormulaDecimalPlacesAttrBoss, 1)})));
				}
			}
		}
	}
}

// A style the user gives a result stays while no format attribute names a style for its sign.
TEST_F(SelectionAndFormatTest, AResultKeepsTheUsersStyleUnlessItsSignHasOne) {
	const UIDRef bold = builder->NewCharStyle("Bold");
	const UIDRef down = builder->NewCharStyle("Down");
	ASSERT_TRUE(selection->SelectCell(table, GridAddress(0, 0)));
	UIDRef made;
	ASSERT_EQ(suite->CreateFormula(WideString("5"), &made), kSuccess);
	InterfacePtr<INumoFormulaTextThread> thread(made, IID_INUMOFORMULATEXTTHREAD);
	// The list takes over the reference to the attribute, so callers pass a newly made one and do
	// not release it.
	auto apply = [&](IAttrReport* attribute) {
		ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(thread->GetStart(), thread->GetEnd()),
											 testkit::AttributesOf({attribute})));
	};
	auto modify = [&](const char* text) {
		ASSERT_EQ(modeltest::Process(kNumoModifyFormulaCmdBoss, UIDList(made),
									 [&](ICommand* cmd) {
										 InterfacePtr<IWideStringData>(cmd, IID_IWIDESTRINGDATA)->Set(WideString(text));
									 }),
				  kSuccess);
	};
	// Set directly on the text, as a user would do it, and not through one of the format
	// attributes.
	apply(testkit::NewUIDAttribute(kCharStyleAttrBoss, bold.GetUID()));
	EXPECT_EQ(CharStyleAt(story, thread->GetStart()), bold.GetUID());
	modify("6");
	EXPECT_EQ(Cell(0, 0), "6");
	// The changed result replaced the text in the cell, and the user's style had to be carried
	// over to the new text.
	EXPECT_EQ(CharStyleAt(story, thread->GetStart()), bold.GetUID());

	// A negative style: a negative result takes it, a positive one loses it again, as no positive style is set.
	apply(testkit::NewUIDAttribute(kNumoFormulaNegativeCharStyleAttrBoss, down.GetUID()));
	// The negative style alone changes nothing while the result is positive.
	EXPECT_EQ(CharStyleAt(story, thread->GetStart()), bold.GetUID());
	modify("-6");
	EXPECT_EQ(CharStyleAt(story, thread->GetStart()), down.GetUID());
	modify("7");
	// The result ends without a style: Bold was replaced by Down and is not brought back.
	EXPECT_EQ(CharStyleAt(story, thread->GetStart()), kInvalidUID);
}

// The attributes a formula has before anyone sets them (decimal places and leading zeros 0, empty patterns): every
// format type still shows the result.
TEST_F(SelectionAndFormatTest, EachFormatTypeShowsTheResultWithTheDefaultAttributes) {
	ASSERT_TRUE(selection->SelectCell(table, GridAddress(0, 0)));
	UIDRef made;
	ASSERT_EQ(suite->CreateFormula(WideString("0.4"), &made), kSuccess);
	InterfacePtr<INumoFormulaTextThread> thread(made, IID_INUMOFORMULATEXTTHREAD);
	// With no decimals 0.4 rounds to "0", and the percentage is 40 exactly. Currency gets its "$"
	// although its pattern is empty, and an empty custom pattern shows the plain number.
	const struct {
		INumoFormulaFormatType::FormatType type;
		const char* shown;
	} cases[] = {
		{INumoFormulaFormatType::kNumber, "0"},       {INumoFormulaFormatType::kCurrency, "$0"},
		{INumoFormulaFormatType::kPercentage, "40%"}, {INumoFormulaFormatType::kScientific, "4E-01"},
		{INumoFormulaFormatType::kCustom, "0.4"},     {INumoFormulaFormatType::kGeneral, "0.4"},
	};
	for (const auto& c : cases) {
		InterfacePtr<IAttrReport> type(AttributeUtils::CreateDefault(kNumoFormulaFormatTypeAttrBoss));
		InterfacePtr<INumoFormulaFormatType>(type, IID_INUMOFORMULAFORMATTYPE)->SetFormatType(c.type);
		// The list takes over one reference, and type releases its own at the end of each pass.
		type->AddRef();
		ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(thread->GetStart(), thread->GetEnd()),
											 testkit::AttributesOf({type.get()})));
		EXPECT_EQ(Cell(0, 0), c.shown) << c.type;
	}
}

}  // namespace
