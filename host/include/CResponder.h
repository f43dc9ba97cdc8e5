/*
 * Defaults for a responder: it names kInvalidService and ignores both signal calls until a
 * subclass overrides them.
 */
#pragma once

#include "CPMUnknown.h"
#include "IResponder.h"

class CResponder : public CPMUnknown<IResponder> {
public:
	explicit CResponder(IPMUnknown* boss) : CPMUnknown<IResponder>(boss) {}
	ServiceID GetResponderService() const override { return kInvalidService; }
	void Respond(ISignalMgr*) override {}
	void SignalFailed(ISignalMgr*) override {}
};
