/*
 * Holds one start and end pair, written and read either as two numbers or as one RangeData.
 */
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "RangeData.h"

class IRangeData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IRANGEDATA;
	virtual void Set(int32 start, int32 end) = 0;
	virtual void Set(const RangeData& range) = 0;
	virtual RangeData Get() const = 0;
	virtual int32 GetStart() const = 0;
	virtual int32 GetEnd() const = 0;
};
