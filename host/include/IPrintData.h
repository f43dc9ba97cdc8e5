#pragma once

#include "DrawingIDs.h"
#include "IPMUnknown.h"

// What the host keeps of printing a document (on the document): which of its pages print.
class IPrintData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IPRINTDATA;

	// From first to last, counted from 1; 0 and 0 print every page.
	virtual void SetPageRange(int32 first, int32 last) = 0;
	virtual int32 GetFirstPage() const = 0;
	virtual int32 GetLastPage() const = 0;
};
