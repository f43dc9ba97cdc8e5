#pragma once

#include "IPMUnknown.h"
#include "WidgetIDs.h"

// A WidgetID that a widget carries for others: the field a pop-up button's menu works on, say.
class IWidgetIDData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IWIDGETIDDATA;
	virtual void Set(const WidgetID& widget) = 0;
	virtual WidgetID Get() const = 0;
};
