#pragma once

#include "IPMUnknown.h"
#include "PMString.h"
#include "TextIDs.h"

// The value of a text attribute that holds a text.
class ITextAttrString : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITEXTATTRSTRING;
	virtual const PMString& Get() const = 0;
	virtual void Set(const PMString& value) = 0;
};
