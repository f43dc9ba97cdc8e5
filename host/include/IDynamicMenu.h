#pragma once

#include "ActionIDs.h"
#include "IPMUnknown.h"

// A menu whose items a plug-in makes afresh each time before the host shows it, with the action manager and the
// menu manager.
class IDynamicMenu : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IDYNAMICMENU;
	virtual void RebuildMenu(ActionID dynamicActionID, IPMUnknown* widget) = 0;
};
