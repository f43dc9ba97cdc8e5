/*
 * Gives access to one int32; GetInt calls the virtual Get, so implementing Get serves both.
 */
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IIntData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IINTDATA;
	virtual void Set(int32 value) = 0;
	virtual int32 Get() const = 0;
	virtual int32 GetInt() const { return Get(); }
};
