/*
 * Drives the panel's window through resizes and detail levels and reads the outcome back from the
 * window's frame. Each test starts from the panel the fixture has already shown, at 207 by 333 and
 * level 0. The last test also carries the saved panel data into a second host.
 */
#include "FormulasPanelFixture.h"
#include "IPanelDetailController.h"

// The panel's sizes and its three detail levels, the level kept with the panel from one session to the next.
class PanelViewTest : public FormulasPanelFixture {
protected:
	PMPoint Size() const {
		const PMRect bounds = ui->Window(kPanel)->GetFrame();
		return PMPoint(bounds.Width(), bounds.Height());
	}
	// Queried afresh on each call, so it still serves after the panel is closed and shown again.
	InterfacePtr<IPanelDetailController> Detail() const {
		return InterfacePtr<IPanelDetailController>(ui->Panel(kPanel), IID_IPANELDETAILCONTROLLER);
	}
};

TEST_F(PanelViewTest, AResizeTakesOnlyThePermittedSizes) {
	const struct {
		PMReal asked, got;
	} heights[] = {{0, 79},		 {50, 79},	   {79, 79},	 {79.5, 187},  {150, 187},	 {187, 187},
				   {188, 193},	 {200, 213},   {213.5, 213.5}, {250, 253}, {333, 333},	 {2030, 2033},
				   {2040, 2048}, {2047.5, 2048}, {2048, 2048}, {5000, 2048}};
	for (const auto& h : heights) {
		SCOPED_TRACE(h.asked);
		ASSERT_TRUE(ui->ResizePanel(kPanel, 500, h.asked));
		EXPECT_EQ(Size().x, 207) << "the width is fixed";
		EXPECT_EQ(Size().y, h.got);
	}
}

TEST_F(PanelViewTest, TheDetailLevelsStepThroughThreeHeights) {
	InterfacePtr<IPanelDetailController> detail = Detail();
	ASSERT_TRUE(detail);
	EXPECT_EQ(detail->GetNumDetailLevels(), 3);
	EXPECT_EQ(Size(), PMPoint(207, 333));
	std::vector<PMReal> heights;
	for (int32 i = 0; i < 3; ++i) {
		detail->RotateDetailLevel();
		heights.push_back(Size().y);
	}
	// Levels 1, 2 and then 0 again.
	EXPECT_EQ(heights, (std::vector<PMReal>{187, 79, 333}));
	detail->ShowDetailLevel(5);
	EXPECT_EQ(detail->GetDetailLevel(), 5);
	EXPECT_EQ(Size(), PMPoint(207, 333)) << "an unknown level keeps the size";
	detail->RotateDetailLevel();
	EXPECT_EQ(detail->GetDetailLevel(), 0);
}

// The level shown when the panel was put away is the one it comes back with, in this session or the next.
TEST_F(PanelViewTest, TheLevelIsRememberedWithThePanel) {
	Detail()->ShowDetailLevel(2);
	ASSERT_TRUE(ui->ClosePanel(kPanel));
	ASSERT_TRUE(ui->ShowPanel(kPanel));
	EXPECT_EQ(Detail()->GetDetailLevel(), 2);
	EXPECT_EQ(Size().y, 79);
	const auto saved = ui->SavedPanelData();
	// The selection works on this host's document, so it is released before the host quits.
	selection.reset();
	host->Quit();

	auto next = std::make_unique<testkit::TestHost>();
	ASSERT_TRUE(next->Start());
	{
		testkit::UserInterface nextUI(*next);
		nextUI.RestorePanelData(saved);
		ASSERT_TRUE(nextUI.ShowPanel(kPanel));
		InterfacePtr<IPanelDetailController> detail(nextUI.Panel(kPanel), IID_IPANELDETAILCONTROLLER);
		EXPECT_EQ(detail->GetDefaultDetailLevel(), 2);
		EXPECT_EQ(detail->GetDetailLevel(), 2);
		EXPECT_EQ(nextUI.Window(kPanel)->GetFrame().Height(), 79);
	}
	next->Quit();
	EXPECT_EQ(next->ObjectsLeft(), 0);
}
