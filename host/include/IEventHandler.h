#pragma once

#include "IPMUnknown.h"
#include "WidgetIDs.h"

class IEvent;

// The events of a widget. An answer of true means handled: a mouse event not handled goes on to the widget that
// holds this one; a key not handled goes to the window (Return and Enter press a dialog's OK, Escape its Cancel,
// Tab moves the focus).
class IEventHandler : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IEVENTHANDLER;

	virtual bool16 KeyDown(IEvent* e) = 0;
	virtual bool16 KeyUp(IEvent* e) = 0;
	virtual bool16 LButtonDn(IEvent* e) = 0;
	virtual bool16 LButtonUp(IEvent* e) = 0;
	virtual bool16 RButtonDn(IEvent* e) = 0;
	virtual bool16 RButtonUp(IEvent* e) = 0;
	virtual bool16 ButtonDblClk(IEvent* e) = 0;
	virtual bool16 MouseMove(IEvent* e) = 0;
	// The mouse moved with the button held, after a press on this widget: each move comes to the widget pressed (and
	// on to its holders while unhandled), wherever the mouse is.
	virtual bool16 MouseDrag(IEvent* e) = 0;

	virtual bool16 CanHaveKeyFocus() const = 0;
	virtual bool16 WantsTabKeyFocus() const = 0;
	// Asked before the key focus leaves the widget: false keeps it there.
	virtual bool16 WillingToGiveUpKeyFocus() = 0;
	// Told after the focus came to the widget, and after it left.
	virtual void GetKeyFocus() = 0;
	virtual void GiveUpKeyFocus() = 0;
};
