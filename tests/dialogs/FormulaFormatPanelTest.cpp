#include <memory>
#include <string>
#include <vector>

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "DialogIDs.h"
#include "FormatDialogFixture.h"
#include "INumoFormulaFormatType.h"
#include "IStyleUnpacker.h"
#include "ITextAttrBoolean.h"
#include "ITextAttrInt16.h"
#include "ITextAttrInt32.h"
#include "ITextAttrString.h"
#include "ITextAttrUID.h"
#include "ITextAttributes.h"
#include "PlugInRegistration.h"
#include "TextIDs.h"

using testkit::UserAnswer;

// The Formula Format panel in the paragraph style options dialog: it shows the number format a paragraph style
// gives its text, and each change reaches the style, and with it the formulas of that style, as it is made.
class FormulaFormatPanelTest : public FormatDialogFixture {
protected:
	void SetUp() override {
		FormatDialogFixture::SetUp();
		AttributeBossList format;
		format.ApplyAttribute(InterfacePtr<IAttrReport>(testkit::NewInt16Attribute(kNumoFormulaDecimalPlacesAttrBoss, 2)));
		format.ApplyAttribute(InterfacePtr<IAttrReport>(testkit::NewInt32Attribute(kNumoFormulaThousandsSymbolAttrBoss, '\'')));
		InterfacePtr<INumoFormulaFormatType> currency(
			static_cast<INumoFormulaFormatType*>(CreateObject(kNumoFormulaFormatTypeAttrBoss, IID_INUMOFORMULAFORMATTYPE)));
		ASSERT_TRUE(currency);
		currency->SetFormatType(INumoFormulaFormatType::FormatType(2));
		format.ApplyAttribute(currency);
		style = builder->NewParagraphStyle("Totals", format);
		ASSERT_TRUE(style.GetDataBase());
		// The first two totals have the style; the third has none.
		for (int32 col = 0; col < 2; ++col) ASSERT_TRUE(builder->ApplyStyle(story, builder->CellRange(table, GridAddress(3, col)), style));
		ASSERT_EQ(Cell(3, 0), "$7.00");
		ASSERT_EQ(Cell(3, 2), "0.25");
		host->ClearCommands();
	}

	// The style's options, with the answer given on the Formula Format panel.
	IDialog::Outcome Edit(const UserAnswer& onPanel, const UIDRef& edited = UIDRef()) {
		UserAnswer answer = UserAnswer().SetText(kSelectableDialogPanelListWidgetID, "Formula Format");
		answer.actions.insert(answer.actions.end(), onPanel.actions.begin(), onPanel.actions.end());
		ui->AnswerNext(answer);
		return ui->EditParagraphStyle(edited.GetDataBase() ? edited : style);
	}
	template <class I>
	auto StyleValue(const ClassID& attrClass, const UIDRef& of = UIDRef()) const {
		InterfacePtr<IStyleUnpacker> unpacker(document, IID_ISTYLEUNPACKER);
		std::unique_ptr<AttributeBossList> list(unpacker->UnpackStyle(of.GetDataBase() ? of : style));
		InterfacePtr<I> value(list ? static_cast<I*>(list->QueryByClassID(attrClass, I::kDefaultIID)) : nullptr);
		return value ? std::decay_t<decltype(value->Get())>(value->Get()) : std::decay_t<decltype(value->Get())>();
	}
	int32 StyleType(const UIDRef& of = UIDRef()) const {
		InterfacePtr<IStyleUnpacker> unpacker(document, IID_ISTYLEUNPACKER);
		std::unique_ptr<AttributeBossList> list(unpacker->UnpackStyle(of.GetDataBase() ? of : style));
		InterfacePtr<INumoFormulaFormatType> type(
			list ? static_cast<INumoFormulaFormatType*>(list->QueryByClassID(kNumoFormulaFormatTypeAttrBoss, IID_INUMOFORMULAFORMATTYPE))
				 : nullptr);
		return type ? type->GetFormatTypeValue() : -1;
	}
	int32 StyleEdits() const { return host->CountCommands(kEditTextStyleCmdBoss); }

	UIDRef style;
};

