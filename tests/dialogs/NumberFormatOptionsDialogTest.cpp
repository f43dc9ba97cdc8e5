#include <string>
#include <vector>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "FormatDialogFixture.h"
#include "IActiveContext.h"
#include "ISession.h"
#include "ITextAttrInt32.h"
#include "ITextAttrString.h"
#include "ITextAttrUID.h"
#include "ITextAttributes.h"
#include "ITextModelCmds.h"
#include "IUIDListData.h"
#include "IWorkspace.h"
#include "TextIDs.h"

using testkit::UserAnswer;

// Number Format Options on the chosen formulas: what they share, each change applied to all of them as it is made,
// refusals, and the text fields checked on OK against the values as they then stand.
class NumberFormatOptionsDialogTest : public FormatDialogFixture {
protected:
	// Opens the dialog on the formulas (by their place in the document's list; -1 for a UID that is no formula) and
	// waits for the user's answer.
	IDialog::Outcome Open(const std::vector<int32>& formulas, const UserAnswer& answer) {
		UIDList chosen(document.GetDataBase());
		for (int32 n : formulas) chosen.Append(n < 0 ? table.GetUID() : NthFormula(n));
		ui->AnswerNext(answer);
		if (!ui->OpenDialog(kNumoUIPluginID, kNumoUINumberFormatOptionsDialogRsrcID,
							[&](IPMUnknown* boss) { InterfacePtr<IUIDListData>(boss, IID_IUIDLISTDATA)->Set(chosen); }, true))
			return IDialog::kStillOpen;
		return ui->Dialogs().back().outcome;
	}
	int32 Thousands(int32 n) const { return ValueOf<ITextAttrInt32>(NthFormula(n), kNumoFormulaThousandsSymbolAttrBoss); }
	PMString Positive(int32 n) const { return ValueOf<ITextAttrString>(NthFormula(n), kNumoFormulaPositiveFormatAttrBoss); }
	// The workspace's text default of a symbol, 0 when it holds none.
	int32 DefaultSymbol(const ClassID& attrClass) const {
		InterfacePtr<ITextAttributes> defaults(host->Session()->GetActiveContext()->GetContextWorkspace(), IID_ITEXTATTRIBUTES);
		const AttributeBossList* list = defaults ? defaults->GetBossList() : nullptr;
		if (!list || !list->ContainsAttribute(attrClass)) return 0;
		InterfacePtr<ITextAttrInt32> value(static_cast<ITextAttrInt32*>(list->QueryByClassID(attrClass, IID_ITEXTATTRINT32)));
		return value ? value->Get() : 0;
	}
};

TEST_F(NumberFormatOptionsDialogTest, ChangesGoToEveryChosenFormulaAndMixedValuesShowBlank) {
	const UIDRef red = builder->NewCharStyle("Red");
	host->ClearCommands();
	ASSERT_EQ(Open({0, 2}, UserAnswer()
							   .SetText(kNumoUIThousandsSymbolEditWidgetID, "^t")
							   .SetText(kNumoUIPositiveFormatEditWidgetID, "+#")
							   .PressOK()),
			  IDialog::kOK);
	EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), 2) << "each change one command for both formulas";
	EXPECT_EQ(host->CountCommands(kNumoEvaluateFormulaCmdBoss), 0);
	host->ClearCommands();
	ASSERT_EQ(Open({0, 2}, UserAnswer().SetText(kNumoUIPositiveCharStyleDropDownWidgetID, "Red").PressOK()), IDialog::kOK);
	EXPECT_EQ(host->CountCommands(kNumoEvaluateFormulaCmdBoss), 1) << "a result style is shown once both have it";
	for (int32 n : {0, 2}) {
		EXPECT_EQ(Thousands(n), '\t');
		EXPECT_EQ(Positive(n), PMString("+#"));
		EXPECT_EQ(ValueOf<ITextAttrUID>(NthFormula(n), kNumoFormulaPositiveCharStyleAttrBoss), red.GetUID());
	}
	EXPECT_EQ(Positive(1), PMString()) << "a formula not chosen keeps its format";

	ASSERT_EQ(Open({0, 2}, UserAnswer::OK()), IDialog::kOK);
	EXPECT_EQ(Opened(kNumoUIThousandsSymbolEditWidgetID)->text, "^t") << "a symbol shows in its code";
	EXPECT_EQ(Opened(kNumoUIPositiveFormatEditWidgetID)->text, "+#");
	EXPECT_EQ(Opened(kNumoUIPositiveCharStyleDropDownWidgetID)->text, "Red");
	ASSERT_EQ(Open({0, 1}, UserAnswer::OK()), IDialog::kOK) << "an empty field that is mixed passes on OK";
	EXPECT_EQ(Opened(kNumoUIThousandsSymbolEditWidgetID)->text, "") << "a tab and none are mixed";
	EXPECT_EQ(Opened(kNumoUIPositiveFormatEditWidgetID)->text, "");
	EXPECT_EQ(Opened(kNumoUIPositiveCharStyleDropDownWidgetID)->text, "[None]");

	// Choosing no style gives each chosen formula none.
	ASSERT_EQ(Open({0, 2}, UserAnswer().SetText(kNumoUIPositiveCharStyleDropDownWidgetID, "[None]").PressOK()),
			  IDialog::kOK);
	EXPECT_EQ(ValueOf<ITextAttrUID>(NthFormula(2), kNumoFormulaPositiveCharStyleAttrBoss), kInvalidUID);
}

