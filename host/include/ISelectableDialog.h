#pragma once

#include "DialogIDs.h"
#include "IPMUnknown.h"
#include "PMString.h"

class IControlView;

// A dialog that shows one of its panels at a time: those of its own layout (in kSelectableDialogPanelsWidgetID),
// then one for each panel creator of its panel service, made when it first opens. The list
// kSelectableDialogPanelListWidgetID names them. Each panel's controller is asked to initialise when the dialog
// opens, and to validate and apply on OK, after the dialog's own; a validation that refuses shows its panel. A
// cancelled dialog applies nothing.
class ISelectableDialog : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ISELECTABLEDIALOG;

	virtual int32 CountPanels() const = 0;
	// Not counted; nil for an index past the panels.
	virtual IControlView* GetNthPanel(int32 n) const = 0;
	// As the list shows it.
	virtual PMString GetNthPanelName(int32 n) const = 0;
	// -1 when none has the name.
	virtual int32 FindPanel(const PMString& name) const = 0;
	// Shows the panel alone.
	virtual void SelectPanel(int32 n) = 0;
	virtual int32 GetSelectedPanel() const = 0;
};
