/*
 * Plays the user's mouse and keyboard input into the widgets. A mouse event starts at a target
 * widget and climbs through its holders until a handler takes it, while a key goes to the widget
 * with the focus and then to its window or the front dialog. Handlers may delete widgets or close
 * windows, so the widgets involved are held by reference and checked against their database before
 * they are called. While a dialog is open, mouse input aimed outside the front one is refused.
 */
#include "events/EventDispatch.h"

#include <vector>

#include "CreateObject.h"
#include "DialogIDs.h"
#include "IActiveContext.h"
#include "IDialog.h"
#include "IDropDownListController.h"
#include "IEditBoxAttributes.h"
#include "IEventHandler.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "IStringListControlData.h"
#include "ITip.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "core/HostEntry.h"
#include "events/MouseTracking.h"
#include "placegun/PlaceGun.h"
#include "widgets/KeyBoard.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WidgetSnapshot.h"
#include "widgets/Windows.h"

namespace host {
namespace ui {

namespace {

// The point is relative to the view's holder and is made relative to the view before the children
// are tried: (30, 40) in a frame at (10, 10) becomes (20, 30). Children are tried from the last to
// the first, so the later of two overlapping ones wins. A hidden view hides everything below it.
// The result carries no added reference.
IControlView* Hit(IControlView* view, const PMPoint& where) {
	if (!view->IsVisible()) return nullptr;
	const PMRect frame = view->GetFrame();
	if (!frame.PointIn(where)) return nullptr;
	const PMPoint local(where.x - frame.left, where.y - frame.top);
	if (InterfacePtr<IPanelControlData> panel(view, IID_IPANELCONTROLDATA); panel)
		for (int32 i = panel->Length() - 1; i >= 0; --i)
			if (IControlView* child = panel->GetWidget(i))
				if (IControlView* found = Hit(child, local)) return found;
	return view;
}

// The widget and its holders, each held while the event runs: a handler may remove rows or close the window.
std::vector<InterfacePtr<IControlView>> PathOf(IControlView* widget) {
	std::vector<InterfacePtr<IControlView>> path;
	InterfacePtr<IControlView> current(widget, IID_ICONTROLVIEW);
	while (current) {
		path.push_back(current);
		InterfacePtr<IWidgetParent> parent(current, IID_IWIDGETPARENT);
		IPMUnknown* up = parent ? parent->GetParent() : nullptr;
		// QueryInterface hands over a reference, which reset takes, so the loop needs no release
		// of its own. It ends at the first holder that is not a control view.
		current.reset(up ? static_cast<IControlView*>(up->QueryInterface(IID_ICONTROLVIEW)) : nullptr);
	}
	return path;
}

// A held widget can outlive its deletion as an object, so its UID is looked up in the database. A
// widget without a database counts as gone.
bool StillThere(IControlView* widget) {
	IDataBase* db = ::GetDataBase(widget);
	return db && db->IsValidUID(::GetUID(widget));
}

using HandlerCall = bool16 (IEventHandler::*)(IEvent*);

// Calls the handlers from the widget outwards and stops at the first that returns true. Whether a
// widget is still there is asked just before its turn, since the handler before it may have
// removed it.
bool Bubble(const std::vector<InterfacePtr<IControlView>>& path, HandlerCall call, IEvent* e) {
	for (const auto& widget : path) {
		if (!StillThere(widget)) continue;
		InterfacePtr<IEventHandler> handler(widget, IID_IEVENTHANDLER);
		if (handler && (handler.get()->*call)(e)) return true;
	}
	return false;
}

// The dialog opened last is the front one. Null means that no dialog restricts the input.
IPMUnknown* FrontDialogRoot() {
	Windows* windows = Windows::Get();
	if (!windows || windows->OpenDialogs().empty()) return nullptr;
	return BossOf(windows->OpenDialogs().back());
}

// Refuses hidden or disabled targets and windows not shown, then sets the focus and sends the
// events. True says the click was delivered, not that a handler took it.
bool Deliver(IControlView* target, const PMPoint& where, const Modifiers& modifiers, bool rightButton,
			 int32 clickCount) {
	EntryScope entry;
	if (!target || !target->IsVisible() || !target->IsEnabled() || !InShownWindow(target)) return false;
	if (IPMUnknown* dialog = FrontDialogRoot(); dialog && RootOf(target) != dialog) return false;
	// The path is collected before the focus moves, because giving up the focus can run other
	// widgets' code. The references keep the widgets alive through all the events below.
	auto path = PathOf(target);
	// Only the left button moves the focus. If the focus cannot be set, the click ends here and no
	// button event is sent.
	if (!rightButton && CanTakeFocus(target)) {
		KeyBoardImpl* keyboard = HostKeyBoard();
		if (!keyboard || !keyboard->SetKeyFocus(target)) return false;
	}
	HostEvent down(rightButton ? IEvent::kRButtonDn : IEvent::kLButtonDn, where, modifiers, target, clickCount);
	Bubble(path, rightButton ? &IEventHandler::RButtonDn : &IEventHandler::LButtonDn, &down);
	// The button up goes along the same path whether or not the button down was handled.
	HostEvent up(rightButton ? IEvent::kRButtonUp : IEvent::kLButtonUp, where, modifiers, target, clickCount);
	Bubble(path, rightButton ? &IEventHandler::RButtonUp : &IEventHandler::LButtonUp, &up);
	// A double click comes after a full down and up, as an additional event.
	if (!rightButton && clickCount >= 2) {
		HostEvent twice(IEvent::kLButtonDn, where, modifiers, target, clickCount);
		Bubble(path, &IEventHandler::ButtonDblClk, &twice);
	}
	return true;
}

// Goes through ClickWidget, so a disabled or hidden button is not pressed.
void PressButton(IPMUnknown* root, const WidgetID& button) {
	InterfacePtr<IPanelControlData> panel(root, IID_IPANELCONTROLDATA);
	IControlView* view = panel ? panel->FindWidget(button, 9999) : nullptr;
	if (view) {
		ClickWidget(view);
		return;
	}
	// A dialog without a Cancel button is closed as cancelled directly.
	if (button == kCancelButton_WidgetID)
		if (InterfacePtr<IDialog> dialog(root, IID_IDIALOG); dialog) dialog->Close(IDialog::kCancelled);
}

// Candidates are the widgets below the root whose handler wants the Tab key's focus and which can
// take it now, in the order WidgetsBelow gives them.
void MoveFocus(IPMUnknown* root, bool backwards) {
	InterfacePtr<IControlView> view(root, IID_ICONTROLVIEW);
	KeyBoardImpl* keyboard = HostKeyBoard();
	if (!view || !keyboard) return;
	std::vector<InterfacePtr<IControlView>> candidates;
	for (auto& widget : WidgetsBelow(view)) {
		InterfacePtr<IEventHandler> handler(widget, IID_IEVENTHANDLER);
		if (handler && handler->WantsTabKeyFocus() && CanTakeFocus(widget)) candidates.push_back(widget);
	}
	if (candidates.empty()) return;
	// Stays -1 when the focus is on none of the candidates, and the first one is then chosen in
	// either direction.
	int32 current = -1;
	for (std::size_t i = 0; i < candidates.size(); ++i)
		if (keyboard->Focus() && IsSameObject(candidates[i], keyboard->Focus())) current = static_cast<int32>(i);
	const auto count = static_cast<int32>(candidates.size());
	// Adding count - 1 steps back without a negative number: with 4 candidates, back from 0 gives
	// 3 % 4 = 3, and forward from 3 gives 4 % 4 = 0.
	const int32 next = current < 0 ? 0 : (current + (backwards ? count - 1 : 1)) % count;
	// An edit box reached this way has its text selected, so typing replaces it. This happens only
	// when the focus really moved.
	if (keyboard->SetKeyFocus(candidates[static_cast<std::size_t>(next)]))
		if (InterfacePtr<IEditBoxAttributes> box(candidates[static_cast<std::size_t>(next)], IID_IEDITBOXATTRIBUTES); box)
			box->SelectAll();
}

}  // namespace

// Hit returns a plain pointer, so a reference is added here; the caller must release it, as
// ClickAt does through its InterfacePtr.
IControlView* WidgetAt(IControlView* root, const PMPoint& where) {
	IControlView* found = root ? Hit(root, where) : nullptr;
	if (found) found->AddRef();
	return found;
}

bool ClickAt(IControlView* root, const PMPoint& where, const Modifiers& modifiers, bool rightButton, int32 clickCount) {
	InterfacePtr<IControlView> target(WidgetAt(root, where));
	return Deliver(target, where, modifiers, rightButton, clickCount);
}

bool ClickWidget(IControlView* widget, const Modifiers& modifiers, bool rightButton, int32 clickCount) {
	if (!widget) return false;
	return Deliver(widget, widget->GetBBox().GetCenter(), modifiers, rightButton, clickCount);
}

// Applies the same refusals as a click but leaves the key focus alone. All events go to the
// pressed widget's path, even when the mouse moves off the widget.
bool DragMouse(IControlView* widget, const PMPoint& from, const std::vector<PMPoint>& through, const Modifiers& modifiers) {
	EntryScope entry;
	if (!widget || !widget->IsVisible() || !widget->IsEnabled() || !InShownWindow(widget)) return false;
	if (IPMUnknown* dialog = FrontDialogRoot(); dialog && RootOf(widget) != dialog) return false;
	auto path = PathOf(widget);
	// Lives until the function returns, so the tracking covers the button down, the drags and the
	// button up.
	MouseTrackingScope tracking;
	HostEvent down(IEvent::kLButtonDn, from, modifiers, widget);
	Bubble(path, &IEventHandler::LButtonDn, &down);
	// With no points to move through, the button up comes at the starting point.
	PMPoint last = from;
	for (const PMPoint& where : through) {
		HostEvent drag(IEvent::kMouseDrag, where, modifiers, widget);
		Bubble(path, &IEventHandler::MouseDrag, &drag);
		last = where;
	}
	HostEvent up(IEvent::kLButtonUp, last, modifiers, widget);
	Bubble(path, &IEventHandler::LButtonUp, &up);
	return true;
}

// Compares with the text as shown, and the first of several equal entries wins. A widget without
// list data gives -1.
int32 EntryIndex(IControlView* dropDown, const std::string& text) {
	InterfacePtr<IStringListControlData> entries(dropDown, IID_ISTRINGLISTCONTROLDATA);
	for (int32 i = 0; entries && i < entries->Length(); ++i)
		if (ShownText(entries->GetString(i)) == text) return i;
	return -1;
}

bool ChooseEntry(IControlView* dropDown, const std::string& text) {
	EntryScope entry;
	if (!dropDown || !dropDown->IsVisible() || !dropDown->IsEnabled() || !InShownWindow(dropDown)) return false;
	if (IPMUnknown* dialog = FrontDialogRoot(); dialog && RootOf(dropDown) != dialog) return false;
	InterfacePtr<IDropDownListController> chosen(dropDown, IID_IDROPDOWNLISTCONTROLLER);
	const int32 index = EntryIndex(dropDown, text);
	if (!chosen || index < 0) return false;
	chosen->Select(index, kTrue, kTrue);
	return true;
}

// The focused handler gets the key first, and the window's own meaning of it applies only if that
// handler declines. The result tells whether either of them used the key.
bool PressKey(textchar c, IEvent::VirtualKey key, const Modifiers& modifiers) {
	EntryScope entry;
	KeyBoardImpl* keyboard = HostKeyBoard();
	if (!keyboard) return false;
	// Held for the whole call, since the key may close the window or delete the widget that has
	// the focus.
	InterfacePtr<IPMUnknown> focus(keyboard->Focus() ? keyboard->Focus()->QueryInterface(IID_IUNKNOWN) : nullptr);
	HostEvent down(IEvent::kKeyDown, c, key, modifiers);
	bool handled = false;
	if (focus)
		if (InterfacePtr<IEventHandler> handler(focus, IID_IEVENTHANDLER); handler) handled = handler->KeyDown(&down);
	if (!handled) {
		// The window is that of the focused widget if it is shown, otherwise the front dialog.
		// With neither, root is null and only the Escape case at the end can apply.
		IPMUnknown* root = focus && InShownWindow(focus) ? RootOf(focus) : FrontDialogRoot();
		InterfacePtr<IDialog> dialog(root, IID_IDIALOG);
		if (dialog && dialog->IsOpen() && (c == IEvent::kReturnKey || c == IEvent::kEnterKey)) {
			PressButton(root, kOKButtonWidgetID);
			handled = true;
		} else if (dialog && dialog->IsOpen() && c == IEvent::kEscapeKey) {
			PressButton(root, kCancelButton_WidgetID);
			handled = true;
		} else if (root && c == IEvent::kTabKey) {
			MoveFocus(root, modifiers.shift);
			// Tab counts as handled in a window even when no widget could take the focus.
			handled = true;
		} else if (!focus && !root && c == IEvent::kEscapeKey) {
			// Escape in the layout drops what the place gun holds.
			ISession* session = GetExecutionContextSession();
			IActiveContext* context = session ? session->GetActiveContext() : nullptr;
			handled = context && placegun::Empty(context->GetContextDocument());
		}
	}
	// The key up goes to the widget that got the key down, even if the focus has moved since, but
	// only while its UID is still valid.
	if (focus && ::GetDataBase(focus) && ::GetDataBase(focus)->IsValidUID(::GetUID(focus))) {
		HostEvent up(IEvent::kKeyUp, c, key, modifiers);
		if (InterfacePtr<IEventHandler> handler(focus, IID_IEVENTHANDLER); handler) handler->KeyUp(&up);
	}
	return handled;
}

// The nearest tip wins even if its text is empty, and hasTip tells that case from having no tip.
// The point given is the centre of the widget asked about, also when a holder supplies the tip.
PMString TipOf(IControlView* widget, bool* hasTip) {
	if (hasTip) *hasTip = false;
	if (!widget) return PMString();
	const PMPoint where = widget->GetBBox().GetCenter();
	for (const auto& view : PathOf(widget)) {
		InterfacePtr<ITip> tip(view, IID_ITIP);
		if (!tip) continue;
		if (hasTip) *hasTip = true;
		ITip::TipWindowPlacementAdvice advice = ITip::kPlaceBelowMouse;
		return tip->GetTipText(where, &advice);
	}
	return PMString();
}

}  // namespace ui
}  // namespace host
