/*
 * Sets and reads one flag through an interface on a boss.
 */
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IBoolData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IBOOLDATA;
	virtual void Set(bool16 value) = 0;
	virtual bool16 Get() const = 0;
	/* Forwards to Get, so an implementation need only supply Set and Get. */
	virtual bool16 GetBool() const { return Get(); }
};
