#pragma once

#include "IPMUnknown.h"
#include "K2Vector.h"
#include "WidgetIDs.h"

// The widths of a column header's columns, one per cell, in column order. The header shows cell i from the sum of
// the widths before it to that sum plus width i, as tall as the header; the rows of a tree under it lay out their
// cells by the same widths.
class IColumnWidthList : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ICOLUMNWIDTHLIST;

	virtual void GetWidths(K2Vector<int32>& widths) const = 0;
	// Replaces the widths and lays the cells out again; with notify the header's subject broadcasts
	// kColumnWidthsChangedMessage on IID_ICOLUMNWIDTHLIST, also when no width changed.
	virtual void SetWidths(const K2Vector<int32>& widths, bool16 invalidate = kTrue, bool16 notify = kFalse) = 0;
};
