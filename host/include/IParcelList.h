#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "ParcelKey.h"

class IParcel;

class IParcelList : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IPARCELLIST;
	// Counted, or nil for a key that names no parcel.
	virtual IParcel* QueryParcel(const ParcelKey& key) const = 0;
	virtual int32 GetParcelCount() const = 0;
};
