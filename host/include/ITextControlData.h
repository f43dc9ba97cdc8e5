#pragma once

#include "IPMUnknown.h"
#include "PMString.h"
#include "WidgetIDs.h"

// The text of a static text or an edit box. A change with notification is broadcast on the widget's subject under
// IID_ITEXTCONTROLDATA with kTextChangeStateMessage; an edit box also sends kTextCommittedMessage when an edited
// text is committed (Return, Enter or Tab in it, or the key focus leaving it after a change).
class ITextControlData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITEXTCONTROLDATA;

	// notifyDuringTyping: the change counts as typed, so it is committed like typing.
	virtual void SetString(const PMString& text, bool16 invalidate = kTrue, bool16 notifyOfChange = kTrue,
						   bool16 notifyDuringTyping = kFalse) = 0;
	virtual const PMString& GetString() const = 0;
};
