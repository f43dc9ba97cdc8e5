#pragma once

#include "IPMUnknown.h"
#include "PlaceGunIDs.h"
#include "UIDRef.h"

// A document's place gun, on the document: the page items the user carries until they place them on a page with a
// click in the layout, or drop them with Escape. Items in it have no parent: they stand on no page.
class IPlaceGun : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IPLACEGUN;
	virtual bool16 IsLoaded() const = 0;
	virtual int32 CountItems() const = 0;
	virtual UID GetNthItem(int32 n) const = 0;
};
