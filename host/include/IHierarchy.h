#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "UID.h"

// Where a layout object stands: a spread holds pages, a page holds page items, a spline holds its multi-column
// text frame, which holds its text frame columns. All of one document's database.
class IHierarchy : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IHIERARCHY;
	// kInvalidUID for a spread, and for a page item made without a page.
	virtual UID GetParentUID() const = 0;
	virtual int32 GetChildCount() const = 0;
	virtual UID GetChildUID(int32 n) const = 0;
	// Counted, or nil.
	virtual IHierarchy* QueryParent() const = 0;
	virtual IHierarchy* QueryChild(int32 n) const = 0;
};
