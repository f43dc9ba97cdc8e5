#pragma once

#include "IPMUnknown.h"
#include "PMPoint.h"
#include "PMString.h"
#include "WidgetIDs.h"

// The tool tip of a widget, asked afresh each time the mouse rests on it. An empty text shows no tip.
class ITip : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITIP;

	// Where the host puts the tip's window; a tip may change the advice it is given.
	enum TipWindowPlacementAdvice : int32 { kPlaceBelowMouse = 0, kPlaceAboveMouse = 1, kPlaceNearWidget = 2 };

	virtual PMString GetTipText(const PMPoint& mouseLocation, TipWindowPlacementAdvice* advice) = 0;
};
