#pragma once

#include "CPMUnknown.h"
#include "HostAPI.h"
#include "IPanelCreator.h"

// Base of panel creators: the panel is the layout GetPanelViewRsrcID names among the resources of the plug-in that
// declares the creator's class; its services are those of the boss's service provider. A creator gives its
// resource with GetPanelRsrcID.
class HOST_API CPanelCreator : public CPMUnknown<IPanelCreator> {
public:
	explicit CPanelCreator(IPMUnknown* boss) : CPMUnknown<IPanelCreator>(boss) {}
	~CPanelCreator() override;

	IControlView* CreatePanel(IPMUnknown* holder) override;
	void GetServiceIDs(K2Vector<ServiceID>& serviceIDs) override;
	bool16 AutoShowPanel() const override { return kFalse; }
	RsrcID GetPanelViewRsrcID() const override { return GetPanelRsrcID(); }
};
