#pragma once

#include "DrawingIDs.h"
#include "IPMUnknown.h"
#include "PMMatrix.h"

class IPMFont;

using UTF16TextChar = char16_t;

// Where drawing goes: a recording for tests, or a picture. Coordinates are the port's user coordinates, which the
// current transform takes to the device; while a page item is drawn they are the item's inner coordinates.
// Colours are reals from 0 to 1. The operations return nothing.
class IGraphicsPort : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IGRAPHICSPORT;

	// The graphics state (transform, colour, opacities, line width, font, clip) is saved and restored in pairs.
	virtual void gsave() = 0;
	virtual void grestore() = 0;
	virtual void concat(const PMMatrix& m) = 0;

	virtual void newpath() = 0;
	virtual void moveto(PMReal x, PMReal y) = 0;
	virtual void lineto(PMReal x, PMReal y) = 0;
	virtual void closepath() = 0;
	virtual void rectpath(PMReal x, PMReal y, PMReal w, PMReal h) = 0;
	virtual void fill() = 0;
	virtual void stroke() = 0;
	virtual void clip() = 0;
	// Fills the rectangle alone; the current path is left as it is.
	virtual void fillrect(PMReal x, PMReal y, PMReal w, PMReal h) = 0;

	virtual void setrgbcolor(PMReal r, PMReal g, PMReal b) = 0;
	// forFills true: the opacity of fills and text; false: of strokes.
	virtual void setopacity(PMReal opacity, bool16 forFills) = 0;
	virtual void setlinewidth(PMReal width) = 0;

	virtual void selectfont(IPMFont* font, PMReal size) = 0;
	// Shows count UTF-16 units with the baseline starting at (x, y), in the selected font: horizontalScale 1 keeps
	// the glyphs' widths, angle turns the text (degrees), skew slants it (degrees).
	virtual void show(PMReal x, PMReal y, int32 count, const UTF16TextChar* text, PMReal horizontalScale = 1,
					  PMReal angle = 0, PMReal skew = 0) = 0;
};
