#pragma once

#include "IPMUnknown.h"
#include "NumoUIID.h"
#include "PMString.h"

// The function names that the Insert Function dialog's tree shows: the model's catalogue, or the part of it that one
// category and a search text leave, in the registry's order.
class INumoUIFilteredFunctionList : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INUMOUIFILTEREDFUNCTIONLIST;

	// Every function of the catalogue, the names as the registry gives them.
	virtual void Init() = 0;
	// The translated names of the category's functions (the empty category: all) that hold the search text, letter
	// case aside.
	virtual void UpdateList(PMString category, PMString search) = 0;
	virtual int32 GetNumListItems() const = 0;
	// Empty outside 0 to count - 1.
	virtual PMString GetNthListItem(int32 i) const = 0;
};
