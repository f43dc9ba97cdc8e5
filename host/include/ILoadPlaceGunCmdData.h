#pragma once

#include "IPMUnknown.h"
#include "PlaceGunIDs.h"

// What kLoadPlaceGunCmdBoss does with what the place gun holds already: replaced by the command's items (true),
// or kept before them (false).
class ILoadPlaceGunCmdData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ILOADPLACEGUNCMDDATA;
	virtual void Set(bool16 replaceLoaded) = 0;
	virtual bool16 Get() const = 0;
};
