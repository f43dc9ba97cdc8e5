/*
 * Answers each key, mouse and focus call with a fixed value and keeps no state of its own, so a
 * subclass overrides just the events it handles.
 */
#pragma once

#include "CPMUnknown.h"
#include "HostAPI.h"
#include "IEventHandler.h"

// Base of event handlers: handles nothing, takes no key focus and gives it up whenever asked.
class HOST_API CEventHandler : public CPMUnknown<IEventHandler> {
public:
	explicit CEventHandler(IPMUnknown* boss) : CPMUnknown<IEventHandler>(boss) {}
	~CEventHandler() override;

	// kFalse reports the event as not handled; an override that consumes one returns kTrue.
	bool16 KeyDown(IEvent*) override { return kFalse; }
	bool16 KeyUp(IEvent*) override { return kFalse; }
	bool16 LButtonDn(IEvent*) override { return kFalse; }
	bool16 LButtonUp(IEvent*) override { return kFalse; }
	bool16 RButtonDn(IEvent*) override { return kFalse; }
	bool16 RButtonUp(IEvent*) override { return kFalse; }
	bool16 ButtonDblClk(IEvent*) override { return kFalse; }
	bool16 MouseMove(IEvent*) override { return kFalse; }
	bool16 MouseDrag(IEvent*) override { return kFalse; }

	// Overriding KeyDown alone leaves this answer at kFalse; a handler that takes typing changes
	// both.
	bool16 CanHaveKeyFocus() const override { return kFalse; }
	bool16 WantsTabKeyFocus() const override { return kFalse; }
	bool16 WillingToGiveUpKeyFocus() override { return kTrue; }
	void GetKeyFocus() override {}
	void GiveUpKeyFocus() override {}
};
