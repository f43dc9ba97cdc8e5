// Showing formulas, live updates and the label option, switched from the menus.
#include "ActionsFixture.h"

namespace {

// Drives the formula display, live update and label option actions, by menu path or by action ID,
// with no panel shown. Each test reads the outcome back from the workspace flags or label option,
// from the count of commands processed, or from the count of redraws.
class WorkspaceActionsTest : public ActionsFixture {
protected:
	bool ShowsPanel() const override { return false; }
};

}  // namespace

TEST_F(WorkspaceActionsTest, ShowFormulasTwiceComesBackToWhereItStarted) {
	MakeFormula(GridAddress(0, 3), "A1+B1");
	ASSERT_EQ(Cell(GridAddress(0, 3)), "43");
	EXPECT_TRUE(testkit::UserMenus::Choose(kNumoUIMainMenuPath, "Show Formulas"));
	EXPECT_TRUE(Flag(IID_INUMOSHOWFORMULASBOOLDATA));
	// The cell holds a typed 4 followed by the formula's result 3, hence 43 above; showing
	// formulas swaps the 3 for =A1 + B1 and leaves the 4 alone.
	EXPECT_EQ(Cell(GridAddress(0, 3)), "4=A1 + B1");
	EXPECT_TRUE(testkit::UserMenus::Choose(kNumoUIMainMenuPath, "Hide Formulas"));
	EXPECT_FALSE(Flag(IID_INUMOSHOWFORMULASBOOLDATA));
	EXPECT_EQ(host->CountCommands(kNumoShowFormulasCmdBoss), 2);

	EXPECT_TRUE(Flag(IID_INUMOENABLEUPDATEBOOLDATA));
	EXPECT_TRUE(testkit::UserMenus::Choose(kNumoUIMainMenuPath, "Disable Live Updates"));
	EXPECT_FALSE(Flag(IID_INUMOENABLEUPDATEBOOLDATA));
	EXPECT_EQ(host->CountCommands(kNumoEnableLiveUpdatesCmdBoss), 1);
}

TEST_F(WorkspaceActionsTest, ALabelOptionRedrawsTheViewsUnlessItIsTheOneAlreadyChosen) {
	ASSERT_EQ(LabelOption(), 0);
	const int32 redraws = host->Redraws(document);
	Do(kNumoUILabelsSelectedTableActionID);
	// Option 0 is already set, so the action has to stop before it makes a command.
	EXPECT_EQ(host->CountCommands(kNumoChangeAdornmentOptionCmdBoss), 0) << "the option it has";
	EXPECT_EQ(host->Redraws(document), redraws);

	EXPECT_TRUE(testkit::UserMenus::Choose(kNumoUILabelsMenuPath, "On All Tables"));
	EXPECT_EQ(LabelOption(), 2);
	EXPECT_EQ(host->CountCommands(kNumoChangeAdornmentOptionCmdBoss), 1);
	EXPECT_EQ(host->Redraws(document), redraws + 1);
	EXPECT_TRUE(testkit::UserMenus::Find(testkit::UserMenus::Open(kNumoUILabelsMenuPath), kNumoUILabelsAllTablesActionID)
					->IsChecked());
}

TEST_F(WorkspaceActionsTest, AFailedLabelOptionCommandChangesAndRedrawsNothing) {
	const int32 redraws = host->Redraws(document);
	// Labels off is option 3, as the last test shows, so a remaining 0 below proves that the
	// failed command left no trace.
	host->FailNextCommand(kNumoChangeAdornmentOptionCmdBoss);
	Do(kNumoUILabelsOffActionID);
	EXPECT_EQ(LabelOption(), 0);
	EXPECT_EQ(host->Redraws(document), redraws);
	EXPECT_TRUE(LogHas("adornmentCmd failed"));
}

TEST_F(WorkspaceActionsTest, WithoutADocumentTheSessionsLabelOptionChangesAndNothingIsRedrawn) {
	ASSERT_TRUE(host->CloseDocument(document));
	// The document is closed by now, so the total is compared instead of one document's count.
	const int32 redraws = host->TotalRedraws();
	Do(kNumoUILabelsOffActionID);
	EXPECT_EQ(LabelOption(), 3);
	EXPECT_TRUE(Workspace()->IsSessionWorkspace());
	EXPECT_EQ(host->TotalRedraws(), redraws);
}
