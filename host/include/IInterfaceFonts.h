#pragma once

#include "DrawingIDs.h"
#include "IPMUnknown.h"
#include "PMString.h"

// A font the host's own widgets are drawn in: the face's family and its size in points.
struct InterfaceFontInfo {
	PMString family;
	PMReal size = 0;
};

using InterfaceFontID = int32;
constexpr InterfaceFontID kDialogWindowFontID = 0x101;
constexpr InterfaceFontID kHeaderTextFontID = 0x102;

// The session's interface fonts (on the session boss).
class IInterfaceFonts : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IINTERFACEFONTS;
	// Not counted; nil for an ID the host has no font for.
	virtual const InterfaceFontInfo* GetInterfaceFontInfo(InterfaceFontID id) const = 0;
};
