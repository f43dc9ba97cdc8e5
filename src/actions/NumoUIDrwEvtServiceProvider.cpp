#include "CServiceProvider.h"
#include "DrawingIDs.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"

// Makes the draw-event handler on the same boss known to the host as a provider of the draw-event service.
class NumoUIDrwEvtServiceProvider : public CServiceProvider {
public:
	explicit NumoUIDrwEvtServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}

	void GetName(PMString*) override {}
	ServiceID GetServiceID() override { return kDrawEventService; }
	bool16 IsDefaultServiceProvider() override { return kFalse; }
	int32 GetInstantiationPolicy() override { return 0; }
};

REGISTER_PMINTERFACE(NumoUIDrwEvtServiceProvider, kNumoUIDrwEvtServiceProviderImpl);
