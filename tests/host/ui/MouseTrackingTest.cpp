#include "IMouseTrackingUtils.h"
#include "UIFixture.h"
#include "UtilsBoss.h"
#include "events/MouseTracking.h"

// The mouse-tracking utility tells whether the user is in the middle of a drag.
TEST_F(UIFixture, TheMouseIsTrackedOnlyWhileADragLasts) {
	InterfacePtr<IMouseTrackingUtils> tracking(static_cast<IMouseTrackingUtils*>(UtilsBoss::QueryUtils(IID_IMOUSETRACKINGUTILS)));
	ASSERT_TRUE(tracking);
	EXPECT_FALSE(tracking->IsTracking());
	{
		host::ui::MouseTrackingScope drag;
		EXPECT_TRUE(tracking->IsTracking());
		{
			host::ui::MouseTrackingScope nested;
			EXPECT_TRUE(tracking->IsTracking());
		}
		EXPECT_TRUE(tracking->IsTracking()) << "the outer drag still holds the button";
	}
	EXPECT_FALSE(tracking->IsTracking());
}
