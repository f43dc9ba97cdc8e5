#include <functional>
#include <string>

#include "CreateObject.h"
#include "IAttrReport.h"
#include "IComposeScanner.h"
#include "INumoFormulaFormatType.h"
#include "INumoFormulaTextThread.h"
#include "ITextAttrInt16.h"
#include "ITextModel.h"
#include "TextIDs.h"
#include "FormulasPanelFixture.h"

using testkit::UserAnswer;

// The number-format section: what the selected formulas (or the workspace's defaults) share, each group enabled as
// the format type asks, and every change applied at once.
class FormatSectionTest : public FormulasPanelFixture {
protected:
	void SetUp() override {
		FormulasPanelFixture::SetUp();
		EnterFormula(3, 0, "=B2+B3");      // 7
		EnterFormula(3, 1, "=C2*C3*1000");  // 12000
		EnterFormula(3, 2, "=B2/8");       // 0.25
		selection->SelectNothing();
	}
	bool SelectRows(const std::vector<int32>& rows) { return ui->SelectRows(kPanel, kNumoUITreeViewWidgetID, rows); }
	bool ChooseType(int32 type) { return Click(WidgetID(kNumoUIFormatType0RadioWidgetID.Get() + static_cast<uint32>(type))); }
	bool SetField(const WidgetID& field, const std::string& text) { return ui->SetText(kPanel, field, text); }
	// The radio selected, -1 for none.
	int32 ShownType() const {
		for (int32 n = 0; n < 6; ++n)
			if (TriState(WidgetID(kNumoUIFormatType0RadioWidgetID.Get() + static_cast<uint32>(n))) == 2) return n;
		return -1;
	}
	// Which groups are enabled, in the order decimals, zeros, currency, separator, percentage, custom.
	std::string Groups() const {
		std::string on;
		for (const WidgetID& g : {kNumoUIDecimalPlacesGroupWidgetID, kNumoUILeadingZerosGroupWidgetID,
								  kNumoUICurrencyFormatGroupWidgetID, kNumoUIUseThousandsSeparatorCheckBoxWidgetID,
								  kNumoUIPercentageFormatGroupWidgetID, kNumoUIUserDefinedFormatGroupWidgetID})
			on += Enabled(g) ? '1' : '0';
		return on;
	}
	// The decimal places the formula's text carries.
	int16 DecimalsOf(UID formula) const {
		InterfacePtr<INumoFormulaTextThread> thread(document.GetDataBase(), formula, IID_INUMOFORMULATEXTTHREAD);
		InterfacePtr<ITextModel> model(thread->QueryTextModel());
		InterfacePtr<IComposeScanner> scanner(model, IID_ICOMPOSESCANNER);
		InterfacePtr<IAttrReport> attr(scanner->QueryAttributeAt(thread->GetStart(), thread->GetEnd(), kNumoFormulaDecimalPlacesAttrBoss));
		InterfacePtr<ITextAttrInt16> value(attr, IID_ITEXTATTRINT16);
		return value ? value->Get() : -1;
	}
};

// With no formula selected the section shows the workspace's defaults, and a change goes there: new formulas take it.
TEST_F(FormatSectionTest, WithoutAFormulaTheDefaultsAreShownAndChanged) {
	EXPECT_EQ(ShownType(), 0);
	EXPECT_EQ(Groups(), "000000");
	host->ClearCommands();
	ASSERT_TRUE(ChooseType(2));
	EXPECT_EQ(host->CountCommands(kApplyTextAttrCmdBoss), 1);
	EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), 0) << "no formula's text changes";
	EXPECT_EQ(ShownType(), 2);
	EXPECT_EQ(Groups(), "111100");
	EXPECT_EQ(Shown(kNumoUIDecimalPlacesEditWidgetID), "0");
	EXPECT_EQ(Cell(3, 0), "7");

	EnterFormula(0, 0, "=B2*2");
	EXPECT_EQ(Cell(0, 0), "Item$4") << "a new formula takes the default format";
}

