#pragma once

#include "IPMUnknown.h"
#include "WidgetIDs.h"

class IKeyFocus;

// The application's keyboard: which widget the keys go to.
class IKeyBoard : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IKEYBOARD;

	// A new reference to the widget that has the key focus (its IKeyFocus), or nil.
	virtual IKeyFocus* QueryKeyFocus() const = 0;
	// Moves the key focus to the widget, or to none for nil (as when the user clicks into a document). The widget
	// that has it is asked first (WillingToGiveUpKeyFocus of its event handler); when it refuses, the focus stays
	// and the answer is false.
	virtual bool16 SetKeyFocus(IPMUnknown* widget) = 0;
};
