#pragma once

#include "IPMUnknown.h"
#include "TableOptionsDialogIDs.h"

class IDialog;

// On the service provider of one of the host's dialogs: makes that dialog.
class IDialogCreator : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IDIALOGCREATOR;
	// A new dialog (counted), not yet open; nil when it cannot be made.
	virtual IDialog* CreateDialog() = 0;
};
