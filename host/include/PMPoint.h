/*
 * Holds an x and a y coordinate; a default point is the origin.
 */
#pragma once

#include "BaseTypes.h"

struct PMPoint {
	constexpr PMPoint() = default;
	constexpr PMPoint(PMReal px, PMReal py) : x(px), y(py) {}
	PMReal x = 0;
	PMReal y = 0;
	friend constexpr bool operator==(const PMPoint&, const PMPoint&) = default;
};
