#pragma once

#include "DialogIDs.h"
#include "IPMUnknown.h"

class IControlView;

// A dialog made from a layout resource. Its panel is the dialog boss itself, which carries the dialog's data, its
// controller and its observers.
class IDialog : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IDIALOG;

	enum DialogType : int32 { kModeless = 0, kMovableModal = 1 };
	enum Outcome : int32 { kStillOpen = 0, kOK = 1, kCancelled = 2, kClosed = 3 };

	// Fills the fields (InitializeDialogFields), attaches the observers and shows the dialog.
	virtual void Open(IPMUnknown* selectableDialog = nil) = 0;
	// Runs the dialog until it closes. In the headless host the user's part comes from the queue of answers the
	// test kit or a session script gives; without one the dialog is cancelled.
	virtual void WaitForDialog(bool16 pumpEvents = kFalse) = 0;
	// Closes the dialog as the outcome says, without validating or applying anything.
	virtual void Close(Outcome outcome = kClosed) = 0;
	virtual bool16 IsOpen() const = 0;
	virtual Outcome GetOutcome() const = 0;
	// The dialog's panel, not counted.
	virtual IControlView* GetDialogPanel() const = 0;
};
