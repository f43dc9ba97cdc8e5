#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

// The service providers the host found in the class tables, by service ID.
class IK2ServiceRegistry : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IK2SERVICEREGISTRY;

	virtual int32 GetServiceProviderCount(const ServiceID& service) const = 0;
	// A new reference to the nth provider boss's IK2ServiceProvider, or nil.
	virtual IPMUnknown* QueryNthServiceProvider(const ServiceID& service, int32 n) const = 0;
	virtual ClassID GetNthServiceProviderClass(const ServiceID& service, int32 n) const = 0;
	// A new reference to the IK2ServiceProvider of the provider of the class for the service, or nil.
	virtual IPMUnknown* QueryServiceProviderByClassID(const ServiceID& service, const ClassID& provider) const = 0;
};
