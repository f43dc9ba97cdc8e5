#pragma once

#include "ActionIDs.h"
#include "IPMUnknown.h"
#include "PMPoint.h"
#include "PMString.h"

// The menus, on the action manager's boss: the menu bar ("Main"), the panels' menus and the context and pop-up
// menus, each named by its path. An item shows its action's name; the items of a menu stand in the order of their
// positions, separators among them. A menu that a plug-in declares dynamic is rebuilt by its IDynamicMenu each time
// before it is shown.
class IMenuManager : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IMENUMANAGER;

	// Adds the action to the menu of the path at the position; a path ending in ":-" adds a separator to the menu
	// before it. The same action twice in one menu is added once. reserved1 and reserved2 are kept, not used.
	virtual void AddMenuItem(ActionID action, const PMString& menuPath, PMReal position, int32 reserved1,
							 int32 reserved2) = 0;
	// Removes the action's item (or the separator of that path and action) from the menu; nothing when none is.
	virtual void RemoveMenuItem(const PMString& menuPath, ActionID action) = 0;
	virtual bool16 HasMenuItem(const PMString& menuPath, ActionID action) const = 0;

	// Pops up the menu of the name at the point for the invoking object (a widget, which the chosen action gets
	// as its widget). The pop-up stays in front of the user until they choose an item or do something else.
	// false when no menu has the name.
	virtual bool16 PopUpMenu(const PMString& menuName, const PMPoint& where, const PMPoint& reference, int32 flags,
							 IPMUnknown* invokingObject) = 0;
};
