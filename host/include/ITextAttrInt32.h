#pragma once

#include "IPMUnknown.h"
#include "TextIDs.h"

// The value of a text attribute that holds a 32-bit number, such as a character code.
class ITextAttrInt32 : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITEXTATTRINT32;
	virtual int32 Get() const = 0;
	virtual void Set(int32 value) = 0;
};
