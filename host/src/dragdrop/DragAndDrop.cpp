/*
 * Plays a whole drag in one call: press, fill, move over the target, drop. The source is looked
 * for from the pressed widget upwards and the target from the widget at the drop place, and the
 * session's drag controller carries the content between them. The steps run in a fixed order and
 * the first that says no ends the drag, with the outcome recording which one it was. Also finds
 * the row of a tree view that lies under a point.
 */
#include "dragdrop/DragAndDrop.h"

#include "CTreeViewDragDropTarget.h"
#include "DataObjectIterator.h"
#include "IDragDropSource.h"
#include "IDragDropTarget.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "core/HexText.h"
#include "core/HostEntry.h"
#include "dragdrop/DragDropController.h"
#include "events/MouseTracking.h"
#include "treeviews/TreeViewImpl.h"
#include "widgets/WidgetFactory.h"
#include "widgets/Windows.h"

CTreeViewDragDropTarget::~CTreeViewDragDropTarget() = default;

void CTreeViewDragDropTarget::DoDragWithin(const PMPoint& where) {
	int32 row = -1;
	InterfacePtr<IControlView> treeView(this, IID_ICONTROLVIEW);
	GetTarget(treeView, &row, where);
}

// Tries the row widgets from the top and takes the first whose box holds the point. Slots count
// from the first visible row: with row 10 at the top, slot 3 is row 13. When none matches, the row
// is -1 and the result nil.
IControlView* CTreeViewDragDropTarget::GetTarget(IControlView* treeView, int32* row, const PMPoint& where) {
	if (row) *row = -1;
	host::ui::TreeViewMgrImpl* tree = host::ui::TreeViewOf(treeView);
	for (int32 slot = 0; tree && slot < tree->CountRowWidgets(); ++slot) {
		IControlView* widget = tree->GetRowWidget(slot);
		if (!widget || !widget->GetBBox().PointIn(where)) continue;
		if (row) *row = tree->GetFirstVisibleRow() + slot;
		return widget;
	}
	return nullptr;
}

namespace host {
namespace dragdrop {

namespace {

// The interface on the widget or on the nearest widget holding it, counted; nil when none has it.
template <class I>
I* QueryOnPath(IControlView* widget, const PMIID& iid) {
	InterfacePtr<IPMUnknown> current(widget, IID_IUNKNOWN);
	while (current) {
		// The reference goes to the caller, who has to release it, as the interface pointers below
		// do.
		if (auto* found = static_cast<I*>(current->QueryInterface(iid))) return found;
		InterfacePtr<IWidgetParent> parent(current, IID_IWIDGETPARENT);
		IPMUnknown* up = parent ? parent->GetParent() : nullptr;
		current.reset(up ? up->QueryInterface(IID_IUNKNOWN) : nullptr);
	}
	return nullptr;
}

// Whether the mouse can reach the widget now; nil is allowed and gives false. Serves both ends of
// the drag.
bool Usable(IControlView* widget) {
	if (!widget || !widget->IsVisible() || !widget->IsEnabled() || !ui::InShownWindow(widget)) return false;
	ui::Windows* windows = ui::Windows::Get();
	// While a dialog is open, only its own widgets take the mouse.
	if (windows && !windows->OpenDialogs().empty() && ui::RootOf(widget) != ui::BossOf(windows->OpenDialogs().back()))
		return false;
	return true;
}

// The drag ends with the controller's drag, whatever path it takes out.
struct DragScope {
	// Begin also empties the controller of what the previous drag left.
	explicit DragScope(DragDropControllerImpl* c, bool copy) : controller(c) { controller->Begin(copy); }
	~DragScope() { controller->End(); }
	DragDropControllerImpl* controller;
};

}  // namespace

DragOutcome DragAndDrop(IControlView* from, const std::function<DropPlace()>& place, const ui::Modifiers& modifiers) {
	EntryScope entry;
	DragOutcome outcome;
	DragDropControllerImpl* controller = DragDropControllerImpl::Get();
	// Up to the source check the outcome is still the default one, nothing to drag.
	if (!controller || !Usable(from)) return outcome;
	InterfacePtr<IDragDropSource> source(QueryOnPath<IDragDropSource>(from, IID_IDRAGDROPSOURCE));
	if (!source) return outcome;
	ui::MouseTrackingScope tracking;
	// The option key held at the press makes this a copy for the whole drag. Declared after the
	// source, so the drag ends before the source is released.
	DragScope drag(controller, modifiers.option);
	const PMPoint pressed = from->GetBBox().GetCenter();
	// The press is placed at the middle of the widget.
	ui::HostEvent press(IEvent::kLButtonDn, pressed, modifiers, from);
	if (!source->WillDrag(&press)) {
		outcome.ended = DragOutcome::Ended::kUnwilling;
		return outcome;
	}
	if (!source->DoAddDragContent(controller)) {
		outcome.ended = DragOutcome::Ended::kNoContent;
		return outcome;
	}
	// Asked only now, so the caller can work out the place from the state the source has left.
	const DropPlace at = place();
	InterfacePtr<IDragDropTarget> target(Usable(at.widget) ? QueryOnPath<IDragDropTarget>(at.widget, IID_IDRAGDROPTARGET)
														   : nullptr);
	if (!target) {
		outcome.ended = DragOutcome::Ended::kNoTarget;
		return outcome;
	}
	DataObjectIterator items(controller->Items());
	const DragDrop::TargetResponse response = target->CouldAcceptTypes(&items, source, controller);
	// Asked for before the refusal is handled, so a refused drag has a cursor to report too.
	outcome.cursor = source->GetDragCursor(response.Response(), 0);
	if (response.Response() == DragDrop::kWontAccept) {
		outcome.ended = DragOutcome::Ended::kRefused;
		return outcome;
	}
	// The target's own view, which may be that of a widget holding the one under the mouse.
	InterfacePtr<IControlView> targetView(target, IID_ICONTROLVIEW);
	target->DoDragEnter();
	// A target that sets the cursor itself has it shown.
	if (controller->GetTrackingCursor().cursorID != 0) outcome.cursor = controller->GetTrackingCursor();
	target->DoDragWithin(at.where);
	// Read before the target is left, as leaving is where a target takes its hilite off.
	outcome.hilited = targetView && targetView->IsHilited();
	target->DoDragLeave();
	outcome.ended = DragOutcome::Ended::kDropped;
	// A drop that fails still counts as dropped; the result holds the error.
	outcome.result = target->ProcessDragDropCommand(controller, DragDrop::kDropCommand);
	return outcome;
}

std::string Describe(const DragOutcome& outcome) {
	switch (outcome.ended) {
		case DragOutcome::Ended::kNoSource: return "nothing is dragged from there";
		case DragOutcome::Ended::kUnwilling: return "no drag starts there";
		case DragOutcome::Ended::kNoContent: return "the drag carries nothing";
		case DragOutcome::Ended::kNoTarget: return "nothing takes a drop there";
		case DragOutcome::Ended::kRefused: return "the drop is refused there";
		case DragOutcome::Ended::kDropped: break;
	}
	// Only a drop carried out gets here. With cursor 5, no hilite and success the text is
	// "dropped, cursor 5".
	std::string text = "dropped";
	if (outcome.hilited) text += ", the target hilited";
	text += ", cursor " + std::to_string(outcome.cursor.cursorID);
	if (outcome.result != kSuccess) text += ", the drop failed: " + Hex(static_cast<uint32>(outcome.result));
	return text;
}

}  // namespace dragdrop
}  // namespace host
