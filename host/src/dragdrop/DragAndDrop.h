#pragma once

#include <functional>
#include <string>

#include "CursorSpec.h"
#include "IControlView.h"
#include "events/HostEvent.h"

namespace host {
namespace dragdrop {

// How a drag the user made ended.
struct DragOutcome {
	enum class Ended {
		kNoSource,     // nothing to drag where the mouse was pressed
		kUnwilling,    // the source would not drag (WillDrag said no)
		kNoContent,    // the source gave the drag no content
		kNoTarget,     // nothing takes drops where the mouse went up
		kRefused,      // the target does not take what the drag offers
		kDropped,      // the target carried out the drop, with the result below
	};
	Ended ended = Ended::kNoSource;
	ErrorCode result = kSuccess;
	CursorSpec cursor;      // shown over the target
	bool hilited = false;   // the target showed itself hilited while the drag was over it
};

// Where the drag goes: the widget under the mouse as it goes up, and the point (window coordinates).
struct DropPlace {
	IControlView* widget = nullptr;
	PMPoint where;
};

// The user presses on the widget, drags and lets go over the place that place() gives (asked once the drag has
// begun), holding the modifiers: the source of the widget (or of the nearest widget holding it) fills the drag, the
// target of the place's widget (or of the nearest holding it) is asked whether it takes it and then to drop it.
// One host entry; a drop refused changes nothing.
DragOutcome DragAndDrop(IControlView* from, const std::function<DropPlace()>& place, const ui::Modifiers& modifiers);

std::string Describe(const DragOutcome& outcome);

}  // namespace dragdrop
}  // namespace host
