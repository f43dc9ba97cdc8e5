#pragma once

#include "ActionIDs.h"
#include "IPMUnknown.h"
#include "PMString.h"

// The actions the host knows, on the application: those of the plug-ins' resources, and those added while it runs.
// Each names the component that carries it out (a boss class with IActionComponent; the host makes one boss of each
// class the first time it needs it and keeps it while it runs). The menu manager (IMenuManager) is on the same boss.
class IActionManager : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IACTIONMANAGER;

	// How the host enables an action before its component is asked: the component decides (disabled until it says
	// otherwise), disabled while no document is open, or always enabled.
	enum Enabling : int32 { kCustomEnabling = 0, kDisableIfNoFrontDocument = 1, kAlwaysEnabled = 2 };

	virtual bool16 IsValidAction(ActionID action) const = 0;
	// The action's name as given (a string key or a text); empty for an action the host does not know.
	virtual PMString GetActionName(ActionID action) const = 0;
	virtual ClassID GetActionComponent(ActionID action) const = 0;

	// Adds an action; an action of that ID already known is replaced. helpID and flags are kept, not used.
	virtual void AddAction(const ClassID& component, ActionID action, const PMString& name, const PMString& area,
						   int32 helpID, int32 enabling, const PMIID& selectionInterface, int32 flags) = 0;
	// Removes the action when it is of that component (kInvalidClass: of any).
	virtual void RemoveAction(ActionID action, int32 reserved, const ClassID& component) = 0;
};
