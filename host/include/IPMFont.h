#pragma once

#include "DrawingIDs.h"
#include "IPMUnknown.h"
#include "PMString.h"

// A font face the font manager found.
class IPMFont : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IPMFONT;
	// The face's own family name ("DejaVu Sans"), which differs from the name asked for when it stands in for it.
	virtual PMString GetFamilyName() const = 0;
	virtual PMString GetRequestedName() const = 0;
	virtual bool16 IsSubstitute() const = 0;
};
