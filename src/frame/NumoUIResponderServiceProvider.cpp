/*
 * Offers one responder to the host under three service IDs. They are the same three signals that
 * NumoUIResponder::Respond tells apart, so a signal added in one place needs the other as well.
 */
#include "CServiceProvider.h"
#include "HostIDs.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"

// Registers the responder for the document signals whose documents the plug-in follows.
class NumoUIResponderServiceProvider : public CServiceProvider {
public:
	explicit NumoUIResponderServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}

	void GetName(PMString* name) override {
		if (name) *name = PMString("NumoUI Responder Service", PMString::kNoTranslateDuringCall);
	}
	// No single ID applies: HasMultipleIDs answers kTrue, which points the host to GetServiceIDs.
	ServiceID GetServiceID() override { return kInvalidService; }
	bool16 IsDefaultServiceProvider() override { return kFalse; }
	int32 GetInstantiationPolicy() override { return 0; }
	bool16 HasMultipleIDs() const override { return kTrue; }
	void GetServiceIDs(K2Vector<ServiceID>& serviceIDs) override {
		serviceIDs.push_back(kAfterNewDocSignalResponderService);
		serviceIDs.push_back(kAfterOpenDocSignalResponderService);
		serviceIDs.push_back(kBeforeCloseDocSignalResponderService);
	}
};

REGISTER_PMINTERFACE(NumoUIResponderServiceProvider, kNumoUIResponderServiceProviderImpl);
