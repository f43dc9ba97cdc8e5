#pragma once

#include "IEvent.h"
#include "IPMUnknown.h"
#include "InterfacePtr.h"

namespace host {
namespace ui {

struct Modifiers {
	bool shift = false;
	bool cmd = false;
	bool option = false;
	bool control = false;
};

// An event as the host makes it from what the user did. The target is the widget the mouse was over (the deepest
// one), whose holders see the event after it when it is not handled.
class HostEvent final : public IEvent {
public:
	HostEvent(EventType type, const PMPoint& where, const Modifiers& modifiers, IPMUnknown* target,
			  int32 clickCount = 1)
		: fType(type), fWhere(where), fModifiers(modifiers), fClicks(clickCount) {
		if (target) {
			target->AddRef();
			fTarget.reset(target);
		}
	}
	HostEvent(EventType type, textchar c, VirtualKey key, const Modifiers& modifiers)
		: fType(type), fChar(c), fKey(key), fModifiers(modifiers) {}
	~HostEvent() override = default;

	EventType GetType() const override { return fType; }
	textchar GetChar() const override { return fChar; }
	VirtualKey GetVirtualKey() const override { return fKey; }
	PMPoint GlobalWhere() const override { return fWhere; }
	int32 GetClickCount() const override { return fClicks; }
	bool16 ShiftKeyDown() const override { return fModifiers.shift; }
	bool16 CmdKeyDown() const override { return fModifiers.cmd; }
	bool16 OptionAltKeyDown() const override { return fModifiers.option; }
	bool16 ControlKeyDown() const override { return fModifiers.control; }

	IPMUnknown* Target() const { return fTarget.get(); }

private:
	EventType fType;
	textchar fChar = 0;
	VirtualKey fKey = kNoVirtualKey;
	PMPoint fWhere;
	Modifiers fModifiers;
	int32 fClicks = 1;
	InterfacePtr<IPMUnknown> fTarget;
};

// The event's target, or nil for an event the host did not make.
IPMUnknown* TargetOf(const IEvent* e);

}  // namespace ui
}  // namespace host
