/*
 * Gives a spread's pages by position, as UIDs rather than counted interface pointers.
 */
#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "UID.h"

class ISpread : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ISPREAD;
	virtual int32 GetNumPages() const = 0;
	virtual UID GetNthPageUID(int32 n) const = 0;
};
