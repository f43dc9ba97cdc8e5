#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "K2Vector.h"
#include "PMString.h"

// A boss that provides a host service: the host finds such bosses in the class tables at start-up.
class IK2ServiceProvider : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IK2SERVICEPROVIDER;

	enum InstantiationPolicy : int32 { kInstancePerUse = 0, kSingleInstance = 1 };

	virtual void GetName(PMString* name) = 0;
	virtual ServiceID GetServiceID() = 0;
	virtual bool16 IsDefaultServiceProvider() = 0;
	virtual int32 GetInstantiationPolicy() = 0;
	virtual bool16 HasMultipleIDs() const = 0;
	virtual void GetServiceIDs(K2Vector<ServiceID>& serviceIDs) = 0;
	virtual int32 GetThreadingPolicy() const = 0;
};
