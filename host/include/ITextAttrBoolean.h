#pragma once

#include "IPMUnknown.h"
#include "TextIDs.h"

// The value of a text attribute that is on or off.
class ITextAttrBoolean : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITEXTATTRBOOLEAN;
	virtual bool16 Get() const = 0;
	virtual void Set(bool16 value) = 0;
};
