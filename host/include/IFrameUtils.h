#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "UID.h"

// The frame utility (a utility of the utility boss).
class IFrameUtils : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IFRAMEUTILS;
	// The multi-column text frame of any interface of a spline, of the frame itself or of one of its columns;
	// kInvalidUID for anything else. The flags are not read.
	virtual UID GetTextFrameUID(const IPMUnknown* item, int32 flags = 0) const = 0;
};
