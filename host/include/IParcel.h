#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "ParcelKey.h"

class ITextFrameColumn;

class IParcel : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IPARCEL;
	virtual ParcelKey GetParcelKey() const = 0;
	// The text frame column the parcel is composed in, counted; nil when it is in none.
	virtual ITextFrameColumn* QueryFrame() const = 0;
};
