#pragma once

#include "DrawingIDs.h"
#include "IPMUnknown.h"
#include "PMMatrix.h"
#include "PMString.h"
#include "WideString.h"

class IPMFont;

// A font at a size: advance widths and vertical metrics in points, read from the face.
class IFontInstance : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IFONTINSTANCE;
	virtual PMReal GetAdvanceWidth(const WideString& text) const = 0;
	virtual PMReal GetAdvanceWidth(const PMString& text) const = 0;
	// Heights above the baseline of capital letters (H) and of small letters (x).
	virtual PMReal GetCapHeight() const = 0;
	virtual PMReal GetXHeight() const = 0;
	// Above and below the baseline (both positive), and from one baseline to the next.
	virtual PMReal GetAscent() const = 0;
	virtual PMReal GetDescent() const = 0;
	virtual PMReal GetLineHeight() const = 0;
	// The size: the scale of the transform the instance was made for.
	virtual PMReal GetSize() const = 0;
	virtual IPMFont* QueryFont() const = 0;
};
