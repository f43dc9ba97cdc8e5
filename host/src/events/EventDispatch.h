#pragma once

#include <string>
#include <vector>

#include "IControlView.h"
#include "IEvent.h"
#include "PMString.h"
#include "events/HostEvent.h"

namespace host {
namespace ui {

// What the user does with the mouse and the keys, as the host delivers it. Each call is one host entry.

// The deepest shown widget at the point (window coordinates) in the window, counted; nil when none.
IControlView* WidgetAt(IControlView* root, const PMPoint& where);

// A click at a point of a window: the widget there takes the key focus when it wants it (a click is lost when the
// widget with the focus keeps it), then gets the button down and up, which go on to its holders while unhandled.
// A disabled widget swallows the click; while a dialog is open, only its own widgets take clicks.
bool ClickAt(IControlView* root, const PMPoint& where, const Modifiers& modifiers = {}, bool rightButton = false,
			 int32 clickCount = 1);
// The same, aimed at the widget itself (at its centre), whatever its frame overlaps.
bool ClickWidget(IControlView* widget, const Modifiers& modifiers = {}, bool rightButton = false,
				 int32 clickCount = 1);
// The user presses the mouse on the widget at a point (window coordinates), moves it with the button held through
// the points and lets go at the last: the widget gets the button down, a drag event for each point and the button
// up, each going on to its holders while unhandled. The mouse is tracked meanwhile.
bool DragMouse(IControlView* widget, const PMPoint& from, const std::vector<PMPoint>& through,
			   const Modifiers& modifiers = {});
// The user opens the drop-down list and chooses the entry that reads as the text; false, and nothing chosen, when the
// list is disabled or hidden or has no such entry. Choosing the entry that is chosen already changes nothing.
bool ChooseEntry(IControlView* dropDown, const std::string& text);
// The index of the drop-down's entry that reads as the text, -1 when it has none.
int32 EntryIndex(IControlView* dropDown, const std::string& text);
// A key for the widget with the key focus. When its handler does not handle it, the window does: in a dialog
// Return and Enter press OK and Escape presses Cancel; Tab moves the focus to the next widget that wants it.
bool PressKey(textchar c, IEvent::VirtualKey key = IEvent::kNoVirtualKey, const Modifiers& modifiers = {});
// The tip of the widget, or of the nearest widget holding it that has one.
PMString TipOf(IControlView* widget, bool* hasTip = nullptr);

}  // namespace ui
}  // namespace host
