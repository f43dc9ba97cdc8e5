/*
 * Turns keys into changes of an edit box's text and selection, both looked up from the handler's
 * own object for each event. Return values steer the dispatch: true ends the key here, false
 * passes it on to the window. Typed text goes through Type, and Commit is called when the user
 * confirms, tabs away or the focus is given up.
 */
#include <string>

#include "IEvent.h"
#include "MEditBoxEventHandler.h"
#include "PlugInRegistration.h"
#include "widgets/EditBox.h"

using host::ui::EditBoxSelection;
using host::ui::EditBoxText;

MEditBoxEventHandler::~MEditBoxEventHandler() = default;

bool16 MEditBoxEventHandler::KeyDown(IEvent* e) {
	EditBoxText* text = host::ui::EditBoxTextOf(this);
	EditBoxSelection* selection = host::ui::EditBoxSelectionOf(this);
	if (!e || !text || !selection) return kFalse;
	const textchar c = e->GetChar();
	// The text is committed first and the key then reported as unhandled, so the window can still
	// press OK or move the focus with the new value in place.
	if (c == IEvent::kReturnKey || c == IEvent::kEnterKey || c == IEvent::kTabKey) {
		text->Commit();
		return kFalse;
	}
	if (c == IEvent::kEscapeKey) return kFalse;

	const int32 length = text->GetString().Length();
	int32 start = selection->GetSelectionStart();
	int32 end = selection->GetSelectionEnd();
	switch (e->GetVirtualKey()) {
		case IEvent::kLeftArrowKey: {
			// With a selection, the arrow only collapses it: 2 to 5 becomes a caret at 2, or at 5
			// for the right arrow. A lone caret moves by one and stops at the ends.
			const int32 caret = start < end ? start : (start > 0 ? start - 1 : 0);
			selection->SetSelection(caret, caret);
			return kTrue;
		}
		case IEvent::kRightArrowKey: {
			const int32 caret = start < end ? end : (end < length ? end + 1 : length);
			selection->SetSelection(caret, caret);
			return kTrue;
		}
		case IEvent::kHomeKey:
		case IEvent::kUpArrowKey:
			selection->SetSelection(0, 0);
			return kTrue;
		case IEvent::kEndKey:
		case IEvent::kDownArrowKey:
			selection->SetSelection(length, length);
			return kTrue;
		case IEvent::kNoVirtualKey:
			break;
	}
	if (c == IEvent::kBackspaceKey || c == IEvent::kDeleteKey) {
		// With no selection, the range grows by one character, before the caret for backspace and
		// after it for delete. At the end of the text there is nothing to remove, yet the key
		// counts as handled.
		if (start == end) {
			if (c == IEvent::kBackspaceKey && start > 0) --start;
			else if (c == IEvent::kDeleteKey && end < length) ++end;
			else return kTrue;
		}
		text->Type(start, end, std::u32string());
		return kTrue;
	}
	if (c < 32) return kFalse;
	const int32 maxChars = selection->GetMaxNumChars();
	// The selection is replaced, so its length comes off first: 10 characters with 3 selected give
	// 8 after typing. A full box swallows the key, and a maximum of zero or less sets no limit.
	if (maxChars > 0 && length - (end - start) + 1 > maxChars) return kTrue;
	text->Type(start, end, std::u32string(1, c));
	return kTrue;
}

bool16 MEditBoxEventHandler::LButtonDn(IEvent*) { return kTrue; }

bool16 MEditBoxEventHandler::CanHaveKeyFocus() const { return kTrue; }

void MEditBoxEventHandler::GiveUpKeyFocus() {
	if (EditBoxText* text = host::ui::EditBoxTextOf(this)) text->Commit();
}

REGISTER_PMINTERFACE(MEditBoxEventHandler, kEditBoxEventHandlerImpl);