// Choosing a type applies it to every selected formula, one command each, and shows what they now share.
TEST_F(FormatSectionTest, ChoosingATypeAppliesItToEachSelectedFormula) {
	ASSERT_TRUE(SelectRows({0, 1, 2}));
	EXPECT_EQ(ShownType(), 0);
	host->ClearCommands();
	ASSERT_TRUE(ChooseType(1));
	EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), 3);
	EXPECT_EQ(ShownType(), 1);
	EXPECT_EQ(Groups(), "110100");
	ASSERT_TRUE(SetField(kNumoUIDecimalPlacesEditWidgetID, "2"));
	EXPECT_EQ(Cell(3, 0), "7.00");
	EXPECT_EQ(Cell(3, 2), ".25") << "no leading zero by default";
	ASSERT_TRUE(Click(kNumoUIUseThousandsSeparatorCheckBoxWidgetID));
	EXPECT_EQ(Cell(3, 1), "12,000.00");
	ASSERT_TRUE(ChooseType(3));
	EXPECT_EQ(Groups(), "110010");
	EXPECT_EQ(Cell(3, 2), "25.00%");
	EXPECT_EQ(TriState(kNumoUIUseThousandsSeparatorCheckBoxWidgetID), 0) << "a disabled check box shows unselected";
}

// A formula whose attributes cannot be written stops the apply there: it and the formulas after it keep theirs.
TEST_F(FormatSectionTest, AFailedApplyStopsAtTheFormulaItFailedOn) {
	ASSERT_TRUE(SelectRows({0, 1, 2}));
	host->ClearCommands();
	host->FailNextCommand(kApplyTextAttributesCmdBoss);
	ASSERT_TRUE(ChooseType(1));
	EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), 1) << "no command after the one that failed";
	EXPECT_EQ(ShownType(), 0) << "none of them changed: the three still share their type";
	EXPECT_TRUE(LogHas("applyCmd failed"));
}

// Values the formulas do not share show empty or mixed; a mixed type disables every group.
TEST_F(FormatSectionTest, MixedValuesShowEmptyOrMixed) {
	ASSERT_TRUE(SelectRows({0}));
	ASSERT_TRUE(ChooseType(1));
	ASSERT_TRUE(SetField(kNumoUIDecimalPlacesEditWidgetID, "2"));
	ASSERT_TRUE(Click(kNumoUIUseThousandsSeparatorCheckBoxWidgetID));
	ASSERT_TRUE(SelectRows({1}));
	ASSERT_TRUE(ChooseType(1));
	ASSERT_TRUE(SetField(kNumoUIDecimalPlacesEditWidgetID, "3"));
	ASSERT_TRUE(SelectRows({2}));
	ASSERT_TRUE(ChooseType(3));

	ASSERT_TRUE(SelectRows({0, 1}));
	EXPECT_EQ(ShownType(), 1);
	EXPECT_EQ(Groups(), "110100");
	EXPECT_EQ(Shown(kNumoUIDecimalPlacesEditWidgetID), "") << "2 and 3";
	EXPECT_EQ(Shown(kNumoUILeadingZerosEditWidgetID), "0");
	EXPECT_EQ(TriState(kNumoUIUseThousandsSeparatorCheckBoxWidgetID), 1) << "on in one, off in the other";

	ASSERT_TRUE(SelectRows({1, 2}));
	EXPECT_EQ(ShownType(), -1);
	EXPECT_EQ(Groups(), "000000");
	EXPECT_EQ(Shown(kNumoUILeadingZerosEditWidgetID), "") << "disabled groups show nothing";
	EXPECT_EQ(TriState(kNumoUIUseThousandsSeparatorCheckBoxWidgetID), 0);
	ASSERT_TRUE(ChooseType(3));
	EXPECT_EQ(ShownType(), 3);
	EXPECT_EQ(Groups(), "110010");
	EXPECT_EQ(Cell(3, 1), "1200000.000%");
}

