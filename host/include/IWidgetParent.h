#pragma once

#include "IPMUnknown.h"
#include "WidgetIDs.h"

// The widget that holds this one: a row holds its texts, a tree view its rows, a panel or dialog its widgets.
class IWidgetParent : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IWIDGETPARENT;

	// The holding widget's boss, not counted; nil for a panel or dialog, and for a widget not placed anywhere.
	virtual IPMUnknown* GetParent() const = 0;
	virtual void SetParent(IPMUnknown* parent) = 0;
	// A new reference to the interface on the nearest widget above this one that carries it, or nil.
	virtual IPMUnknown* QueryParentFor(const PMIID& interfaceID) const = 0;
};
