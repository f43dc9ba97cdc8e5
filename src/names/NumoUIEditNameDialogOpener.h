#pragma once

#include "UIDRef.h"

// How the Names panel opens the Edit Name dialog: made from its layout, titled, given the name to edit
// (kInvalidUID for a new one) and the proposed context, and run until it closes.
class NumoUIEditNameDialogOpener {
public:
	// The name data as the dialog closed with it: the new or moved name, or what it was given. False, logged, when
	// the dialog could not be made or given its data: it was not opened.
	static bool Run(const char* titleKey, const UIDRef& name, const UIDRef& context, UIDRef& result);
};
