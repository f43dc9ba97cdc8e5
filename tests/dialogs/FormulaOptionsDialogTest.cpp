/*
 * Runs Formula Options over the three formulas in row 3 of the priced table and compares what the
 * dialog shows with what the formulas' text then holds. A test picks cells, queues the user's
 * answer and opens the dialog, which runs to its end before the call returns. What was shown is
 * then read from the record of the last dialog, and what was applied from the attributes on each
 * formula's text, the cell's result and the commands the host counted. Changes stay in the
 * document between two openings in one test, so later steps build on earlier ones.
 */
#include <string>
#include <vector>

#include "FormatDialogFixture.h"
#include "INumoFormulaFormatType.h"
#include "ITextAttrInt16.h"
#include "ITextAttrInt32.h"
#include "ITextAttrString.h"
#include "ITextAttrUID.h"
#include "ITextAttributes.h"
#include "IWorkspace.h"
#include "TextIDs.h"

using testkit::UserAnswer;

// Formula Options on the selection: what its formulas share, and each change applied to them as it is made.
class FormulaOptionsDialogTest : public FormatDialogFixture {
protected:
	// The answer is queued first because the dialog opens with wait and has closed by the time
	// OpenDialog returns. A dialog that fails to open gives kStillOpen, so a test expecting kOK
	// stops there instead of reading the record of an earlier run.
	IDialog::Outcome Open(const UserAnswer& answer) {
		ui->AnswerNext(answer);
		if (!ui->OpenDialog(kNumoUIPluginID, kNumoUIFormulaOptionsDialogRsrcID, {}, true)) return IDialog::kStillOpen;
		return ui->Dialogs().back().outcome;
	}
	// The area ends before row 4 and column 3, so it covers cells (3, 0) to (3, 2), one for each
	// formula that NthFormula counts from 0.
	bool SelectFormulaCells() { return PickCells(GridArea(3, 0, 4, 3)); }
	int16 Decimals(int32 n) const { return ValueOf<ITextAttrInt16>(NthFormula(n), kNumoFormulaDecimalPlacesAttrBoss); }
	int32 Type(int32 n) const { return TypeOf(NthFormula(n)); }
};

TEST_F(FormulaOptionsDialogTest, ShowsWhatTheSelectedFormulasShareAndMixedValuesBlank) {
	// With one cell picked, the 3 reaches the first formula alone. The three formulas then hold 3,
	// 0 and 0 decimal places, which is the mixture the next opening has to show.
	ASSERT_TRUE(PickCell(3, 0));
	ASSERT_EQ(Open(UserAnswer().SetText(kNumoUIDecimalPlacesEditWidgetID, "3").PressOK()), IDialog::kOK);
	ASSERT_TRUE(SelectFormulaCells());
	ASSERT_EQ(Open(UserAnswer::OK()), IDialog::kOK);
	EXPECT_TRUE(Opened(kNumoUIFormulaOptionsFormatGroupWidgetID)->enabled);
	EXPECT_EQ(Opened(kNumoUIDecimalPlacesEditWidgetID)->text, "") << "3 and 0 are mixed";
	EXPECT_EQ(Opened(kNumoUIFormatType0RadioWidgetID)->state, 2) << "all three are general";
	EXPECT_EQ(Opened(kNumoUIPositiveCharStyleDropDownWidgetID)->text, "[None]");
	EXPECT_EQ(Opened(kNumoUIPositiveCharStyleDropDownWidgetID)->entries.front(), "[None]");

	// The same formula on its own has nothing to be mixed with, so its 3 is shown again.
	ASSERT_TRUE(PickCell(3, 0));
	ASSERT_EQ(Open(UserAnswer::OK()), IDialog::kOK);
	EXPECT_EQ(Opened(kNumoUIDecimalPlacesEditWidgetID)->text, "3");

	// Without a selection the dialog still opens and closes with OK, but its format group is
	// disabled and its fields are blank.
	selection->SelectNothing();
	ASSERT_EQ(Open(UserAnswer::OK()), IDialog::kOK);
	EXPECT_FALSE(Opened(kNumoUIFormulaOptionsFormatGroupWidgetID)->enabled) << "nothing selected can take a format";
	EXPECT_EQ(Opened(kNumoUIDecimalSymbolEditWidgetID)->text, "");
	EXPECT_EQ(Opened(kNumoUIFormatType0RadioWidgetID)->state, 0) << "a disabled group shows no type";
}

