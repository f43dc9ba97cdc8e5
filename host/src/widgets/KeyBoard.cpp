/*
 * Gives the key focus to one widget at a time and answers who has it. SetKeyFocus asks the old
 * widget's event handler to let go, then hands over to the new one, and each side is told through
 * its handler and its subject. Modal windows put the current focus on a stack and take it back off
 * without those calls. IsWithin and CanTakeFocus look up the parent chain and the window state for
 * these steps.
 */
#include "widgets/KeyBoard.h"

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "IApplication.h"
#include "IControlView.h"
#include "IEventHandler.h"
#include "IKeyFocus.h"
#include "ISession.h"
#include "ISubject.h"
#include "IWidgetParent.h"
#include "PlugInRegistration.h"
#include "widgets/WidgetFactory.h"
#include "widgets/Windows.h"

namespace host {
namespace ui {

namespace {

void Broadcast(IPMUnknown* widget, const ClassID& message) {
	InterfacePtr<ISubject> subject(widget, IID_ISUBJECT);
	if (subject) subject->Change(message, IID_IKEYFOCUS, nullptr);
}

// IID_IUNKNOWN yields one pointer for a boss whichever interface is passed in, so SetKeyFocus can
// compare pointers. The query adds a reference, which the caller's InterfacePtr takes over.
IPMUnknown* BossOf(IPMUnknown* object) { return object ? object->QueryInterface(IID_IUNKNOWN) : nullptr; }

// The widget's answer to whether it has the focus.
class KeyFocusImpl final : public CPMUnknown<IKeyFocus> {
public:
	using CPMUnknown::CPMUnknown;
	bool16 HasKeyFocus() const override {
		KeyBoardImpl* keyboard = HostKeyBoard();
		return keyboard && keyboard->Focus() && IsSameObject(keyboard->Focus(), this);
	}
	bool16 CanTakeKeyFocus() const override { return CanTakeFocus(this); }
};

}  // namespace

KeyBoardImpl::~KeyBoardImpl() = default;

IKeyFocus* KeyBoardImpl::QueryKeyFocus() const {
	return fFocus ? static_cast<IKeyFocus*>(fFocus->QueryInterface(IID_IKEYFOCUS)) : nullptr;
}

// A widget that cannot take the focus is turned down before the old one is asked, so the old one
// keeps it. Passing nil just clears the focus.
bool16 KeyBoardImpl::SetKeyFocus(IPMUnknown* widget) {
	InterfacePtr<IPMUnknown> target(BossOf(widget));
	if (target && fFocus && target.get() == fFocus.get()) return kTrue;
	if (target && !CanTakeFocus(target)) return kFalse;
	if (fFocus) {
		InterfacePtr<IPMUnknown> old = fFocus;
		InterfacePtr<IEventHandler> handler(old, IID_IEVENTHANDLER);
		if (handler && !handler->WillingToGiveUpKeyFocus()) return kFalse;
		// The answer may have moved the focus already; the widget asked lets go of it only if it still has it.
		if (fFocus.get() == old.get()) {
			fFocus.reset();
			if (handler) handler->GiveUpKeyFocus();
			Broadcast(old, kLostKeyFocusMessage);
		}
	}
	// Handlers and observers of the old widget have run by now and may have moved the focus or
	// disabled the target, so both are checked again.
	if (target && !fFocus && CanTakeFocus(target)) {
		fFocus = target;
		InterfacePtr<IEventHandler> handler(target, IID_IEVENTHANDLER);
		if (handler) handler->GetKeyFocus();
		Broadcast(target, kGotKeyFocusMessage);
	}
	return !target || fFocus.get() == target.get();
}

// An empty focus is pushed too, so that each LeaveModal finds its own entry. With A focused and
// then B in a nested dialog, the stack is A, B and unwinds to B, then A.
void KeyBoardImpl::EnterModal() {
	fSaved.push_back(std::move(fFocus));
	fFocus.reset();
}

void KeyBoardImpl::LeaveModal() {
	if (fSaved.empty()) return;
	InterfacePtr<IPMUnknown> saved = std::move(fSaved.back());
	fSaved.pop_back();
	fFocus.reset();
	if (saved && CanTakeFocus(saved)) fFocus = saved;
}

void KeyBoardImpl::DropFocusWithin(const IPMUnknown* widget) {
	if (fFocus && IsWithin(fFocus, widget)) fFocus.reset();
	// Saved entries are emptied but not erased, or the stack would no longer match the LeaveModal
	// calls still to come.
	for (auto& saved : fSaved)
		if (saved && IsWithin(saved, widget)) saved.reset();
}

void KeyBoardImpl::Reset() {
	fFocus.reset();
	fSaved.clear();
}

KeyBoardImpl* HostKeyBoard() {
	ISession* session = GetExecutionContextSession();
	if (!session) return nullptr;
	InterfacePtr<IApplication> app(session->QueryApplication());
	InterfacePtr<IKeyBoard> keyboard(app, IID_IKEYBOARD);
	return dynamic_cast<KeyBoardImpl*>(keyboard.get());  // the application boss keeps it
}

bool IsWithin(const IPMUnknown* widget, const IPMUnknown* ancestor) {
	if (!widget || !ancestor) return false;
	InterfacePtr<IPMUnknown> current(const_cast<IPMUnknown*>(widget)->QueryInterface(IID_IUNKNOWN));
	while (current) {
		if (IsSameObject(current, ancestor)) return true;
		InterfacePtr<IWidgetParent> parent(current, IID_IWIDGETPARENT);
		IPMUnknown* up = parent ? parent->GetParent() : nullptr;
		current.reset(up ? up->QueryInterface(IID_IUNKNOWN) : nullptr);
	}
	return false;
}

bool CanTakeFocus(const IPMUnknown* widget) {
	if (!widget) return false;
	InterfacePtr<IControlView> view(widget, IID_ICONTROLVIEW);
	InterfacePtr<IEventHandler> handler(widget, IID_IEVENTHANDLER);
	if (!view || !handler || !handler->CanHaveKeyFocus()) return false;
	if (!view->IsVisible() || !view->IsEnabled()) return false;
	Windows* windows = Windows::Get();
	return windows && windows->IsWindowShown(RootOf(widget));
}

}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(host::ui::KeyBoardImpl, kKeyBoardImpl);
REGISTER_PMINTERFACE(host::ui::KeyFocusImpl, kKeyFocusImpl);
