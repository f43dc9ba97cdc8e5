#include "CEventHandler.h"
#include "ITriStateControlData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"

// Makes an icon button keep an on/off state: each release of the mouse button on it turns it on, or off when it is
// on; a mixed one comes on.
class NumoUIIconButtonEventHandler : public CEventHandler {
public:
	explicit NumoUIIconButtonEventHandler(IPMUnknown* boss) : CEventHandler(boss) {}
	~NumoUIIconButtonEventHandler() override = default;

	bool16 LButtonUp(IEvent*) override {
		InterfacePtr<ITriStateControlData> triStateControlData(this, IID_ITRISTATECONTROLDATA);
		if (!NUMO_CHECK(triStateControlData)) return kTrue;
		if (triStateControlData->IsSelected())
			triStateControlData->Deselect(kTrue, kTrue);
		else
			triStateControlData->Select(kTrue, kTrue);
		return kTrue;
	}
};

REGISTER_PMINTERFACE(NumoUIIconButtonEventHandler, kNumoUIIconButtonEventHandlerImpl);
