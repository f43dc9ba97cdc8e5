#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "PMRect.h"

// The bounds kSetBoundsCmdBoss gives the splines of its item list, in the coordinates of their page.
class IBoundsData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IBOUNDSDATA;
	virtual void Set(const PMRect& bounds) = 0;
	virtual PMRect Get() const = 0;
};
