#pragma once

#include "DialogIDs.h"
#include "IDialog.h"
#include "IPMUnknown.h"
#include "RsrcSpec.h"

// On the application: makes dialogs from the plug-ins' layout resources.
class IDialogMgr : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IDIALOGMGR;

	// A new dialog (counted), not yet open; nil when the resource is missing.
	virtual IDialog* CreateNewDialog(const RsrcSpec& spec, IDialog::DialogType type = IDialog::kMovableModal,
									 bool16 movable = kTrue, bool16 hasCloseBox = kTrue) = 0;
	virtual int32 CountOpenDialogs() const = 0;
	// The open dialog in front (not counted), or nil.
	virtual IDialog* GetFrontDialog() const = 0;
};
