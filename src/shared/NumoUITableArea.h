#pragma once

#include "GridArea.h"
#include "IPMUnknown.h"

// The cell area that a concrete selection boss's table target names.
class NumoUITableArea {
public:
	// The target's area as it is, unchecked; four kBadCoord without a table target (logged).
	static GridArea AreaOf(const IPMUnknown* concreteSelection);
	// Whether the area names cells: top and left not negative, bottom and right not above them. An area of no rows
	// or no columns passes.
	static bool16 IsNamedArea(const GridArea& area);
};