// With no formula chosen the dialog shows and changes the workspace's text defaults: one command, nothing evaluated.
TEST_F(NumberFormatOptionsDialogTest, WithNoFormulaChosenItEditsTheDefaults) {
	host->ClearCommands();
	ASSERT_EQ(Open({}, UserAnswer()
						   .SetText(kNumoUIDecimalSymbolEditWidgetID, ",")
						   .SetText(kNumoUIThousandsSymbolEditWidgetID, "::")
						   .PressOK()),
			  IDialog::kOK);
	EXPECT_EQ(host->CountCommands(kApplyTextAttrCmdBoss), 1);
	EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), 0) << "no formula's text";
	EXPECT_EQ(host->CountCommands(kNumoEvaluateFormulaCmdBoss), 0);
	EXPECT_EQ(DefaultSymbol(kNumoFormulaDecimalSymbolAttrBoss), ',');
	EXPECT_EQ(Thousands(0), 0);
	ASSERT_EQ(Open({}, UserAnswer::OK()), IDialog::kOK);
	EXPECT_EQ(Opened(kNumoUIDecimalSymbolEditWidgetID)->text, ",");
}

// A refused value says why once and changes no formula: a symbol shows the formulas' symbol again ("" when they
// differ), a format keeps what was typed. OK ends the entry being typed, which is refused then; OK then keeps the
// dialog open on that field without saying it a second time.
TEST_F(NumberFormatOptionsDialogTest, ARefusedValueSaysWhyOnceAndChangesNothing) {
	ASSERT_EQ(Open({0, 1}, UserAnswer().SetText(kNumoUIDecimalSymbolEditWidgetID, ",").PressOK()), IDialog::kOK);
	struct Case {
		std::vector<int32> chosen;
		WidgetID field;
		std::string typed;
		const char* alert;
		std::string shownAfter;
		IDialog::Outcome outcome;
	};
	const Case cases[] = {
		{{0, 1}, kNumoUIDecimalSymbolEditWidgetID, ";;", kNumoUIIncorrectDecimalSymbolAlertKey, ",", IDialog::kOK},
		{{0, 2}, kNumoUIDecimalSymbolEditWidgetID, ";;", kNumoUIIncorrectDecimalSymbolAlertKey, "", IDialog::kOK},
		{{0, 1}, kNumoUIDecimalSymbolEditWidgetID, "", kNumoUIIncorrectDecimalSymbolAlertKey, ",", IDialog::kOK},
		{{0, 1}, kNumoUIThousandsSymbolEditWidgetID, "\xF0\x9F\x98\x80", kNumoUIIncorrectThousandsSeparatorSymbolAlertKey,
		 "", IDialog::kOK},
		{{0, 1}, kNumoUIPositiveFormatEditWidgetID, "+0", kNumoUIIncorrectPositiveFormatAlertKey, "+0",
		 IDialog::kCancelled},
		{{0, 1}, kNumoUINegativeFormatEditWidgetID, "(0)", kNumoUIIncorrectNegativeFormatAlertKey, "(0)",
		 IDialog::kCancelled},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.typed);
		ui->ClearRecords();
		host->ClearCommands();
		ASSERT_EQ(Open(c.chosen, UserAnswer().SetText(c.field, c.typed).PressOK().PressCancel()), c.outcome);
		EXPECT_EQ(AlertKeys(), std::vector<std::string>{c.alert});
		EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), 0);
		EXPECT_EQ(Closing(c.field)->text, c.shownAfter);
		if (c.outcome == IDialog::kCancelled) {
			EXPECT_EQ(ui->Dialogs().back().refusedFields, std::vector<WidgetID>{c.field}) << "OK stays on the field";
		}
	}
	EXPECT_EQ(ValueOf<ITextAttrInt32>(NthFormula(0), kNumoFormulaDecimalSymbolAttrBoss), ',');
	EXPECT_EQ(Positive(0), PMString());
}

