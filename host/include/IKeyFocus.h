#pragma once

#include "IPMUnknown.h"
#include "WidgetIDs.h"

// On every widget: whether it has the key focus. When a widget gets the focus, its subject broadcasts
// kGotKeyFocusMessage under IID_IKEYFOCUS; when it loses it, kLostKeyFocusMessage.
class IKeyFocus : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IKEYFOCUS;
	virtual bool16 HasKeyFocus() const = 0;
	// Whether the widget takes the key focus when it is clicked: shown, enabled and with a handler that wants it.
	virtual bool16 CanTakeKeyFocus() const = 0;
};
