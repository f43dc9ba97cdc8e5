#pragma once

#include "DrawingIDs.h"
#include "IPMUnknown.h"
#include "PMMatrix.h"
#include "PMString.h"

class IFontInstance;
class IPMFont;

// The session's font manager (on the session boss): fonts found by name among the installed faces.
class IFontMgr : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IFONTMGR;

	// Font technologies a query accepts.
	static constexpr int32 kAnyTechnology = 0;
	static constexpr int32 kOutlineTechnology = 2;  // TrueType and OpenType faces
	// Options: when no face has the name, answer an installed face in its place (DejaVu Sans, else the face the
	// system names for sans-serif) instead of nil.
	static constexpr int32 kSubstituteWhenMissing = 0x40000000;

	// A font by its family name, counted; nil when none is found. minimumCoverage is the share of the printable
	// ASCII characters a face must have glyphs for (0 to 1); faceIndex picks a face of a file holding several.
	virtual IPMFont* QueryFont(const PMString& familyName, int32 technology = kOutlineTechnology,
							   int32 options = kSubstituteWhenMissing, PMReal minimumCoverage = 0.7,
							   int32 faceIndex = 0) const = 0;
	// The font at the size the transform scales it to (its vertical scale), counted. hinting 0: none.
	virtual IFontInstance* QueryFontInstance(IPMFont* font, const PMMatrix& transform, int32 hinting = 0) const = 0;
};