// Each change goes to every selected formula at once, and OK keeps them; OK ends the entry going on.
TEST_F(FormulaOptionsDialogTest, EachChangeIsAppliedAsItIsMade) {
	ASSERT_TRUE(SelectFormulaCells());
	const UIDRef red = builder->NewCharStyle("Red");
	ASSERT_EQ(Open(UserAnswer()
					   .SetState(kNumoUIFormatType2RadioWidgetID, 2)
					   .SetText(kNumoUIUserDefinedFormatEditWidgetID, "#^t#")
					   .SetText(kNumoUIDecimalPlacesEditWidgetID, "2.7")
					   .SetText(kNumoUINegativeCharStyleDropDownWidgetID, "Red")
					   .SetText(kNumoUIPositiveFormatEditWidgetID, "+#")
					   .PressOK()),
			  IDialog::kOK);
	// The last pattern, "+#", is still being entered when OK is pressed, so finding it on the
	// formulas also shows that OK applies an unfinished entry.
	for (int32 n = 0; n < 3; ++n) {
		EXPECT_EQ(Type(n), 2) << "the radio turned on decides, not the one turned off";
		EXPECT_EQ(Decimals(n), 2) << "2.7 is truncated";
		EXPECT_EQ(ValueOf<ITextAttrString>(NthFormula(n), kNumoFormulaCustomFormatAttrBoss), PMString("#\t#"));
		EXPECT_EQ(ValueOf<ITextAttrUID>(NthFormula(n), kNumoFormulaNegativeCharStyleAttrBoss), red.GetUID());
		EXPECT_EQ(ValueOf<ITextAttrString>(NthFormula(n), kNumoFormulaPositiveFormatAttrBoss), PMString("+#"));
	}
	// The stored values work together here: 12000 gets two decimal places and the currency form,
	// $12000.00, which then takes the place of # in "+#". The custom pattern with its tab is
	// stored too, but has no part in the text while the type is currency.
	EXPECT_EQ(Cell(3, 1), "+$12000.00");
	EXPECT_TRUE(ui->Alerts().empty());

	// A second opening on the same selection reads the values back from the formulas. Choosing
	// "[None]" replaces the UID of Red with kInvalidUID.
	ASSERT_EQ(Open(UserAnswer().SetText(kNumoUINegativeCharStyleDropDownWidgetID, "[None]").PressOK()), IDialog::kOK);
	EXPECT_EQ(Opened(kNumoUIUserDefinedFormatEditWidgetID)->text, "#^t#") << "shown as it is typed, so it reads back";
	EXPECT_EQ(Opened(kNumoUINegativeCharStyleDropDownWidgetID)->text, "Red");
	EXPECT_EQ(ValueOf<ITextAttrUID>(NthFormula(0), kNumoFormulaNegativeCharStyleAttrBoss), kInvalidUID);
}

// A value its rule refuses says why once, gets the key focus back, keeps its text, and changes no formula.
TEST_F(FormulaOptionsDialogTest, ARefusedValueSaysWhyAndKeepsTheFormulasValue) {
	struct Case {
		WidgetID field;
		std::string typed;
		const char* alert;
	};
	// Each text fails in its own way: ",," and "ab" are two characters where one symbol is wanted,
	// the four-byte UTF-8 sequence is a single character beyond the 16-bit range, "^q" is no known
	// code, the patterns lack the # that stands for the number, and 70000 is more than a 16-bit
	// integer holds.
	const Case cases[] = {
		{kNumoUIDecimalSymbolEditWidgetID, ",,", kNumoUIIncorrectDecimalSymbolAlertKey},
		{kNumoUIDecimalSymbolEditWidgetID, "\xF0\x9F\x98\x80", kNumoUIIncorrectDecimalSymbolAlertKey},
		{kNumoUIThousandsSymbolEditWidgetID, "ab", kNumoUIIncorrectThousandsSeparatorSymbolAlertKey},
		{kNumoUIThousandsSymbolEditWidgetID, "^q", kNumoUIIncorrectThousandsSeparatorSymbolAlertKey},
		{kNumoUICurrencyFormatEditWidgetID, "0.00", kNumoUIIncorrectCurrencyFormatAlertKey},
		{kNumoUIPercentageFormatEditWidgetID, "%", kNumoUIIncorrectPercentageFormatAlertKey},
		{kNumoUIPositiveFormatEditWidgetID, "+0", kNumoUIIncorrectPositiveFormatAlertKey},
		{kNumoUINegativeFormatEditWidgetID, "(0)", kNumoUIIncorrectNegativeFormatAlertKey},
		{kNumoUIDecimalPlacesEditWidgetID, "two", kNumoUIIncorrectDecimalPlacesAlertKey},
		{kNumoUILeadingZerosEditWidgetID, "70000", kNumoUIIncorrectLeadingZerosAlertKey},
	};
	ASSERT_TRUE(SelectFormulaCells());
	for (const Case& c : cases) {
		SCOPED_TRACE(c.typed);
		// Records and commands are cleared for each case, so the single alert and the zero
		// commands belong to this case and not to the one before.
		ui->ClearRecords();
		host->ClearCommands();
		// OK closes this dialog even with a refused value in a field; the value is just not
		// applied.
		ASSERT_EQ(Open(UserAnswer().SetText(c.field, c.typed).PressOK()), IDialog::kOK);
		EXPECT_EQ(AlertKeys(), std::vector<std::string>{c.alert}) << "one alert, as the entry ends";
		EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), 0);
		EXPECT_EQ(Closing(c.field)->text, c.typed);
		EXPECT_TRUE(Closing(c.field)->focused);
	}
	EXPECT_EQ(Cell(3, 1), "12000");
}

// Codes of special characters make one symbol; an emptied number field is how a mixed value shows, and applies
// nothing.
TEST_F(FormulaOptionsDialogTest, SymbolsTypedAsCodesAndEmptyNumbers) {
	// "^s" becomes the no-break space, 0xA0, while a "^" with nothing after it stands for itself.
	// The emptied field raises no alert and leaves the decimal places at 0.
	ASSERT_TRUE(SelectFormulaCells());
	host->ClearCommands();
	ASSERT_EQ(Open(UserAnswer()
					   .SetText(kNumoUIThousandsSymbolEditWidgetID, "^s")
					   .SetText(kNumoUIDecimalSymbolEditWidgetID, "^")
					   .SetText(kNumoUIDecimalPlacesEditWidgetID, "")
					   .PressOK()),
			  IDialog::kOK);
	EXPECT_TRUE(ui->Alerts().empty());
	EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), 2) << "one for each symbol, none for the emptied field";
	EXPECT_EQ(ValueOf<ITextAttrInt32>(NthFormula(2), kNumoFormulaThousandsSymbolAttrBoss), 0xA0);
	EXPECT_EQ(ValueOf<ITextAttrInt32>(NthFormula(2), kNumoFormulaDecimalSymbolAttrBoss), '^');
	EXPECT_EQ(Decimals(0), 0);
}
