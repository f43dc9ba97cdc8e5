#pragma once

#include "IPMUnknown.h"
#include "WidgetIDs.h"

class IPanelControlData;

// A utility: the palette panels of the application.
class IPalettePanelUtils : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IPALETTEPANELUTILS;

	// A new reference to the panel's IPanelControlData, or nil when no such panel has been made (a panel is made
	// the first time it is shown and kept, hidden or shown, until the host quits).
	virtual IPanelControlData* QueryPanelByWidgetID(const WidgetID& panel) const = 0;
	virtual bool16 IsPanelShown(const WidgetID& panel) const = 0;
	// Shows the panel, making it first when needed; false for a panel no plug-in declares.
	virtual bool16 ShowPanel(const WidgetID& panel) = 0;
	virtual bool16 HidePanel(const WidgetID& panel) = 0;
};
