// The menu items that open dialogs: New Name opens the Edit Name dialog, Create Report its own.
#include "ActionsFixture.h"
#include "INumoName.h"
#include "INumoNameTable.h"
#include "IPlaceGun.h"
#include "NumoUIDialogID.h"
#include "NumoUINamesPanelID.h"
#include "NumoUITablesPanelID.h"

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

// Create Report comes up on the document's contexts and stays open; the context ticked in it is reported in a frame
// that the place gun carries.
TEST_F(DialogActionsTest, CreateReportFromTheMenuReportsTheTickedContext) {
	ASSERT_TRUE(NameTable(table, "Prices"));
	MakeFormula(GridAddress(0, 3), "A1*2");
	ASSERT_TRUE(testkit::UserMenus::Choose(kNumoUIMainMenuPath, "Create Report..."));
	ASSERT_TRUE(ui->IsDialogOpen());
	ASSERT_EQ(ui->Dialogs().size(), 1u);
	EXPECT_EQ(ui->Dialogs()[0].rsrcID, kNumoUICreateReportDialogRsrcID);
	EXPECT_TRUE(ui->Alerts().empty());
	ASSERT_TRUE(ui->ClickRowWidget(testkit::UserInterface::kFrontDialog, kNumoUITreeViewWidgetID, 1,
								   kNumoUIReportCheckBoxWidgetID));
	ASSERT_TRUE(ui->AnswerOpenDialog(testkit::UserAnswer::OK()));
	InterfacePtr<IPlaceGun> gun(document, IID_IPLACEGUN);
	ASSERT_TRUE(gun->IsLoaded());
	const std::string report = builder->Text(builder->StoryOf(UIDRef(document.GetDataBase(), gun->GetNthItem(0))));
	EXPECT_EQ(report.rfind("Context name: Prices\rTotal formula count: 1\rA1 * 2\t=", 0), 0u) << report;
}
