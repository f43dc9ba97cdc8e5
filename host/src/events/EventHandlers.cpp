// The host's event handlers of the widget kinds.
#include "CEventHandler.h"
#include "IControlView.h"
#include "ISubject.h"
#include "ITriStateControlData.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "events/HostEvent.h"

CEventHandler::~CEventHandler() = default;

namespace host {
namespace ui {

IPMUnknown* TargetOf(const IEvent* e) {
	auto* event = dynamic_cast<const HostEvent*>(e);
	return event ? event->Target() : nullptr;
}

namespace {

// A push button: each press is reported as kTrueStateMessage, on the tri-state and on the boolean protocol; it
// stays unselected.
class ButtonEventHandler final : public CEventHandler {
public:
	using CEventHandler::CEventHandler;
	bool16 LButtonDn(IEvent*) override {
		InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
		if (view) view->Hilite(kTrue);
		return kTrue;
	}
	bool16 LButtonUp(IEvent*) override {
		InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
		if (view) view->Hilite(kFalse);
		if (view && !view->IsEnabled()) return kTrue;
		InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
		if (!subject) return kTrue;
		subject->Change(kTrueStateMessage, IID_ITRISTATECONTROLDATA, nullptr);
		subject->Change(kTrueStateMessage, IID_IBOOLEANCONTROLDATA, nullptr);
		return kTrue;
	}
};

// A check box or tri-state button: a click selects it, or unselects it when it is selected.
class ToggleEventHandler final : public CEventHandler {
public:
	using CEventHandler::CEventHandler;
	bool16 LButtonDn(IEvent*) override { return kTrue; }
	bool16 LButtonUp(IEvent*) override {
		InterfacePtr<ITriStateControlData> state(this, IID_ITRISTATECONTROLDATA);
		if (state) state->SetState(state->IsSelected() ? ITriStateControlData::kUnselected : ITriStateControlData::kSelected);
		return kTrue;
	}
};

// A radio button: a click selects it, and its cluster unselects the others.
class RadioEventHandler final : public CEventHandler {
public:
	using CEventHandler::CEventHandler;
	bool16 LButtonDn(IEvent*) override { return kTrue; }
	bool16 LButtonUp(IEvent*) override {
		InterfacePtr<ITriStateControlData> state(this, IID_ITRISTATECONTROLDATA);
		if (state) state->Select();
		return kTrue;
	}
};

}  // namespace
}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(CEventHandler, kEventHandlerImpl);
REGISTER_PMINTERFACE(host::ui::ButtonEventHandler, kButtonEventHandlerImpl);
REGISTER_PMINTERFACE(host::ui::ToggleEventHandler, kToggleEventHandlerImpl);
REGISTER_PMINTERFACE(host::ui::RadioEventHandler, kRadioEventHandlerImpl);
