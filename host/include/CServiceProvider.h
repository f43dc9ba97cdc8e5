/*
 * Defaults for a service provider that offers no valid service; a subclass overrides GetServiceID
 * to name its own.
 */
#pragma once

#include "CPMUnknown.h"
#include "IK2ServiceProvider.h"

class CServiceProvider : public CPMUnknown<IK2ServiceProvider> {
public:
	explicit CServiceProvider(IPMUnknown* boss) : CPMUnknown<IK2ServiceProvider>(boss) {}

	void GetName(PMString*) override {}
	ServiceID GetServiceID() override { return kInvalidService; }
	bool16 IsDefaultServiceProvider() override { return kFalse; }
	int32 GetInstantiationPolicy() override { return kInstancePerUse; }
	bool16 HasMultipleIDs() const override { return kFalse; }
	/* Leaves the list untouched, matching HasMultipleIDs; a provider of several IDs overrides
	   both. */
	void GetServiceIDs(K2Vector<ServiceID>&) override {}
	int32 GetThreadingPolicy() const override { return 0; }
};