// A symbol typed as its code is one character; a format with a "#" anywhere is taken as typed, codes and all.
TEST_F(NumberFormatOptionsDialogTest, CodesMakeOneSymbolAndFormatsAreTakenAsTyped) {
	ASSERT_EQ(Open({0}, UserAnswer()
							.SetText(kNumoUIThousandsSymbolEditWidgetID, "^s")
							.SetText(kNumoUIDecimalSymbolEditWidgetID, "^")
							.SetText(kNumoUINegativeFormatEditWidgetID, "^t(#)")
							.PressOK()),
			  IDialog::kOK);
	EXPECT_TRUE(ui->Alerts().empty());
	EXPECT_EQ(Thousands(0), 0xA0);
	EXPECT_EQ(ValueOf<ITextAttrInt32>(NthFormula(0), kNumoFormulaDecimalSymbolAttrBoss), '^');
	EXPECT_EQ(ValueOf<ITextAttrString>(NthFormula(0), kNumoFormulaNegativeFormatAttrBoss), PMString("^t(#)"));
	ASSERT_EQ(Open({0}, UserAnswer::OK()), IDialog::kOK);
	EXPECT_EQ(Opened(kNumoUIThousandsSymbolEditWidgetID)->text, "^s") << "shown in a code that reads back";
	EXPECT_EQ(Opened(kNumoUIDecimalSymbolEditWidgetID)->text, "^^");
}

// On OK an emptied field passes only while its value is mixed; a stored value the rules refuse (here from an
// older file) is refused on OK with its alert, and only the first such field speaks.
TEST_F(NumberFormatOptionsDialogTest, TheCheckOnOKJudgesWhatTheFormulasNowHold) {
	auto formats = std::make_shared<AttributeBossList>();
	for (const ClassID& attrClass : {kNumoFormulaPositiveFormatAttrBoss, kNumoFormulaNegativeFormatAttrBoss}) {
		InterfacePtr<ITextAttrString> format(static_cast<ITextAttrString*>(CreateObject(attrClass, IID_ITEXTATTRSTRING)));
		format->Set(PMString("0.00"));
		formats->ApplyAttribute(format, kInvalidClass);
	}
	InterfacePtr<INumoFormulaTextThread> thread(document.GetDataBase(), NthFormula(0), IID_INUMOFORMULATEXTTHREAD);
	InterfacePtr<ITextModel> model(thread->QueryTextModel());
	InterfacePtr<ITextModelCmds> cmds(model, IID_ITEXTMODELCMDS);
	InterfacePtr<ICommand> apply(cmds->ApplyCmd(thread->GetStart(), thread->GetLength(), formats, kCharAttrStrandBoss));
	ASSERT_EQ(CmdUtils::ProcessCommand(apply), kSuccess);

	ASSERT_EQ(Open({0}, UserAnswer().PressOK().SetText(kNumoUIPositiveFormatEditWidgetID, "#").PressOK().PressCancel()),
			  IDialog::kCancelled);
	EXPECT_EQ(AlertKeys(), (std::vector<std::string>{kNumoUIIncorrectPositiveFormatAlertKey,
													 kNumoUIIncorrectNegativeFormatAlertKey}))
		<< "the positive format first; the negative one once the positive one is mended";
	EXPECT_EQ(ui->Dialogs().back().refusedFields,
			  (std::vector<WidgetID>{kNumoUIPositiveFormatEditWidgetID, kNumoUINegativeFormatEditWidgetID}));
	EXPECT_EQ(Positive(0), PMString("0.00")) << "the mended format was taken back with Cancel";

	ui->ClearRecords();
	ASSERT_EQ(Open({0, 1}, UserAnswer().PressOK()), IDialog::kOK) << "mixed formats show empty and pass";
	EXPECT_TRUE(ui->Alerts().empty());
}

