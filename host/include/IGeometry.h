#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "PMMatrix.h"
#include "PMRect.h"

// Where a page, a page item or a text frame column stands. Each has inner coordinates of its own (points, y
// growing downwards); its transform takes them to the pasteboard, where the pages lie one below the other. A spline
// and the text frame inside it share the spline's inner coordinates; so do its columns.
class IGeometry : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IGEOMETRY;
	// The bounds in inner coordinates.
	virtual PMRect GetBounds() const = 0;
	virtual PMMatrix GetInnerToPasteboardMatrix() const = 0;
};
