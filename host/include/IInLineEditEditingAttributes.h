#pragma once

#include "IPMUnknown.h"
#include "WidgetIDs.h"

class IPMStream;

// What an in-line edit (a text the user edits in place, as in a row of a list) asks before its text is edited: the
// host's in-line edit handler starts an edit only on an editable text of a selected row.
class IInLineEditEditingAttributes : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IINLINEEDITEDITINGATTRIBUTES;

	// The class of the edit box that stands in for the text while it is edited.
	virtual ClassID GetEditWidgetType() const = 0;
	virtual void SetIsEditable(bool16 editable) = 0;
	virtual bool16 IsEditable() const = 0;
	// Whether the edit box takes the key focus when the edit starts.
	virtual void SetTakeKeyboardFocus(bool16 takeFocus) = 0;
	virtual bool16 GetTakeKeyboardFocus() const = 0;
	// Whether the row that holds the text is selected.
	virtual bool16 IsSelected() const = 0;
	// Whether the edit box is as wide as the text, else as wide as the text widget.
	virtual void SetFitEditBoxtoText(bool16 fit) = 0;
	virtual bool16 GetFitEditBoxtoText() const = 0;
	// The three settings, read or written in this order: editable, take the key focus, fit the edit box to the text.
	virtual void ReadWrite(IPMStream* stream, ImplementationID implementation) = 0;
};
