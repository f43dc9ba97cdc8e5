// Quick functions: the selected cells become one formula in a new frame that the user places with the next click.
#include "ActionsFixture.h"
#include "IGeometry.h"
#include "IHierarchy.h"
#include "IPlaceGun.h"
#include "IStoryList.h"
#include "LayoutIDs.h"

namespace {

class QuickFunctionsTest : public ActionsFixture {
protected:
	bool ShowsPanel() const override { return false; }

	InterfacePtr<IPlaceGun> PlaceGun() const { return InterfacePtr<IPlaceGun>(document, IID_IPLACEGUN); }
	int32 Stories() const { return InterfacePtr<IStoryList>(document, IID_ISTORYLIST)->GetStoryCount(); }
	UID NewestFormula() const {
		InterfacePtr<INumoFormulaList> list(document, IID_INUMOFORMULALIST);
		return list->GetCount() > 0 ? list->GetNthUID(list->GetCount() - 1) : kInvalidUID;
	}
	// The formula the action puts in the place gun, after it ran on the area of the table.
	std::string QuickFormula(const ActionID& action, const GridArea& area, const UIDRef& t = UIDRef()) {
		if (!SelectCells(area, t)) return "<not selected>";
		const int32 before = FormulaCount();
		Do(action);
		if (FormulaCount() != before + 1) return "<no formula>";
		return FormulaText(NewestFormula());
	}
	// The text of the frame's story as the reader sees it, without the formulas' anchors.
	std::string Shown(UID frameItem) const {
		std::string text = builder->Text(builder->StoryOf(UIDRef(document.GetDataBase(), frameItem)));
		for (std::size_t at; (at = text.find("\xEF\xBF\xBC")) != std::string::npos;) text.erase(at, 3);
		if (!text.empty() && text.back() == '\r') text.pop_back();
		return text;
	}
	UID Parent(UID item) const {
		InterfacePtr<IHierarchy> hierarchy(document.GetDataBase(), item, IID_IHIERARCHY);
		return hierarchy ? hierarchy->GetParentUID() : kInvalidUID;
	}
};

}  // namespace

TEST_F(QuickFunctionsTest, TheSelectedCellsBecomeTheRangeOfTheFormula) {
	ASSERT_TRUE(NameTable(table, "Prices"));
	struct Case {
		ActionID action;
		GridArea area;
		std::string formula;
	};
	const std::vector<Case> cases{
		{kNumoUIQuickSumActionID, GridArea(3, 1, 4, 4), "SUM(\"Prices\".B4:D4)"},
		{kNumoUIQuickAverageActionID, GridArea(0, 0, 4, 1), "AVERAGE(\"Prices\".A1:A4)"},
		{kNumoUIQuickMinActionID, GridArea(0, 0, 2, 2), "MIN(\"Prices\".A1:B2)"},
		{kNumoUIQuickMaxActionID, GridArea(0, 0, 2, 2), "MAX(\"Prices\".A1:B2)"},
	};
	for (const Case& c : cases) {
		EXPECT_EQ(QuickFormula(c.action, c.area), c.formula);
		Selection().SelectNothing();
		ASSERT_TRUE(Selection().ClickInLayout(PMPoint(300, 300)));
	}
}

TEST_F(QuickFunctionsTest, ColumnsPastZAreWrittenWithTwoLetters) {
	const UIDRef wide = builder->PlaceTable(builder->StoryOf(builder->NewTextFrame("Wide")), 1, 29);
	ASSERT_TRUE(NameTable(wide, "Wide"));
	EXPECT_EQ(QuickFormula(kNumoUIQuickSumActionID, GridArea(0, 26, 1, 28), wide), "SUM(\"Wide\".AA1:AB1)");
}

