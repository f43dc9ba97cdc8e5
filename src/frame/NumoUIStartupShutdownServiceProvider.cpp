/*
 * Tells the host that the plug-in offers one service, kStartupShutdownService, named by
 * GetServiceID alone: HasMultipleIDs answers kFalse, and GetServiceIDs leaves its list as it was
 * passed.
 */
#include "CServiceProvider.h"
#include "HostIDs.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"

// Registers the plug-in's start-up/shut-down service with the host.
class NumoUIStartupShutdownServiceProvider : public CServiceProvider {
public:
	explicit NumoUIStartupShutdownServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}

	// The name stays as the caller passed it.
	void GetName(PMString*) override {}
	ServiceID GetServiceID() override { return kStartupShutdownService; }
	bool16 IsDefaultServiceProvider() override { return kFalse; }
	int32 GetInstantiationPolicy() override { return 0; }
	bool16 HasMultipleIDs() const override { return kFalse; }
	void GetServiceIDs(K2Vector<ServiceID>&) override {}
};

REGISTER_PMINTERFACE(NumoUIStartupShutdownServiceProvider, kNumoUIStartupShutdownServiceProviderImpl);
