#pragma once

#include "IDialog.h"
#include "InterfacePtr.h"
#include "TypedID.h"

// How the plug-in makes one of its own dialogs: from its 'VIEW' resource in the current locale, as a modal dialog,
// not yet open. Its opener puts the dialog's input on the dialog's panel before it opens it.
class NumoUIDialogs {
public:
	// Nil, logged, when the application, its dialog manager or the dialog is missing. A dialog whose layout this
	// build lacks tells the user so in an alert as well: its menu item must not seem to do nothing.
	static InterfacePtr<IDialog> Create(RsrcID dialog);
};