// A chosen formula whose text cannot be found leaves nothing known to be shared, and a change that it cannot take
// is taken by none of the chosen formulas.
TEST_F(NumberFormatOptionsDialogTest, AFormulaThatCannotBeReadSharesNothingAndTakesNoChange) {
	ASSERT_EQ(Open({0, 2}, UserAnswer().SetText(kNumoUIThousandsSymbolEditWidgetID, "^t").PressOK()), IDialog::kOK);
	host->ClearCommands();
	ASSERT_EQ(Open({0, -1, 2}, UserAnswer().SetText(kNumoUIPositiveFormatEditWidgetID, "+#").PressOK()), IDialog::kOK);
	EXPECT_EQ(Opened(kNumoUIThousandsSymbolEditWidgetID)->text, "") << "not compared, so not shown as shared";
	EXPECT_EQ(Opened(kNumoUIPositiveCharStyleDropDownWidgetID)->text, "[None]");
	EXPECT_TRUE(LogHas("formulaTextThread == nil"));
	EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), 0);
	EXPECT_EQ(Positive(0), PMString()) << "not some of them changed and some not";
	EXPECT_EQ(Thousands(2), '\t');

	// Nor is the symbol shown again after a refusal the one of the formulas read before the one that failed.
	ASSERT_EQ(Open({0, -1, 2}, UserAnswer().SetText(kNumoUIThousandsSymbolEditWidgetID, ";;").PressOK()), IDialog::kOK);
	EXPECT_EQ(Closing(kNumoUIThousandsSymbolEditWidgetID)->text, "");
}

// Cancel judges no entry that goes on, and takes back what was applied while the dialog was open.
TEST_F(NumberFormatOptionsDialogTest, CancelJudgesNoEntryAndTakesBackWhatWasApplied) {
	const int32 thousands = Thousands(1);
	host->ClearCommands();
	ASSERT_EQ(Open({0, 1}, UserAnswer()
							   .SetText(kNumoUIThousandsSymbolEditWidgetID, "^t")
							   .SetText(kNumoUIPositiveFormatEditWidgetID, "+0")
							   .PressCancel()),
			  IDialog::kCancelled);
	EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), 1) << "the symbol's entry ended as the next began";
	EXPECT_EQ(Thousands(1), thousands);
	EXPECT_EQ(Positive(1), PMString());
	EXPECT_TRUE(ui->Alerts().empty()) << "the format without \"#\" was never judged";

	// With no formula chosen the change went to the workspace's defaults: they are taken back too.
	const int32 defaultThousands = DefaultSymbol(kNumoFormulaThousandsSymbolAttrBoss);
	host->ClearCommands();
	ASSERT_EQ(Open({}, UserAnswer().SetText(kNumoUIThousandsSymbolEditWidgetID, "'").SetText(kNumoUIPositiveFormatEditWidgetID, "").PressCancel()),
			  IDialog::kCancelled);
	EXPECT_EQ(host->CountCommands(kApplyTextAttrCmdBoss), 1);
	EXPECT_EQ(DefaultSymbol(kNumoFormulaThousandsSymbolAttrBoss), defaultThousands);
}

// Formulas chosen in two stories: one change is one command for each story, and what they share is what both
// stories' formulas share.
TEST_F(NumberFormatOptionsDialogTest, FormulasOfTwoStoriesShareWhatBothHold) {
	const UIDRef other = builder->PlaceTable(builder->StoryOf(builder->NewTextFrame("Other")), 1, 2, {{"4", ""}});
	ASSERT_TRUE(selection->SelectCell(other, GridAddress(0, 1)));
	ASSERT_TRUE(FocusEditBox());
	ASSERT_TRUE(Type("=A1*2"));
	Press(Key::kReturn);
	selection->SelectNothing();
	host->ClearCommands();
	ASSERT_EQ(Open({0, 3}, UserAnswer().SetText(kNumoUIThousandsSymbolEditWidgetID, "^t").PressOK()), IDialog::kOK);
	EXPECT_EQ(host->CountCommands(kApplyTextAttributesCmdBoss), 2) << "one for each story";
	EXPECT_EQ(Thousands(0), '\t');
	EXPECT_EQ(Thousands(3), '\t');
	ASSERT_EQ(Open({0, 3}, UserAnswer::OK()), IDialog::kOK);
	EXPECT_EQ(Opened(kNumoUIThousandsSymbolEditWidgetID)->text, "^t");
	ASSERT_EQ(Open({1, 3}, UserAnswer::OK()), IDialog::kOK);
	EXPECT_EQ(Opened(kNumoUIThousandsSymbolEditWidgetID)->text, "") << "the other story's formula has none";
}
