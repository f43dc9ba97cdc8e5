#pragma once

#include "DialogIDs.h"
#include "IPMUnknown.h"

class IActiveContext;

// The fields of a dialog. The host initialises them when the dialog opens; OK asks for validation and, when that
// answers kInvalidWidgetID, applies them and closes the dialog; a refusal names the widget that gets the key focus,
// and the dialog stays open. Cancel and every other close run neither.
class IDialogController : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IDIALOGCONTROLLER;

	virtual void InitializeDialogFields(IActiveContext* context) = 0;
	virtual WidgetID ValidateDialogFields(IActiveContext* context) = 0;
	virtual void ApplyDialogFields(IActiveContext* context, const WidgetID& widgetID) = 0;
	// Applies the fields as OK does once they are valid, without validating them and without closing the dialog.
	virtual void ApplyDialog(const WidgetID& widgetID) = 0;
};
