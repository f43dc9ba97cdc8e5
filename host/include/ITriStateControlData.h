#pragma once

#include "IPMUnknown.h"
#include "WidgetIDs.h"

// The state of a button, radio button, check box or tri-state button. A change with notification is broadcast on
// the widget's subject under IID_ITRISTATECONTROLDATA: kTrueStateMessage when it becomes selected,
// kFalseStateMessage when it becomes unselected, kMixedStateMessage when it becomes mixed. Setting the state it has
// already sends nothing. A push button reports each press with kTrueStateMessage and stays unselected.
class ITriStateControlData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITRISTATECONTROLDATA;

	enum TriState : int32 { kUnselected = 0, kIndeterminate = 1, kSelected = 2 };

	virtual TriState GetState() const = 0;
	// Selecting a radio button unselects the other radio buttons of its cluster, with the same notification.
	virtual void SetState(TriState state, bool16 invalidate = kTrue, bool16 notifyOfChange = kTrue) = 0;
	virtual void Select(bool16 invalidate = kTrue, bool16 notifyOfChange = kTrue) = 0;
	virtual void Deselect(bool16 invalidate = kTrue, bool16 notifyOfChange = kTrue) = 0;
	virtual void SetIndeterminate(bool16 invalidate = kTrue, bool16 notifyOfChange = kTrue) = 0;
	virtual bool16 IsSelected() const = 0;
	virtual bool16 IsDeselected() const = 0;
	virtual bool16 IsIndeterminate() const = 0;
};
