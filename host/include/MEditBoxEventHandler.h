#pragma once

#include "CEventHandler.h"
#include "HostAPI.h"

// The host's handling of an edit box. A click takes the key focus. A character key replaces the selection with the
// character, Backspace and Delete remove the selection or the character before or after the caret, the arrow keys,
// Home and End move the caret; each change of the text is broadcast as typing. Return, Enter and Tab commit a
// changed text (kTextCommittedMessage) and are not handled, so that the window sees them; Escape is not handled.
class HOST_API MEditBoxEventHandler : public CEventHandler {
public:
	explicit MEditBoxEventHandler(IPMUnknown* boss) : CEventHandler(boss) {}
	~MEditBoxEventHandler() override;

	bool16 KeyDown(IEvent* e) override;
	bool16 LButtonDn(IEvent* e) override;
	bool16 CanHaveKeyFocus() const override;
	bool16 WantsTabKeyFocus() const override { return kTrue; }
	void GiveUpKeyFocus() override;
};
