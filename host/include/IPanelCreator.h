#pragma once

#include "DialogIDs.h"
#include "IPMUnknown.h"
#include "K2Vector.h"

class IControlView;

// A panel that a plug-in adds to a selectable dialog of the host, made from a 'VIEW' resource of the plug-in. Its
// boss is a service provider of the dialog's panel service (kParaStyleOptionsPanelService, kPrintPanelService):
// the resource definitions give it the host's provider of that service (kParaStyleOptionsPanelProviderImpl,
// kPrintPanelProviderImpl). The panel's boss carries its controller (IDialogController) and its observers.
class IPanelCreator : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IPANELCREATOR;

	// Makes the panel among the holder's widgets (a group of the dialog); the panel, counted, or nil.
	virtual IControlView* CreatePanel(IPMUnknown* holder) = 0;
	// The panel services the creator serves.
	virtual void GetServiceIDs(K2Vector<ServiceID>& serviceIDs) = 0;
	virtual RsrcID GetPanelRsrcID() const = 0;
	// Whether the dialog opens showing this panel.
	virtual bool16 AutoShowPanel() const = 0;
	// The layout the panel is made from; the panel's resource unless the creator says another.
	virtual RsrcID GetPanelViewRsrcID() const = 0;
};
