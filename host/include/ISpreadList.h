#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "UID.h"

// The spreads of a document, in order (on the document). A new document has one spread with one page.
class ISpreadList : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ISPREADLIST;
	virtual int32 GetSpreadCount() const = 0;
	virtual UID GetNthSpreadUID(int32 n) const = 0;
	// The page's number in the document, counted from 0 over all spreads; -1 for no page of the document.
	virtual int32 GetPageIndex(UID page) const = 0;
};
