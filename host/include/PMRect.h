/*
 * Stores four edges and derives size, corners and centre from them on each call. Nothing puts the
 * edges in order: a right edge below the left gives a negative width, and PointIn then finds no
 * point inside.
 */
#pragma once

#include "BaseTypes.h"
#include "PMPoint.h"

// A rectangle by its edges: left and top inclusive, right and bottom exclusive.
struct PMRect {
	constexpr PMRect() = default;
	constexpr PMRect(PMReal l, PMReal t, PMReal r, PMReal b) : left(l), top(t), right(r), bottom(b) {}
	constexpr PMRect(const PMPoint& leftTop, const PMPoint& rightBottom)
		: left(leftTop.x), top(leftTop.y), right(rightBottom.x), bottom(rightBottom.y) {}

	constexpr PMReal Left() const { return left; }
	constexpr PMReal Top() const { return top; }
	constexpr PMReal Right() const { return right; }
	constexpr PMReal Bottom() const { return bottom; }
	constexpr PMReal Width() const { return right - left; }
	constexpr PMReal Height() const { return bottom - top; }
	constexpr PMPoint LeftTop() const { return PMPoint(left, top); }
	constexpr PMPoint RightBottom() const { return PMPoint(right, bottom); }
	constexpr PMPoint GetCenter() const { return PMPoint((left + right) / 2, (top + bottom) / 2); }
	constexpr PMPoint Dimensions() const { return PMPoint(Width(), Height()); }

	// With left 0 and right 10, x = 0 is inside and x = 10 is not, so rectangles side by side
	// share no point.
	constexpr bool PointIn(const PMPoint& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
	constexpr void MoveRel(PMReal dx, PMReal dy) {
		left += dx;
		right += dx;
		top += dy;
		bottom += dy;
	}
	// Shifts all edges by one difference, which keeps the size: left 10 and right 30 moved to 15
	// become 15 and 35.
	constexpr void MoveTo(const PMPoint& leftTop) { MoveRel(leftTop.x - left, leftTop.y - top); }
	constexpr void SetWidth(PMReal w) { right = left + w; }
	constexpr void SetHeight(PMReal h) { bottom = top + h; }

	PMReal left = 0;
	PMReal top = 0;
	PMReal right = 0;
	PMReal bottom = 0;
	friend constexpr bool operator==(const PMRect&, const PMRect&) = default;
};
