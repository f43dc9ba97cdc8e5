#pragma once

#include "DrawingIDs.h"
#include "IPMUnknown.h"
#include "PMRect.h"

// Where a window's widgets are drawn: the boss carries the IGraphicsPort that draws there, whose device coordinates
// are the window's.
class IViewPort : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IVIEWPORT;
	// The part of the window the port shows, in window coordinates.
	virtual PMRect GetBounds() const = 0;
};

// The part of a window to draw again, in window coordinates; nil: all of it.
using SysRgn = const PMRect*;
