#pragma once

#include "IPMUnknown.h"
#include "PMString.h"
#include "UID.h"
#include "WidgetIDs.h"

// The entries of a style drop-down (kStyleGroupDropDownWidgetBoss): fixed items first (names or string keys; "-"
// shows as a separator), then the styles of one kind of the front document's workspace (the session workspace's
// when no document is open), in the order the workspace lists them. Its drop-down controller chooses among them and
// tells a choice also on IID_IPANELCONTROLDATA.
class IStyleGroupListControlData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ISTYLEGROUPLISTCONTROLDATA;

	// No fixed items and no styles; nothing is chosen.
	virtual void Clear() = 0;
	virtual void AddFixedItem(const PMString& name) = 0;
	// The kind of styles the list offers, by the IID of their group manager (IID_ICHARSTYLEGROUPMANAGER ...).
	virtual void SetStyleGroupManager(const PMIID& groupManager) = 0;
	// Makes the entries again from the fixed items and the styles the workspace lists now; keepSelection: a style
	// chosen before stays chosen.
	virtual void Rebuild(bool16 keepSelection) = 0;
	// Chooses the style; kInvalidUID (or a style the list does not offer) chooses the first fixed item.
	virtual void SelectUID(UID style, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
	// Chooses the fixed item of the name (translated first when it is a string key); false when none has it.
	virtual bool16 SelectFixedItem(const PMString& name, bool16 invalidate = kTrue, bool16 notify = kTrue) = 0;
	// The chosen style; kInvalidUID when a fixed item, or nothing, is chosen.
	virtual UID GetSelectedUID() const = 0;
	// The name of the chosen fixed item; empty when a style, or nothing, is chosen.
	virtual PMString GetSelectedFixedItemName() const = 0;
};
