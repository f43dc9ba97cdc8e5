#pragma once

#include "IPMUnknown.h"
#include "WidgetIDs.h"

class IControlView;

// The widgets a panel, dialog, group, tree view or row holds. The widgets answered are not counted for the
// caller: the holder keeps them.
class IPanelControlData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IPANELCONTROLDATA;

	virtual int32 Length() const = 0;
	virtual IControlView* GetWidget(int32 index) const = 0;
	virtual int32 GetIndex(const IControlView* widget) const = 0;
	// The first widget with the WidgetID, searched depth first: the holder itself, its widgets, and what they hold
	// down to the given depth (1: its own widgets only). nil when there is none.
	virtual IControlView* FindWidget(const WidgetID& id, int32 depth = 9999) const = 0;

	// Takes a reference to the widget and holds it, at the index or at the end (-1).
	virtual void AddWidget(IControlView* widget, int32 at = -1, bool16 invalidate = kTrue) = 0;
	// A widget removed goes away with what it holds; a caller that still has a reference keeps a widget that
	// belongs to no window.
	virtual void RemoveWidget(int32 index, bool16 invalidate = kTrue) = 0;
	virtual void RemoveWidget(IControlView* widget, bool16 invalidate = kTrue) = 0;
	virtual void ReleaseAll(bool16 invalidate = kTrue) = 0;

	// Gives the key focus to the widget; false when it cannot take it or the widget that has it keeps it.
	virtual bool16 SetKeyboardFocus(const WidgetID& id) = 0;

	// The host tells the holder that an attribute of one of its widgets changed (kWidgetFrameAttribute: its frame).
	virtual void WidgetAttributeChanged(IControlView* widget, const uint32& attribute) = 0;
};
