// The dialogs with a model of the test's own: a scratch formula that answers what the test sets, which the model
// plug-in never would (a code beyond the parser's, no result term).
#include <gtest/gtest.h>

#include <string>

#include "CPMUnknown.h"
#include "DialogFixture.h"
#include "INumoFormula.h"
#include "NumoModelIDs.h"
#include "NumoTerm.h"
#include "NumoUITestDialogID.h"
#include "PlugInRegistration.h"

namespace {

// What the scratch formula answers, and how many of its result terms are alive.
struct FormulaScript {
	ErrorCode code = kSuccess;
	std::string text;
	bool term = true;
	int32 parses = 0;
	int32 termsAlive = 0;
};
FormulaScript gFormula;

class CountedTerm : public NumoTerm {
public:
	CountedTerm() : NumoTerm(1) { ++gFormula.termsAlive; }
	~CountedTerm() override { --gFormula.termsAlive; }
	WideString GetAsString(int16) const override { return WideString("42"); }
};

}  // namespace

// The UI plug-in's dialogs carry the model's scratch formula; without the model this one stands in for it.
class ScriptedFormula : public CPMUnknown<INumoFormula> {
public:
	using CPMUnknown::CPMUnknown;
	bool16 HasNoLiveResult() const override { return kFalse; }
	ErrorCode Parse(const WideString&, int32*, int32*) override {
		++gFormula.parses;
		return gFormula.code;
	}
	WideString GetText() const override { return WideString(gFormula.text.c_str()); }
	NumoTerm* GetResultTerm() const override { return gFormula.term ? new CountedTerm : nullptr; }
	ErrorCode GetResultText(WideString&, PMString*, int32, int32) const override { return kFailure; }
	bool16 UsesName(const WideString&) const override { return kFalse; }
	bool16 UsesContextName(const WideString&) const override { return kFalse; }
};

REGISTER_PMINTERFACE(ScriptedFormula, kNumoFormulaImpl);

void NumoTermLogNil(const char*, int32, const char*) {}

namespace {

class ScriptedModelTest : public DialogFixture {
protected:
	static constexpr WidgetID kDialog = kNumoUITestDialogWidgetID;

	testkit::TestHostOptions Options() override {
		testkit::TestHostOptions options = DialogFixture::Options();
		options.loadModelPlugin = false;
		return options;
	}
	void SetUp() override {
		gFormula = FormulaScript();
		DialogFixture::SetUp();
	}
	std::string Shown(const WidgetID& widget) const { return DialogFixture::Shown(kDialog, widget); }
};

}  // namespace

TEST_F(ScriptedModelTest, TheTestDialogNamesTheParsersCodesAndNoOthers) {
	struct Case {
		ErrorCode code;
		const char* shown;
	} cases[] = {
		{0x14F600, "kNumoInvalidNameErrorCode"},
		{0x14F611, "kNumoEmptyBracketsErrorCode"},
		{0x14F612, "kNumoMissingOperatorErrorCode"},
		{0x14F613, "kNumoMisusedArgumentSeparatorErrorCode"},
		{0x14F5FF, "Unknown error"},
		{0x14F614, "Unknown error"},
		{kFailure, "Unknown error"},
	};
	ASSERT_TRUE(Open(kNumoUITestDialogRsrcID));
	gFormula.text = "before";
	ASSERT_TRUE(ui->SetText(kDialog, kNumoUITestFormulaTextWidgetID, "1"));
	ASSERT_EQ(Shown(kNumoUITestParsedTextWidgetID), "before");
	for (const Case& c : cases) {
		gFormula.code = c.code;
		ASSERT_TRUE(ui->PressChar('x'));
		EXPECT_EQ(Shown(kNumoUITestResultTextWidgetID), c.shown) << std::hex << c.code;
		EXPECT_EQ(Shown(kNumoUITestParsedTextWidgetID), "") << std::hex << c.code;
	}
}

TEST_F(ScriptedModelTest, TheTestDialogShowsAParseWithoutAValueAndKeepsNoTerms) {
	ASSERT_TRUE(Open(kNumoUITestDialogRsrcID));
	gFormula.text = "A1 + 1";
	ASSERT_TRUE(ui->SetText(kDialog, kNumoUITestFormulaTextWidgetID, "a1+1"));
	EXPECT_EQ(Shown(kNumoUITestResultTextWidgetID), "42");
	EXPECT_EQ(gFormula.termsAlive, 0) << "each term goes once its text is shown";
	EXPECT_GT(gFormula.parses, 1);

	gFormula.term = false;
	ASSERT_TRUE(ui->PressChar('0'));
	EXPECT_EQ(Shown(kNumoUITestParsedTextWidgetID), "A1 + 1");
	EXPECT_EQ(Shown(kNumoUITestResultTextWidgetID), "") << "no term: no value";

	// OK's own notification reaches the observer too, and parses once more.
	const int32 parses = gFormula.parses;
	ASSERT_TRUE(ui->AnswerOpenDialog(testkit::UserAnswer::OK()));
	EXPECT_EQ(dialog->GetOutcome(), IDialog::kOK);
	EXPECT_GT(gFormula.parses, parses);
}
