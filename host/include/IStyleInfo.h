#pragma once

#include "IPMUnknown.h"
#include "PMString.h"
#include "TextIDs.h"

// The name of a style. Its attributes are its ITextAttributes.
class IStyleInfo : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ISTYLEINFO;
	virtual PMString GetName() const = 0;
	virtual void SetName(const PMString& name) = 0;
};
