#pragma once

#include "IPMUnknown.h"
#include "WidgetIDs.h"

// A utility: whether the user is in the middle of a drag, the mouse button held, as while cells are dragged over in
// the layout. Each selection made during the drag is followed by another; the one made when the button goes up is
// the last.
class IMouseTrackingUtils : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IMOUSETRACKINGUTILS;
	virtual bool16 IsTracking() const = 0;
};
