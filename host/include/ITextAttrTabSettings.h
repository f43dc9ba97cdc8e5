#pragma once

#include "IPMUnknown.h"
#include "TabStop.h"
#include "TextIDs.h"

// The value of the tab-stops attribute (kTextAttrTabsBoss): the tab stops of the paragraphs it is applied to.
class ITextAttrTabSettings : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITEXTATTRTABSETTINGS;
	virtual const TabStopTable& GetTabStopTable() const = 0;
	virtual void SetTabStopTable(const TabStopTable& tabs) = 0;
};
