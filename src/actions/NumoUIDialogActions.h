#pragma once

#include "ActionIDs.h"

class IActiveContext;
class IPMUnknown;

// The actions that open a dialog of the plug-in or of the host. New Name opens the Edit Name dialog; the other
// dialogs do not exist yet: choosing one tells the user so in an alert and changes nothing.
class NumoUIDialogActions {
public:
	static void Open(IActiveContext* activeContext, ActionID action, IPMUnknown* widget);
	// The Edit Name dialog for a new name, in the context of what is selected: the first row of the names tree
	// when the tree invoked it, else the selected table, else the document.
	static void NewName(IActiveContext* activeContext, IPMUnknown* widget);
};