// A double quote in the table's name is written twice, as the formula language reads it, so the formula reads the
// table it names.
TEST_F(QuickFunctionsTest, ATableNameWithADoubleQuoteStillNamesItsTable) {
	ASSERT_TRUE(NameTable(table, "Bob\"s. Q1"));
	EXPECT_EQ(QuickFormula(kNumoUIQuickSumActionID, GridArea(0, 0, 1, 2)), "SUM(\"Bob\"\"s. Q1\".A1:B1)");
	EXPECT_EQ(Shown(PlaceGun()->GetNthItem(0)), "3");
}

TEST_F(QuickFunctionsTest, OneCellDoesNothing) {
	ASSERT_TRUE(NameTable(table, "Prices"));
	ASSERT_TRUE(SelectCells(GridArea(1, 1, 2, 2)));
	host->ClearCommands();
	Do(kNumoUIQuickSumActionID);
	EXPECT_EQ(host->CountCommands(kCreateTextFrameCmdBoss), 0);
	EXPECT_FALSE(PlaceGun()->IsLoaded());
	EXPECT_TRUE(ui->Alerts().empty());
}

// A formula outside a table reads it by its name: on a table without one the user is told so, and nothing is made.
TEST_F(QuickFunctionsTest, ATableWithoutANameIsRefusedWithAWarning) {
	ASSERT_TRUE(SelectCells(GridArea(0, 0, 1, 4)));
	host->ClearCommands();
	Do(kNumoUIQuickSumActionID);
	EXPECT_EQ(host->CountCommands(kCreateTextFrameCmdBoss), 0);
	EXPECT_FALSE(PlaceGun()->IsLoaded());
	ASSERT_EQ(ui->Alerts().size(), 1u);
	EXPECT_EQ(ui->Alerts()[0].kind, testkit::AlertRecord::Kind::kWarning);
	EXPECT_NE(ui->Alerts()[0].shown.find("has no name"), std::string::npos);
}

// The frame stands on no page until the user clicks in the layout; then it shows the result there.
TEST_F(QuickFunctionsTest, TheFrameWaitsInThePlaceGunForTheUsersClick) {
	ASSERT_TRUE(NameTable(table, "Prices"));
	const int32 formulas = FormulaCount();
	ASSERT_TRUE(SelectCells(GridArea(0, 0, 1, 4)));
	Do(kNumoUIQuickSumActionID);
	ASSERT_TRUE(PlaceGun()->IsLoaded());
	ASSERT_EQ(PlaceGun()->CountItems(), 1);
	const UID frameItem = PlaceGun()->GetNthItem(0);
	EXPECT_EQ(Parent(frameItem), kInvalidUID);
	EXPECT_EQ(FormulaCount(), formulas + 1);

	ASSERT_TRUE(Selection().ClickInLayout(PMPoint(300, 400)));
	EXPECT_FALSE(PlaceGun()->IsLoaded());
	EXPECT_NE(Parent(frameItem), kInvalidUID);
	EXPECT_EQ(Shown(frameItem), "10");
	InterfacePtr<IGeometry> geometry(document.GetDataBase(), frameItem, IID_IGEOMETRY);
	EXPECT_EQ(geometry->GetBounds(), PMRect(0, 0, 100, 100)) << "its size as it was made";
}

// A quick function that fails on its way leaves nothing: no frame outside the layout, no formula counted.
TEST_F(QuickFunctionsTest, AFailureOnTheWayLeavesNoFrameAndNoFormula) {
	ASSERT_TRUE(NameTable(table, "Prices"));
	const int32 formulas = FormulaCount();
	const int32 stories = Stories();
	for (const ClassID& failing : {kNumoInsertFormulaCmdBoss, kLoadPlaceGunCmdBoss}) {
		ASSERT_TRUE(SelectCells(GridArea(0, 0, 1, 4)));
		host->FailNextCommand(failing);
		Do(kNumoUIQuickSumActionID);
		EXPECT_EQ(FormulaCount(), formulas) << failing.Get();
		EXPECT_EQ(Stories(), stories) << failing.Get();
		EXPECT_FALSE(PlaceGun()->IsLoaded()) << failing.Get();
		EXPECT_TRUE(ui->Alerts().empty());
	}
}
