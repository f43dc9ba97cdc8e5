#pragma once

#include "GridAddress.h"
#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "PMRect.h"

// Sizes of a table's columns and rows and the rectangles of its cells (on the table model's boss). A table is as
// wide as the text frame column it starts in, its columns of equal width; a row is as high as its highest cell's
// text, its lines as high as the text font makes them, with the cell insets.
class ITableGeometry : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITABLEGEOMETRY;
	virtual PMReal GetColumnWidth(int32 col) const = 0;
	virtual PMReal GetTotalWidth() const = 0;
	virtual PMReal GetRowHeight(int32 row) const = 0;
	// The cell that covers the address, over all the columns and rows it spans, in the frame coordinates of the
	// part that holds its anchor's row (ITableLayout); an empty rectangle outside the table.
	virtual PMRect GetCellBounds(const GridAddress& address) const = 0;
};