TEST_F(FormulaFormatPanelTest, ShowsTheStylesFormatAndEachChangeReachesItsFormulasAtOnce) {
	const UIDRef red = builder->NewCharStyle("Red");
	host->ClearCommands();
	ASSERT_EQ(Edit(UserAnswer()
					   .SetState(kNumoUIFormatType3RadioWidgetID, 2)
					   .SetText(kNumoUIDecimalPlacesEditWidgetID, "1.9")
					   .SetText(kNumoUINegativeCharStyleDropDownWidgetID, "Red")
					   .SetText(kNumoUIUserDefinedFormatEditWidgetID, "#^t#")
					   .SetText(kNumoUIDecimalSymbolEditWidgetID, "^s")
					   .PressOK()),
			  IDialog::kOK);
	EXPECT_TRUE(Opened(kNumoUIFormatType2RadioWidgetID)->state == 2) << "the style's currency";
	EXPECT_EQ(Opened(kNumoUIDecimalPlacesEditWidgetID)->text, "2");
	EXPECT_EQ(Opened(kNumoUIThousandsSymbolEditWidgetID)->text, "'") << "the symbol itself";
	EXPECT_EQ(Opened(kNumoUINegativeCharStyleDropDownWidgetID)->text, "[None]") << "a style set to none";
	EXPECT_EQ(StyleEdits(), 5) << "one command for each change, none for opening or OK";
	EXPECT_EQ(StyleType(), 3);
	EXPECT_EQ(StyleValue<ITextAttrInt16>(kNumoFormulaDecimalPlacesAttrBoss), 1) << "1.9 is truncated";
	EXPECT_EQ(StyleValue<ITextAttrUID>(kNumoFormulaNegativeCharStyleAttrBoss), red.GetUID());
	EXPECT_EQ(StyleValue<ITextAttrString>(kNumoFormulaCustomFormatAttrBoss), PMString("#\t#"));
	EXPECT_EQ(StyleValue<ITextAttrInt32>(kNumoFormulaDecimalSymbolAttrBoss), 0xA0);
	EXPECT_EQ(StyleValue<ITextAttrInt32>(kNumoFormulaThousandsSymbolAttrBoss), '\'') << "the rest of the style stays";
	EXPECT_EQ(Cell(3, 0), "700\xC2\xA0" "0%") << "the formulas of the style follow";
	EXPECT_EQ(Cell(3, 2), "0.25") << "a formula without the style does not";
	EXPECT_TRUE(ui->Alerts().empty());

	// Shown again as it was typed; choosing the do-not-change item sets no style.
	ASSERT_EQ(Edit(UserAnswer().SetText(kNumoUINegativeCharStyleDropDownWidgetID, "[None]").PressOK()), IDialog::kOK);
	EXPECT_EQ(Opened(kNumoUIUserDefinedFormatEditWidgetID)->text, "#^t#");
	EXPECT_EQ(Opened(kNumoUINegativeCharStyleDropDownWidgetID)->text, "Red");
	EXPECT_EQ(Opened(kNumoUIFormatType3RadioWidgetID)->state, 2);
	EXPECT_EQ(StyleValue<ITextAttrUID>(kNumoFormulaNegativeCharStyleAttrBoss), kInvalidUID);
}

// The radio of the type the style has already changes nothing; the check box is applied as it stands, turned off
// as well as on.
TEST_F(FormulaFormatPanelTest, TheStylesOwnTypeRunsNoCommandAndTheCheckBoxAppliesEitherWay) {
	ASSERT_EQ(Edit(UserAnswer().SetState(kNumoUIFormatType0RadioWidgetID, 2).SetState(kNumoUIFormatType2RadioWidgetID, 2).PressOK()),
			  IDialog::kOK);
	EXPECT_EQ(StyleEdits(), 2) << "general, then currency again";
	host->ClearCommands();
	ASSERT_EQ(Edit(UserAnswer().SetState(kNumoUIFormatType2RadioWidgetID, 2).PressOK()), IDialog::kOK);
	EXPECT_EQ(StyleEdits(), 0) << "currency is the style's type";
	ASSERT_EQ(Edit(UserAnswer().SetState(kNumoUIUseThousandsSeparatorCheckBoxWidgetID, 2).PressOK()), IDialog::kOK);
	EXPECT_EQ(StyleValue<ITextAttrBoolean>(kNumoFormulaUseThousandsSeparatorAttrBoss), kTrue);
	ASSERT_EQ(Edit(UserAnswer().SetState(kNumoUIUseThousandsSeparatorCheckBoxWidgetID, 0).PressOK()), IDialog::kOK);
	EXPECT_EQ(StyleValue<ITextAttrBoolean>(kNumoFormulaUseThousandsSeparatorAttrBoss), kFalse);
	EXPECT_EQ(StyleEdits(), 2);
}

// Cancel puts back what the panel changed while the dialog was open, and the formulas follow back.
TEST_F(FormulaFormatPanelTest, CancelPutsTheStyleBack) {
	ASSERT_EQ(Edit(UserAnswer().SetText(kNumoUIDecimalPlacesEditWidgetID, "4").SetState(kNumoUIFormatType1RadioWidgetID, 2).PressCancel()),
			  IDialog::kCancelled);
	EXPECT_EQ(StyleValue<ITextAttrInt16>(kNumoFormulaDecimalPlacesAttrBoss), 2);
	EXPECT_EQ(StyleType(), 2);
	EXPECT_EQ(Cell(3, 0), "$7.00");
}

