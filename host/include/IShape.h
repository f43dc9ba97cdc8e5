#pragma once

#include "DrawingIDs.h"
#include "IPMUnknown.h"
#include "PMRect.h"

class GraphicsData;

// The drawing of a page item (on a spline).
class IShape : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ISHAPE;
	// Draws the item into the port of gd, whose transform must take the item's inner coordinates to the device:
	// its frame and content, then the page-item draw event for the draw-event handlers. flags go with the event.
	virtual void Draw(GraphicsData* gd, int32 flags) = 0;
	// What drawing the item paints, in its inner coordinates (its bounds; handlers may paint beyond them).
	virtual PMRect GetPaintedBBox() const = 0;
};
