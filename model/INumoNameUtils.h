#pragma once

#include "IPMUnknown.h"
#include "NumoModelIDs.h"
#include "PMString.h"

// The model's naming rules, a utility on the host's utility boss.
class INumoNameUtils : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INUMONAMEUTILS;
	// A name a table can take: any text that is not empty, not all blanks and holds no control character; formulas
	// quote such names.
	virtual bool16 IsValidName(const PMString& name) const = 0;
	// A name a named value can take so that formulas can use it: letters, digits and "_", not a number, not a cell
	// reference, not TRUE, FALSE or a function's name.
	virtual bool16 IsValidValueName(const PMString& name) const = 0;
};
