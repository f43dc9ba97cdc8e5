#pragma once

#include "GlobalTime.h"
#include "IPMUnknown.h"
#include "PMString.h"
#include "TextIDs.h"
#include "UID.h"

// What a style is besides its attributes (its ITextAttributes): its name and how it relates to other styles. A
// style's kEditTextStyleCmdBoss carries one too, with the properties the style is to have.
class IStyleInfo : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ISTYLEINFO;

	// The style whose attributes this one takes where it sets none itself; kInvalidUID for none.
	virtual UID GetBasedOn() const = 0;
	virtual void SetBasedOn(UID style) = 0;
	// Whether the user may rename the style.
	virtual bool16 IsReadOnly() const = 0;
	virtual void SetReadOnly(bool16 readOnly) = 0;
	// The key that applies the style, and its modifier keys; 0 for none.
	virtual int16 GetKeyboardShortcut(int16* modifiers) const = 0;
	virtual void SetKeyboardShortcut(int16 key, int16 modifiers) = 0;
	// When the style last changed.
	virtual GlobalTime GetModifiedTime() const = 0;
	virtual void SetModifiedTime(const GlobalTime& time) = 0;
	// Names are unique among the styles of one kind of a workspace.
	virtual PMString GetName() const = 0;
	virtual void SetName(const PMString& name, bool16 translatable = kFalse) = 0;
	// The paragraph style a new paragraph after one of this style takes; kInvalidUID: the same.
	virtual UID GetNextStyle() const = 0;
	virtual void SetNextStyle(UID style) = 0;
	// The style group it is listed in; kInvalidUID: the kind's own list.
	virtual UID GetStyleGroup() const = 0;
	virtual void SetStyleGroup(UID group) = 0;
	// The colour its name shows in lists, as 0xRRGGBB.
	virtual int32 GetLabelColor() const = 0;
	virtual void SetLabelColor(int32 color) = 0;
};
