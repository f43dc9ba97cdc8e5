// The formula test dialog with the model plug-in: what the model makes of each formula the user types.
#include <gtest/gtest.h>

#include <string>

#include "DialogFixture.h"
#include "NumoUITestDialogID.h"

namespace {

// Binds the general helpers to the one test dialog. Open does not wait, so the dialog stays open
// and a test can type into it and read the result after each entry.
class FormulaTestDialogTest : public DialogFixture {
protected:
	static constexpr WidgetID kDialog = kNumoUITestDialogWidgetID;

	bool Open() { return DialogFixture::Open(kNumoUITestDialogRsrcID); }
	bool Type(const std::string& formula) { return ui->SetText(kDialog, kNumoUITestFormulaTextWidgetID, formula); }
	std::string Shown(const WidgetID& widget) const { return DialogFixture::Shown(kDialog, widget); }
};

}  // namespace

// All cases run in one open dialog, so each must replace what the previous one left: "()" follows
// "1/0" and has to empty the parsed form. In the second case both the comma and the semicolon
// separate arguments, and the parsed form writes each as a comma.
TEST_F(FormulaTestDialogTest, ShowsTheParsedFormAndTheValueOrTheCodeOfTheRefusal) {
	struct Case {
		const char* typed;
		const char* parsed;
		const char* value;
	} cases[] = {
		{"1+2*3", "1 + 2 * 3", "7"},
		{"SUM(1,2;3)", "SUM(1, 2, 3)", "6"},
		{"\"a\"&\"b\"", "\"a\" & \"b\"", "ab"},
		// An error value is a value like any other: shown by its text.
		{"1/0", "1 / 0", "Division by zero"},
		{"()", "", "kNumoEmptyBracketsErrorCode"},
		{"1 2", "", "kNumoMissingOperatorErrorCode"},
		{"SUM(1", "", "kNumoMissingRightBracketErrorCode"},
	};
	ASSERT_TRUE(Open());
	EXPECT_EQ(Shown(kNumoUITestParsedTextWidgetID), "") << "nothing is filled in before the user types";
	for (const Case& c : cases) {
		ASSERT_TRUE(Type(c.typed)) << c.typed;
		EXPECT_EQ(Shown(kNumoUITestParsedTextWidgetID), c.parsed) << c.typed;
		EXPECT_EQ(Shown(kNumoUITestResultTextWidgetID), c.value) << c.typed;
	}
}

TEST_F(FormulaTestDialogTest, ARefusedFormulaEmptiesTheParsedFormOfTheOneBefore) {
	ASSERT_TRUE(Open());
	ASSERT_TRUE(Type("2*2"));
	EXPECT_EQ(Shown(kNumoUITestParsedTextWidgetID), "2 * 2");
	// The key is added to the text already in the field, making "2*2*", whose last operator has no
	// right operand.
	ASSERT_TRUE(ui->PressChar('*'));
	EXPECT_EQ(Shown(kNumoUITestParsedTextWidgetID), "") << "each key parses the text anew";
	EXPECT_EQ(Shown(kNumoUITestResultTextWidgetID), "kNumoMissingRightOperandErrorCode");
}

TEST_F(FormulaTestDialogTest, OKWithARefusedFormulaClosesItAndChangesNothing) {
	// Commands are cleared before the dialog opens, so the check at the end covers opening and
	// typing as well as OK.
	host->ClearCommands();
	ASSERT_TRUE(Open());
	ASSERT_TRUE(Type("1+"));
	ASSERT_TRUE(ui->AnswerOpenDialog(testkit::UserAnswer::OK()));
	EXPECT_EQ(dialog->GetOutcome(), IDialog::kOK);
	EXPECT_TRUE(ui->Alerts().empty());
	EXPECT_TRUE(host->Commands().empty()) << "the dialog changes no document";
}
