#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "UIDRef.h"

// Which page a page item stands on (a utility of the utility boss).
class IPageLookupUtils : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IPAGELOOKUPUTILS;
	// The number of the page that holds the item (a spline, its text frame or one of its columns), counted from 1
	// over the document's pages; 0 for an item that stands on no page.
	virtual int32 GetPageNumber(const UIDRef& item) const = 0;
};
