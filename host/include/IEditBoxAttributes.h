#pragma once

#include "IPMUnknown.h"
#include "WidgetIDs.h"

// The selection of an edit box, as text indices from start to end (end exclusive); start equal to end is a caret.
// Typing replaces the selection and leaves the caret after what was typed.
class IEditBoxAttributes : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IEDITBOXATTRIBUTES;

	virtual int32 GetSelectionStart() const = 0;
	virtual int32 GetSelectionEnd() const = 0;
	// Both indices are kept within the text; an end before the start selects from the end to the start.
	virtual void SetSelection(int32 start, int32 end) = 0;
	virtual void SelectAll() = 0;
	// The most characters the box takes; 0 for no limit.
	virtual int32 GetMaxNumChars() const = 0;
	virtual void SetMaxNumChars(int32 count) = 0;
};
