#pragma once

#include "IPMUnknown.h"
#include "TextIDs.h"
#include "UID.h"

// The value of a text attribute that names an object, such as a style, by its UID in the document.
class ITextAttrUID : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITEXTATTRUID;
	virtual UID Get() const = 0;
	virtual void Set(UID value) = 0;
};
