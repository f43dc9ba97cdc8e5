/*
 * Receives a signal through its manager, whose boss carries the signal's data for Respond and
 * SignalFailed to query.
 */
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class ISignalMgr;

class IResponder : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IRESPONDER;
	virtual ServiceID GetResponderService() const = 0;
	virtual void Respond(ISignalMgr* signalMgr) = 0;
	virtual void SignalFailed(ISignalMgr* signalMgr) = 0;
};
