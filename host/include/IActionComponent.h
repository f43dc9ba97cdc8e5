#pragma once

#include "ActionIDs.h"
#include "IPMUnknown.h"
#include "PMPoint.h"

class IActiveContext;
class IActionStateList;

// Where the mouse was when a menu was shown or an item chosen, in the coordinates of the screen.
using SysPoint = PMPoint;
constexpr SysPoint kInvalidMousePoint{-1, -1};

// Carries out the actions of a plug-in. The host asks it, before it shows a menu that holds its actions, to set
// their states, and calls DoAction when the user chooses one. The widget is the one that opened a context menu or
// a pop-up (a row, a button), or nil for the menu bar and the panels' menus.
class IActionComponent : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IACTIONCOMPONENT;

	virtual void UpdateActionStates(IActiveContext* activeContext, IActionStateList* listToUpdate,
									SysPoint mousePoint = kInvalidMousePoint, IPMUnknown* widget = nil) = 0;
	virtual void DoAction(IActiveContext* activeContext, ActionID actionID, SysPoint mousePoint = kInvalidMousePoint,
						  IPMUnknown* widget = nil) = 0;
};
