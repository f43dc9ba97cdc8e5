#include "ColumnLetterCases.h"
#include "CreateObject.h"
#include "FormulasPanelFixture.h"
#include "INumoName.h"
#include "INumoUIPanelUtils.h"
#include "IWideStringData.h"
#include "IWidgetParent.h"
#include "UtilsBoss.h"

// The panel operations that every panel and dialog uses: column letters, special-character codes, names for
// copies, count texts and the search for a dialog's root.
class PanelUtilsTest : public FormulasPanelFixture {
protected:
	static InterfacePtr<INumoUIPanelUtils> Utilities() {
		return InterfacePtr<INumoUIPanelUtils>(static_cast<INumoUIPanelUtils*>(UtilsBoss::QueryUtils(IID_INUMOUIPANELUTILS)));
	}
	bool AddName(const UIDRef& context, const std::string& name) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoAddNameCmdBoss));
		InterfacePtr<INumoName> data(cmd, IID_INUMONAME);
		InterfacePtr<IWideStringData> formula(cmd, IID_IWIDESTRINGDATA);
		if (!cmd || !data || !formula) return false;
		cmd->SetItemList(UIDList(context));
		data->SetName(PMString(name.c_str()));
		formula->Set(WideString("1"));
		return CmdUtils::ProcessCommand(cmd) == kSuccess;
	}
	std::string CopyName(const std::string& name, UIDRef context) {
		return Utilities()->GetUniqueNameForCopyName(PMString(name.c_str()), context).GetUTF8String();
	}
	static std::u32string FromCodes(const std::u32string& text) {
		PMString s(text);
		EXPECT_EQ(Utilities()->ConvertStringFromMetaChars(s), kSuccess);
		return s.GetText();
	}
	static std::u32string ToCodes(const std::u32string& text) {
		PMString s(text);
		EXPECT_EQ(Utilities()->ConvertStringToMetaChars(s), kSuccess);
		return s.GetText();
	}
};

TEST_F(PanelUtilsTest, ColumnLettersCountInBijectiveBase26) {
	for (const auto& c : numocases::kColumnLetterCases)
		EXPECT_EQ(Utilities()->ConvertIntToLetters(c.column).GetUTF8String(), c.letters) << c.column;
}

TEST_F(PanelUtilsTest, SpecialCharacterCodesReadAndWrite) {
	const struct {
		std::u32string codes, text;
	} read[] = {{U"a^tb", U"a\tb"}, {U"^^", U"^"},	   {U"^^^", U"^^"},	  {U"x^", U"x^"},
				{U"^x", U"^x"},		{U"^S", U"^S"},	   {U"^s", U"\u00A0"}, {U"", U""},
				{U"^8 ^= ^_", U"\u2022 \u2013 \u2014"}};
	for (const auto& c : read) EXPECT_EQ(FromCodes(c.codes), c.text);
	EXPECT_EQ(ToCodes(U"\t^ab1"), U"^t^^ab1");
	// Every special character comes back from its code, the no-break space too.
	const std::u32string all = U"\u2006\u00AD\u2008\u2007\u00A9\u2004\u2005\u00A7\u00B6\u2022\u2009\u2013\u2002\u2018"
							   U"\u2019^\u2014\u2122\u2026\u2001\u0003\u0007\u2003\u00AE\u00A0\t\u0008\u201C\u200A\u201D\u2011";
	EXPECT_EQ(all.size(), 31u);
	EXPECT_EQ(ToCodes(U"\u00A0"), U"^s");
	EXPECT_EQ(FromCodes(ToCodes(all)), all);
}

// A copy's name is a name by the rules of the Edit Name dialog, so that the model takes it and formulas can use it.
TEST_F(PanelUtilsTest, ACopyGetsAFreeName) {
	const UIDRef global(document.GetDataBase(), document.GetDataBase()->GetRootUID());
	ASSERT_TRUE(NameTable(table, "Prices"));
	EXPECT_EQ(CopyName("Rate", table), "Rate_copy");
	ASSERT_TRUE(AddName(global, "Rate_copy"));
	EXPECT_EQ(CopyName("Rate", table), "Rate_copy_2") << "taken in the document's own context";
	ASSERT_TRUE(AddName(table, "Tax_copy"));
	EXPECT_EQ(CopyName("Tax", global), "Tax_copy_2") << "for the document, a name of any table counts";
	EXPECT_EQ(CopyName("Tax", table), "Tax_copy_2");
}

// When every number up to the last is taken no name is handed out: a copy never gets a name that is in use.
TEST_F(PanelUtilsTest, NoCopyNameWhenEveryOneIsTaken) {
	const UIDRef global(document.GetDataBase(), document.GetDataBase()->GetRootUID());
	ASSERT_TRUE(AddName(global, "R_copy"));
	for (int32 n = 2; n <= 998; ++n) ASSERT_TRUE(AddName(global, "R_copy_" + std::to_string(n)));
	EXPECT_EQ(CopyName("R", global), "R_copy_999");
	ASSERT_TRUE(AddName(global, "R_copy_999"));
	EXPECT_EQ(CopyName("R", global), "");
	// Nor is one handed out for a context of no document.
	UIDRef nowhere;
	EXPECT_EQ(Utilities()->GetUniqueNameForCopyName(PMString("Rate"), nowhere).GetUTF8String(), "");
}

TEST_F(PanelUtilsTest, CountTextsTellFormulasAndTables) {
	IPanelControlData* panel = ui->Panel(kPanel);
	Utilities()->UpdateInfoTextOfTableCount(panel, kNumoUIFormulaCountInfoTextWidgetID);
	EXPECT_FALSE(Visible(kNumoUIFormulaCountInfoTextWidgetID)) << "the document's own context is no table";
	NameTable(table, "Prices");
	NewTable("Costs", {{"1"}});
	Utilities()->UpdateInfoTextOfTableCount(panel, kNumoUIFormulaCountInfoTextWidgetID);
	EXPECT_EQ(Shown(kNumoUIFormulaCountInfoTextWidgetID), "2 Tables");
	EnterFormula(3, 1, "=1");
	EXPECT_EQ(Shown(kNumoUIFormulaCountInfoTextWidgetID), "1 Formula");
	EnterFormula(3, 2, "=2");
	EXPECT_EQ(Shown(kNumoUIFormulaCountInfoTextWidgetID), "2 Formulas");
}

TEST_F(PanelUtilsTest, TheDialogRootIsTheNearestHolderOfTheClass) {
	IPanelControlData* panel = ui->Panel(kPanel);
	const ClassID panelClass = ::GetClass(panel);
	InterfacePtr<IWidgetParent> field(ui->Widget(kPanel, kNumoUIDecimalPlacesEditWidgetID), IID_IWIDGETPARENT);
	EXPECT_EQ(Utilities()->GetDialogRoot(field, panelClass), ::GetUIDRef(panel)) << "through the group that holds it";
	InterfacePtr<IWidgetParent> own(panel, IID_IWIDGETPARENT);
	EXPECT_EQ(Utilities()->GetDialogRoot(own, panelClass), UIDRef::gNull) << "the widget given is never compared";
	EXPECT_EQ(Utilities()->GetDialogRoot(nullptr, panelClass), UIDRef::gNull);
}
