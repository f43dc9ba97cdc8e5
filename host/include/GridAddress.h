#pragma once

#include "BaseTypes.h"

// A coordinate that names no row or column.
constexpr int32 kBadCoord = -1;

// A cell of a table: row and column, both counted from 0.
struct GridAddress {
	constexpr GridAddress() = default;
	constexpr GridAddress(int32 r, int32 c) : row(r), col(c) {}

	int32 row = kBadCoord;
	int32 col = kBadCoord;

	friend constexpr bool operator==(const GridAddress&, const GridAddress&) = default;
};

// How many rows and columns a cell covers.
struct GridSpan {
	constexpr GridSpan() = default;
	constexpr GridSpan(int32 rows, int32 cols) : rowSpan(rows), colSpan(cols) {}

	int32 rowSpan = 0;
	int32 colSpan = 0;

	friend constexpr bool operator==(const GridSpan&, const GridSpan&) = default;
};
