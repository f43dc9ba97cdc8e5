// The menu items that open dialogs: New Name opens the Edit Name dialog; the dialogs not made yet say so.
#include "ActionsFixture.h"
#include "INumoName.h"
#include "INumoNameTable.h"
#include "NumoUINamesPanelID.h"

namespace {

class DialogActionsTest : public ActionsFixture {
protected:
	bool ShowsPanel() const override { return false; }

	// The global names, or the table's, by their texts.
	std::vector<std::string> NamesOf(const UIDRef& context) const {
		std::vector<std::string> names;
		InterfacePtr<INumoNameTable> nameTable(context, IID_INUMONAMETABLE);
		for (int32 i = 0; nameTable && i < nameTable->GetNameCount(); ++i)
			names.push_back(InterfacePtr<INumoName>(nameTable->QueryNthName(i))->GetName().GetUTF8String());
		return names;
	}
	static testkit::UserAnswer NewName(const std::string& name) {
		testkit::UserAnswer answer;
		answer.SetText(kNumoUIEditNameNameEditBoxWidgetID, name).SetText(kNumoUIEditNameFormulaEditBoxWidgetID, "1");
		return answer.PressOK();
	}
};

}  // namespace

// The dialog comes up titled for a new name, in the context of the selected table, else of the document.
TEST_F(DialogActionsTest, NewNameFromTheMenuTakesTheSelectedTablesContext) {
	ASSERT_TRUE(NameTable(table, "Prices"));
	ASSERT_TRUE(SelectCells(GridArea(1, 1, 2, 2)));
	ui->AnswerNext(NewName("Tax"));
	ASSERT_TRUE(testkit::UserMenus::Choose(kNumoUIMainMenuPath, "New Name..."));
	ASSERT_EQ(ui->Dialogs().size(), 1u);
	EXPECT_EQ(ui->Dialogs()[0].rsrcID, kNumoUIEditNameDialogRsrcID);
	EXPECT_EQ(ui->Dialogs()[0].title, "New Name");
	EXPECT_EQ(NamesOf(table), std::vector<std::string>{"Tax"});

	ui->FocusDocument();
	Selection().SelectNothing();
	ui->AnswerNext(NewName("Rate"));
	ASSERT_TRUE(testkit::UserMenus::Choose(kNumoUIMainMenuPath, "New Name..."));
	EXPECT_EQ(NamesOf(document), std::vector<std::string>{"Rate"});
}

// Each of the other dialogs tells the user it is not there yet, once, and the document stays as it was.
TEST_F(DialogActionsTest, ADialogNotMadeYetSaysSoAndChangesNothing) {
	ASSERT_TRUE(NameTable(table, "Prices"));
	MakeFormula(GridAddress(0, 3), "A1*2");
	ASSERT_TRUE(SelectCells(GridArea(0, 0, 2, 2)));
	for (const char* item : {"Create Report..."}) {
		host->ClearCommands();
		ui->ClearRecords();
		ASSERT_TRUE(testkit::UserMenus::Choose(kNumoUIMainMenuPath, item)) << item;
		ASSERT_EQ(ui->Alerts().size(), 1u) << item;
		EXPECT_EQ(ui->Alerts()[0].kind, testkit::AlertRecord::Kind::kInformation) << item;
		EXPECT_EQ(ui->Alerts()[0].shown, "This dialog is not available yet.") << item;
		EXPECT_TRUE(host->Commands().empty()) << item;
		EXPECT_TRUE(ui->Dialogs().empty()) << item;
	}
}
