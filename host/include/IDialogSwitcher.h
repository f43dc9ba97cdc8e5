#pragma once

#include "IPMUnknown.h"
#include "TableOptionsDialogIDs.h"

// On the panel of a selectable dialog of the host: which of its panels it shows. It is told the service of its
// panels, prepares them, and then shows one of them alone.
class IDialogSwitcher : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IDIALOGSWITCHER;
	// The three IDs are the host's own and are kept as given.
	virtual void SetDialogServiceID(const ServiceID& panels, const PMIID& first, const PMIID& second,
									const PMIID& third) = 0;
	virtual void PrepareDialogs() = 0;
	// Shows the panel alone; nothing when the dialog has no such panel, or before its panels were prepared.
	virtual void SwitchDialogPanelByID(const WidgetID& panel) = 0;
	virtual WidgetID GetCurrentPanel() const = 0;
};