// A value its rule refuses says why once, as its entry ends, takes the key focus back and changes nothing; OK then
// keeps the dialog open on a symbol or pattern without saying so again. A refused number has no rule on OK.
TEST_F(FormulaFormatPanelTest, ARefusedValueSaysWhyOnceAndKeepsTheDialogOpen) {
	struct Case {
		WidgetID field;
		std::string typed;
		const char* alert;
		bool keepsOpen;
	};
	const Case cases[] = {
		{kNumoUIThousandsSymbolEditWidgetID, "", kNumoUIIncorrectThousandsSeparatorSymbolAlertKey, true},
		{kNumoUIDecimalSymbolEditWidgetID, "^s.", kNumoUIIncorrectDecimalSymbolAlertKey, true},
		{kNumoUIThousandsSymbolEditWidgetID, "\xF0\x9F\x98\x80", kNumoUIIncorrectThousandsSeparatorSymbolAlertKey, true},
		{kNumoUICurrencyFormatEditWidgetID, "0.00", kNumoUIIncorrectCurrencyFormatAlertKey, true},
		{kNumoUIPercentageFormatEditWidgetID, "%", kNumoUIIncorrectPercentageFormatAlertKey, true},
		{kNumoUIPositiveFormatEditWidgetID, "+0", kNumoUIIncorrectPositiveFormatAlertKey, true},
		{kNumoUINegativeFormatEditWidgetID, "(0)", kNumoUIIncorrectNegativeFormatAlertKey, true},
		{kNumoUIDecimalPlacesEditWidgetID, "-3", kNumoUIIncorrectDecimalPlacesAlertKey, false},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.typed);
		ui->ClearRecords();
		host->ClearCommands();
		EXPECT_EQ(Edit(UserAnswer().SetText(c.field, c.typed).PressOK()), c.keepsOpen ? IDialog::kCancelled : IDialog::kOK)
			<< "a dialog that OK kept open is cancelled as the answer ends";
		EXPECT_EQ(AlertKeys(), std::vector<std::string>{c.alert});
		EXPECT_EQ(StyleEdits(), 0);
		EXPECT_EQ(Closing(c.field)->text, c.typed);
		EXPECT_TRUE(Closing(c.field)->focused);
		EXPECT_EQ(ui->Dialogs().back().refusedFields, c.keepsOpen ? std::vector<WidgetID>{c.field} : std::vector<WidgetID>{});
	}
	EXPECT_EQ(Cell(3, 0), "$7.00");
}

// A style whose patterns and symbols were never set shows them empty; its options still close with OK.
TEST_F(FormulaFormatPanelTest, AStyleWithoutAFormatOfItsOwnClosesWithOK) {
	const UIDRef plain = builder->NewParagraphStyle("Plain");
	ASSERT_EQ(Edit(UserAnswer().SetText(kNumoUIDecimalPlacesEditWidgetID, "3").PressOK(), plain), IDialog::kOK);
	EXPECT_EQ(Opened(kNumoUICurrencyFormatEditWidgetID)->text, "");
	EXPECT_EQ(Opened(kNumoUIDecimalSymbolEditWidgetID)->text, "");
	EXPECT_TRUE(ui->Alerts().empty());
	EXPECT_EQ(StyleValue<ITextAttrInt16>(kNumoFormulaDecimalPlacesAttrBoss, plain), 3);
}

namespace {

constexpr PluginID kOwnValuesPluginID{0x9BD0};
constexpr ImplementationID kOwnValuesUnpackerImpl{0x9BD0};

// A host whose unpacker gives only the values a style sets itself, so that a style may lack the format type.
class OwnValuesUnpacker : public CPMUnknown<IStyleUnpacker> {
public:
	using CPMUnknown::CPMUnknown;
	AttributeBossList* UnpackStyle(const UIDRef& style) const override {
		InterfacePtr<ITextAttributes> own(style, IID_ITEXTATTRIBUTES);
		return own ? new AttributeBossList(*own->GetBossList()) : nullptr;
	}
};

}  // namespace

REGISTER_PMINTERFACE(OwnValuesUnpacker, kOwnValuesUnpackerImpl);

class FormulaFormatPanelOwnValuesTest : public FormulaFormatPanelTest {
protected:
	std::vector<PlugInResources> Fakes() const override {
		PlugInResources r;
		r.pluginID = kOwnValuesPluginID;
		r.name = "own values unpacker";
		r.addIns = {AddInDef{kDocBoss, {{IID_ISTYLEUNPACKER, kOwnValuesUnpackerImpl}}}};
		return {r};
	}
};

// Without a format type in the style's list the panel stops filling there, yet a chosen type is a change, and a
// check box turned off is applied: only the radios ask for the style's type.
TEST_F(FormulaFormatPanelOwnValuesTest, AStyleWithoutATypeTakesTheChosenOneAndEveryOtherChange) {
	const UIDRef plain = builder->NewParagraphStyle("Plain");
	ASSERT_EQ(Edit(UserAnswer()
					   .SetState(kNumoUIUseThousandsSeparatorCheckBoxWidgetID, 2)
					   .SetState(kNumoUIUseThousandsSeparatorCheckBoxWidgetID, 0)
					   .SetState(kNumoUIFormatType1RadioWidgetID, 2)
					   .PressOK(),
				   plain),
			  IDialog::kOK);
	EXPECT_TRUE(LogHas("formulaFormatType == nil")) << "the filling stops at the type";
	EXPECT_EQ(Opened(kNumoUIDecimalPlacesEditWidgetID)->text, "") << "and later fields keep what they held";
	EXPECT_EQ(StyleEdits(), 3);
	EXPECT_EQ(StyleType(plain), 1);
}
