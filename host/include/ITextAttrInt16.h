#pragma once

#include "IPMUnknown.h"
#include "TextIDs.h"

// The value of a text attribute that holds a 16-bit number.
class ITextAttrInt16 : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITEXTATTRINT16;
	virtual int16 Get() const = 0;
	virtual void Set(int16 value) = 0;
};
