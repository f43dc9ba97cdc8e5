#pragma once

#include "IPMUnknown.h"
#include "RangeData.h"
#include "TextIDs.h"
#include "UIDRef.h"

class ITextModel;

// The text of a text selection (on the text selection boss): a caret is a range of length 0.
class ITextTarget : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITEXTTARGET;
	// Counted, or nil when no text is selected.
	virtual ITextModel* QueryTextModel() const = 0;
	virtual UIDRef GetTextModelRef() const = 0;
	virtual RangeData GetRange() const = 0;
};
