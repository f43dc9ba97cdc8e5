#pragma once

#include "CWidgetObserver.h"
#include "HostAPI.h"

// Base of dialog observers: it hears the OK and Cancel buttons and ends the dialog as IDialogController says.
// A subclass that overrides AutoAttach, AutoDetach or Update calls the base's first.
class HOST_API CDialogObserver : public CWidgetObserver {
public:
	explicit CDialogObserver(IPMUnknown* boss, const PMIID& attachIID = IID_IOBSERVER) : CWidgetObserver(boss, attachIID) {}
	~CDialogObserver() override;

	void AutoAttach() override;
	void AutoDetach() override;
	void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;

protected:
	// OK: validate, then apply and close, or focus the refused field. Cancel: close.
	void HandleOK();
	// Closes the dialog, cancelled, or (cancelled false) as ended with OK once its fields were applied.
	void CloseDialog(bool16 cancelled = kTrue);
};
