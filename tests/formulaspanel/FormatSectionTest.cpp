#include <functional>
#include <string>

#include "CreateObject.h"
#include "FormulasPanelFixture.h"
#include "IAttrReport.h"
#include "IComposeScanner.h"
#include "INumoFormulaFormatType.h"
#include "INumoFormulaTextThread.h"
#include "ITextAttrInt16.h"
#include "ITextModel.h"
#include "TextIDs.h"

using testkit::UserAnswer;

// The number-format section: what the selected formulas (or the workspace's defaults) share, each group enabled as
// the format type asks, every click applied at once and every field's text when its entry ends.
class FormatSectionTest : public FormulasPanelFixture {
protected:
	void SetUp() override {
		FormulasPanelFixture::SetUp();
		EnterTotals();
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
	Press(Key::kReturn);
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
	ASSERT_TRUE(Click(kNumoUIUseThousandsSeparatorCheckBoxWidgetID)) << "the click ends the field's entry first";
	ASSERT_TRUE(SelectRows({1}));
	ASSERT_TRUE(ChooseType(1));
	ASSERT_TRUE(SetField(kNumoUIDecimalPlacesEditWidgetID, "3"));
	ASSERT_TRUE(SelectRows({2})) << "so does picking another row: the 3 goes to the row it was typed for";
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

// One rule for every field: while a text is typed nothing is applied and nothing refused, however it reads; when its
// entry ends (Return, Enter, Tab, the key focus leaving) it is applied, or refused with one alert, and the field and
// the formula then show what they had before the entry began.
TEST_F(FormatSectionTest, EachFieldIsJudgedOnceWhenItsEntryEnds) {
	ASSERT_TRUE(SelectRows({0}));
	ASSERT_TRUE(ChooseType(2));
	ASSERT_EQ(Cell(3, 0), "$7");
	const struct {
		const char* what;
		int32 type;
		WidgetID field;
		const char* text;
		std::function<void()> commit;
		const char* applied;  // the cell afterwards; nil: refused
		const char* alert;
	} cases[] = {
		{"decimals", 2, kNumoUIDecimalPlacesEditWidgetID, "3", [&] { Press(Key::kReturn); }, "$7.000", nullptr},
		{"decimals of 70000", 2, kNumoUIDecimalPlacesEditWidgetID, "70000", [&] { Press(Key::kReturn); }, nullptr,
		 "Decimal places are a whole number from 0 to 15."},
		{"decimals not a number", 2, kNumoUIDecimalPlacesEditWidgetID, "x", [&] { Press(Key::kTab); }, nullptr,
		 "Decimal places are a whole number from 0 to 15."},
		{"decimals emptied", 2, kNumoUIDecimalPlacesEditWidgetID, "", [&] { Press(Key::kEnter); }, nullptr,
		 "Decimal places are a whole number from 0 to 15."},
		{"leading zeros", 2, kNumoUILeadingZerosEditWidgetID, "65", [&] { ui->FocusDocument(); }, nullptr,
		 "Leading zeros are a whole number from 0 to 64."},
		{"currency", 2, kNumoUICurrencyFormatEditWidgetID, "EUR #", [&] { Press(Key::kReturn); }, "EUR 7.000", nullptr},
		{"currency without #", 2, kNumoUICurrencyFormatEditWidgetID, "USD", [&] { Press(Key::kTab); }, nullptr,
		 "A currency format needs a # where the number goes."},
		{"percentage without #", 3, kNumoUIPercentageFormatEditWidgetID, "x", [&] { ui->FocusDocument(); }, nullptr,
		 "A percentage format needs a # where the number goes."},
		{"custom", 5, kNumoUIUserDefinedFormatEditWidgetID, "0.0", [&] { Press(Key::kReturn); }, "7.0", nullptr},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.what);
		if (ShownType() != c.type) {
			ASSERT_TRUE(ChooseType(c.type));
		}
		ASSERT_TRUE(SelectRows({0}));
		const std::string cellBefore = Cell(3, 0), fieldBefore = Shown(c.field);
		ui->ClearRecords();
		ASSERT_TRUE(SetField(c.field, c.text));
		EXPECT_TRUE(ui->Alerts().empty()) << "nothing is refused while the text is typed";
		EXPECT_EQ(Cell(3, 0), cellBefore) << "nothing is applied while the text is typed";
		c.commit();
		if (c.applied) {
			EXPECT_TRUE(ui->Alerts().empty());
			EXPECT_EQ(Cell(3, 0), c.applied);
			EXPECT_EQ(Shown(c.field), c.text);
		} else {
			ASSERT_EQ(ui->Alerts().size(), 1u) << "one alert for one mistake";
			EXPECT_EQ(ui->Alerts()[0].shown, c.alert);
			EXPECT_EQ(Cell(3, 0), cellBefore);
			EXPECT_EQ(Shown(c.field), fieldBefore);
		}
	}
}

// Picking other rows, a radio or the check box while a field's text is being typed ends its entry first: the text
// is judged for the formulas it was typed for, before the section shows anything else.
TEST_F(FormatSectionTest, AClickElsewhereEndsTheEntryOfAField) {
	ASSERT_TRUE(SelectRows({0}));
	ASSERT_TRUE(ChooseType(1));
	ASSERT_TRUE(SetField(kNumoUIDecimalPlacesEditWidgetID, "4"));
	ASSERT_TRUE(SelectRows({1}));
	EXPECT_EQ(DecimalsOf(NthFormula(0)), 4);
	EXPECT_NE(DecimalsOf(NthFormula(1)), 4);
	ASSERT_TRUE(ChooseType(1));
	ui->ClearRecords();
	ASSERT_TRUE(SetField(kNumoUIDecimalPlacesEditWidgetID, "99"));
	ASSERT_TRUE(ChooseType(2));
	EXPECT_EQ(ui->Alerts().size(), 1u) << "refused once, as it would be at Return";
	EXPECT_NE(DecimalsOf(NthFormula(1)), 99);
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
	Press(Key::kReturn);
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
		{"decimal places typed", [&] { return SetField(kNumoUIDecimalPlacesEditWidgetID, "2"); }, false},
		{"decimal places applied", [&] { Press(Key::kReturn); return true; }, true},
		{"decimal places refused", [&] { return SetField(kNumoUIDecimalPlacesEditWidgetID, "x") && !Press(Key::kReturn); }, false},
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