// A currency or percentage pattern without "#" is refused with the alert when it is committed, and the stored
// pattern shown again; while it is typed it may begin with its symbol.
TEST_F(FormatSectionTest, APatternWithoutANumberIsRefused) {
	ASSERT_TRUE(SelectRows({0}));
	ASSERT_TRUE(ChooseType(2));
	ui->ClearRecords();
	ASSERT_TRUE(SetField(kNumoUICurrencyFormatEditWidgetID, "EUR #"));
	EXPECT_TRUE(ui->Alerts().empty()) << "typed key by key, the pattern lacks its # until the end";
	EXPECT_EQ(Cell(3, 0), "EUR 7");
	Press(Key::kReturn);
	EXPECT_TRUE(ui->Alerts().empty());
	ASSERT_TRUE(SetField(kNumoUICurrencyFormatEditWidgetID, "# EUR"));
	EXPECT_EQ(Cell(3, 0), "7 EUR");

	ASSERT_TRUE(SetField(kNumoUICurrencyFormatEditWidgetID, "USD"));
	EXPECT_TRUE(ui->Alerts().empty());
	EXPECT_EQ(Cell(3, 0), "7 EUR") << "nothing applied";
	Press(Key::kReturn);
	ASSERT_EQ(ui->Alerts().size(), 1u);
	EXPECT_EQ(ui->Alerts()[0].shown, "A currency format needs a # where the number goes.");
	EXPECT_EQ(Shown(kNumoUICurrencyFormatEditWidgetID), "# EUR");
	EXPECT_EQ(Cell(3, 0), "7 EUR");

	ASSERT_TRUE(ChooseType(3));
	EXPECT_EQ(Shown(kNumoUICurrencyFormatEditWidgetID), "") << "the type hides the currency pattern it still has";
	const std::string percentage = Shown(kNumoUIPercentageFormatEditWidgetID);
	ASSERT_TRUE(SetField(kNumoUIPercentageFormatEditWidgetID, "x"));
	ASSERT_TRUE(ui->FocusDocument()) << "leaving the field commits it";
	ASSERT_EQ(ui->Alerts().size(), 2u);
	EXPECT_EQ(ui->Alerts().back().shown, "A percentage format needs a # where the number goes.");
	EXPECT_EQ(Shown(kNumoUIPercentageFormatEditWidgetID), percentage);
}

// Decimal places and leading zeros take whole numbers in their range only; anything else is refused, not cut.
TEST_F(FormatSectionTest, NumbersOutOfRangeAreRefused) {
	ASSERT_TRUE(SelectRows({0}));
	ASSERT_TRUE(ChooseType(1));
	const struct {
		WidgetID field;
		const char* text;
		bool refused;
	} cases[] = {
		{kNumoUIDecimalPlacesEditWidgetID, "3", false},	   {kNumoUIDecimalPlacesEditWidgetID, "70000", true},
		{kNumoUIDecimalPlacesEditWidgetID, "-1", true},	   {kNumoUIDecimalPlacesEditWidgetID, "x", true},
		{kNumoUILeadingZerosEditWidgetID, "3", false},	   {kNumoUILeadingZerosEditWidgetID, "65", true},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.text);
		ui->ClearRecords();
		ASSERT_TRUE(SetField(c.field, c.text));
		EXPECT_EQ(!ui->Alerts().empty(), c.refused);
	}
	// Each key is applied as it is typed: 70000 got as far as 7; the refused texts left that as it was.
	EXPECT_EQ(DecimalsOf(NthFormula(0)), 7);
	EXPECT_EQ(Shown(kNumoUIDecimalPlacesEditWidgetID), "7");
	EXPECT_EQ(Cell(3, 0), "000007.0000000");
}

// The user-defined format is applied when its text is committed, not at each key.
TEST_F(FormatSectionTest, TheCustomFormatAppliesWhenCommitted) {
	ASSERT_TRUE(SelectRows({1}));
	ASSERT_TRUE(ChooseType(5));
	EXPECT_EQ(Groups(), "000001");
	ASSERT_TRUE(SetField(kNumoUIUserDefinedFormatEditWidgetID, "#,##0.0"));
	EXPECT_EQ(Cell(3, 1), "12000") << "typed, not committed";
	Press(Key::kReturn);
	EXPECT_EQ(Cell(3, 1), "12,000.0");
}

