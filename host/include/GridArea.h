#pragma once

#include "GridAddress.h"

// Rows and columns of a table: top row, left column, bottom row and right column, bottom and right exclusive.
// The default area, four kBadCoord, names no cells.
struct GridArea {
	constexpr GridArea() = default;
	constexpr GridArea(int32 t, int32 l, int32 b, int32 r) : topRow(t), leftCol(l), bottomRow(b), rightCol(r) {}

	int32 topRow = kBadCoord;
	int32 leftCol = kBadCoord;
	int32 bottomRow = kBadCoord;
	int32 rightCol = kBadCoord;

	constexpr int32 RowCount() const { return bottomRow - topRow; }
	constexpr int32 ColCount() const { return rightCol - leftCol; }
	constexpr bool16 IsEmpty() const { return RowCount() <= 0 || ColCount() <= 0; }
	constexpr bool16 Contains(const GridAddress& a) const {
		return a.row >= topRow && a.row < bottomRow && a.col >= leftCol && a.col < rightCol;
	}
	constexpr GridAddress TopLeft() const { return GridAddress(topRow, leftCol); }

	friend constexpr bool operator==(const GridArea&, const GridArea&) = default;
};

// Rows or columns of a table: the first and how many.
struct RowRange {
	constexpr RowRange() = default;
	constexpr RowRange(int32 s, int32 c) : start(s), count(c) {}
	int32 start = 0;
	int32 count = 0;
	friend constexpr bool operator==(const RowRange&, const RowRange&) = default;
};
using ColRange = RowRange;
