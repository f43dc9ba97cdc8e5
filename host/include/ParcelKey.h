#pragma once

#include "BaseTypes.h"

// Names a parcel of a text parcel list; the default key names none.
class ParcelKey {
public:
	constexpr ParcelKey() = default;
	constexpr explicit ParcelKey(int32 key) : fKey(key) {}
	constexpr bool16 IsValid() const { return fKey > 0; }
	constexpr int32 Get() const { return fKey; }
	friend constexpr bool operator==(const ParcelKey&, const ParcelKey&) = default;

private:
	int32 fKey = 0;
};
