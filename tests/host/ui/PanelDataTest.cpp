/*
 * Checks that a panel's detail level outlives the panel: a changed level goes into the saved panel
 * data and is read back when the panel is made again, even by another host. The tests change the
 * level through the panel's own controller and look at or replace the saved data through the user
 * object. Detail() and Height() start from the panel's window, so the panel must be shown before
 * either is called.
 */
#include "IPanelDetailController.h"
#include "InterfacePtr.h"
#include "UIFixture.h"

using namespace uifakes;

namespace {

class PanelDataTest : public UIFixture {
protected:
	// Borrowed, so it must be fetched again once the panel has been closed and remade.
	IPanelDetailController* Detail() {
		InterfacePtr<IPanelDetailController> detail(user->Window(kFakePanelWidgetID), IID_IPANELDETAILCONTROLLER);
		return detail.get();  // the panel's boss keeps it
	}
	PMReal Height() { return user->Window(kFakePanelWidgetID)->GetFrame().Height(); }
};

}  // namespace

TEST_F(PanelDataTest, TheDetailLevelIsKeptWithTheSessionAndShownWhenThePanelIsMadeAgain) {
	ASSERT_TRUE(user->ShowPanel(kFakePanelWidgetID));
	EXPECT_TRUE(user->SavedPanelData().empty()) << "nothing changed, nothing written";
	Detail()->RotateDetailLevel();
	Detail()->RotateDetailLevel();
	EXPECT_EQ(Height(), 100);
	ASSERT_TRUE(user->ClosePanel(kFakePanelWidgetID));
	// Closing removes the window, so the level checked below can only come from the saved data.
	EXPECT_EQ(user->Window(kFakePanelWidgetID), nullptr);

	ASSERT_TRUE(user->ShowPanel(kFakePanelWidgetID));
	EXPECT_EQ(Detail()->GetDefaultDetailLevel(), 2);
	EXPECT_EQ(Detail()->GetDetailLevel(), 2) << "the host shows the level read back";
	EXPECT_EQ(Height(), 100);
}

TEST_F(PanelDataTest, OnlyDataMarkedDirtyIsWrittenAgain) {
	ASSERT_TRUE(user->ShowPanel(kFakePanelWidgetID));
	Detail()->ShowDetailLevel(1);
	ASSERT_TRUE(user->HidePanel(kFakePanelWidgetID));
	const auto saved = user->SavedPanelData();
	ASSERT_EQ(saved.size(), 1u);
	ASSERT_TRUE(user->ShowPanel(kFakePanelWidgetID));
	Detail()->ShowDetailLevel(1);
	EXPECT_EQ(State().detailDirtied, 1) << "the level it has already changes nothing";
	// A write without PreDirty would store the level 1 again; the store must still hold what the hide wrote.
	user->RestorePanelData({});
	ASSERT_TRUE(user->HidePanel(kFakePanelWidgetID));
	EXPECT_TRUE(user->SavedPanelData().empty());
}

TEST_F(PanelDataTest, SavedDataCarriesOverToANewSession) {
	ASSERT_TRUE(user->ShowPanel(kFakePanelWidgetID));
	Detail()->ShowDetailLevel(1);
	// Taken while the panel is still shown: the changed level is in the saved data without a hide
	// or close before it.
	const auto saved = user->SavedPanelData();
	host->Quit();
	EXPECT_EQ(host->ObjectsLeft(), 0);

	testkit::TestHost next(Options());
	ASSERT_TRUE(next.Start());
	testkit::UserInterface nextUser(next);
	nextUser.RestorePanelData(saved);
	ASSERT_TRUE(nextUser.ShowPanel(kFakePanelWidgetID));
	{
		// The inner block releases the controller before Quit(); a reference still held would keep
		// an object alive and spoil the count of 0.
		InterfacePtr<IPanelDetailController> detail(nextUser.Window(kFakePanelWidgetID), IID_IPANELDETAILCONTROLLER);
		EXPECT_EQ(detail->GetDetailLevel(), 1);
	}
	next.Quit();
	EXPECT_EQ(next.ObjectsLeft(), 0);
}
