#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "UIDRef.h"

// The page items of a layout selection (on the layout selection boss).
class ILayoutTarget : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ILAYOUTTARGET;
	enum StandoffSelector : int32 { kDontStripStandoffs = 0, kStripStandoffs = 1 };
	enum LockedItemSelector : int32 { kStripIfParentLocked = 0, kDontStripIfParentLocked = 1 };

	// The selected items in the order they were selected. This host has neither standoffs nor locked parents, so
	// both selectors give the same list.
	virtual UIDList GetUIDList(StandoffSelector standoffs = kStripStandoffs,
							   LockedItemSelector locked = kDontStripIfParentLocked) const = 0;
};