// Showing the section applies nothing.
TEST_F(FormatSectionTest, ShowingAppliesNothing) {
	ASSERT_TRUE(SelectRows({0}));
	ASSERT_TRUE(ChooseType(2));
	host->ClearCommands();
	ASSERT_TRUE(SelectRows({0, 1}));
	ASSERT_TRUE(SelectRows({2}));
	ASSERT_TRUE(PickCell(3, 0));
	EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), 0);
	EXPECT_EQ(host->CountCommands(kApplyTextAttrCmdBoss), 0);
	EXPECT_EQ(ShownType(), 2);
}

// A format change made on a text selection does not swallow the user's next change of the selection.
TEST_F(FormatSectionTest, AFormatChangeOnATextSelectionLeavesTheNextPickAlone) {
	ui->FocusDocument();
	ASSERT_TRUE(selection->SelectText(story, builder->CellRange(table, GridAddress(3, 0)).Start(),
									  builder->CellRange(table, GridAddress(3, 0)).Start() + 1));
	ASSERT_EQ(SelectedRows(), (std::vector<int32>{0}));
	ASSERT_TRUE(ChooseType(1));
	ASSERT_TRUE(SetField(kNumoUIDecimalPlacesEditWidgetID, "1"));
	EXPECT_EQ(Cell(3, 0), "7.0");
	ASSERT_TRUE(PickCell(3, 1));
	EXPECT_EQ(SelectedRows(), (std::vector<int32>{1})) << "the pick after the change is followed";
}

// A format type beyond the six shows no radio and only the user-defined group.
TEST_F(FormatSectionTest, AnUnknownTypeShowsAsCustom) {
	InterfacePtr<INumoFormulaFormatType> type(
		static_cast<INumoFormulaFormatType*>(CreateObject(kNumoFormulaFormatTypeAttrBoss, IID_INUMOFORMULAFORMATTYPE)));
	type->SetFormatType(static_cast<INumoFormulaFormatType::FormatType>(9));
	type->AddRef();
	InterfacePtr<INumoFormulaTextThread> thread(document.GetDataBase(), NthFormula(0), IID_INUMOFORMULATEXTTHREAD);
	ASSERT_TRUE(builder->ApplyAttributes(story, RangeData(thread->GetStart(), thread->GetEnd()), testkit::AttributesOf({type.get()})));
	ASSERT_TRUE(SelectRows({0}));
	EXPECT_EQ(ShownType(), -1);
	EXPECT_EQ(Groups(), "000001");
}

// After a change the section applies, and after each of its clicks, the live result of the edit box's text is
// computed again; a change that applies nothing leaves the result as it stood.
TEST_F(FormatSectionTest, TheLiveResultIsComputedAgainAfterEachAppliedChange) {
	ASSERT_TRUE(SelectRows({0}));
	ASSERT_EQ(Shown(kNumoUIEditFormulaWidgetID), "B2 + B3");
	const struct {
		const char* what;
		std::function<bool()> act;
		bool computed;
	} cases[] = {
		{"a format type chosen", [&] { return ChooseType(1); }, true},
		{"the separator clicked", [&] { return Click(kNumoUIUseThousandsSeparatorCheckBoxWidgetID); }, true},
		{"decimal places applied", [&] { return SetField(kNumoUIDecimalPlacesEditWidgetID, "2"); }, true},
		{"decimal places emptied", [&] { return SetField(kNumoUIDecimalPlacesEditWidgetID, ""); }, false},
		{"decimal places refused", [&] { return SetField(kNumoUIDecimalPlacesEditWidgetID, "x"); }, false},
	};
	int32 price = 2;
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		const std::string before = Shown(kNumoUIFormulaResultTextWidgetID);
		ASSERT_TRUE(builder->SetCellText(table, GridAddress(1, 1), std::to_string(++price)));
		ASSERT_EQ(Shown(kNumoUIFormulaResultTextWidgetID), before) << "a change in the document alone leaves it";
		ASSERT_TRUE(c.act());
		EXPECT_EQ(Shown(kNumoUIFormulaResultTextWidgetID), c.computed ? "=" + std::to_string(price + 5) : before);
	}
}
