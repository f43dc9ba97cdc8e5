#pragma once

#include "ActionIDs.h"

class IActiveContext;
class IPMUnknown;

// The actions that open a dialog of the plug-in or of the host. The dialogs do not exist yet: choosing one tells the
// user so in an alert and changes nothing.
class NumoUIDialogActions {
public:
	static void Open(IActiveContext* activeContext, ActionID action, IPMUnknown* widget);
};
