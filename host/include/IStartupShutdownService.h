/*
 * Pairs a startup hook with a shutdown hook; neither returns an error code.
 */
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IStartupShutdownService : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ISTARTUPSHUTDOWN;
	virtual void Startup() = 0;
	virtual void Shutdown() = 0;
};
