/*
 * Lets an observer work on widgets by their ID. Each helper gets the panel to search from
 * QueryPanel and passes it to the shared lookups of the widget factory. Attaching and detaching go
 * through the found widget's ISubject and report whether there was one; the text and state helpers
 * give no such sign.
 */
#include "CWidgetObserver.h"
#include "IControlView.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "ITextControlData.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "widgets/WidgetFactory.h"

CWidgetObserver::CWidgetObserver(IPMUnknown* boss, const PMIID& attachIID) : CObserver(boss, attachIID) {}

CWidgetObserver::~CWidgetObserver() = default;

// A given panel is final: if it lacks the interface the result is nil, with no fallback. Without
// one, the observer's own boss is tried first, then the widgets that hold it. The result is a new
// reference, which callers keep in an InterfacePtr.
IPanelControlData* CWidgetObserver::QueryPanel(IPMUnknown* panel) const {
	if (panel) return static_cast<IPanelControlData*>(panel->QueryInterface(IID_IPANELCONTROLDATA));
	if (auto* own = static_cast<IPanelControlData*>(QueryInterface(IID_IPANELCONTROLDATA))) return own;
	InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
	return parent ? static_cast<IPanelControlData*>(parent->QueryParentFor(IID_IPANELCONTROLDATA)) : nullptr;
}

using host::ui::QueryWidget;

bool16 CWidgetObserver::AttachToWidget(const WidgetID& widget, const PMIID& protocol, const PMIID& observerIID,
									   IPanelControlData* panel) {
	InterfacePtr<IPanelControlData> widgets(QueryPanel(panel));
	InterfacePtr<ISubject> subject(QueryWidget<ISubject>(widgets, widget));
	// Covers three cases alike: no panel, no such widget in it, or a widget without a subject.
	// Nothing has been attached then.
	if (!subject) return kFalse;
	subject->AttachObserver(this, protocol, observerIID);
	return kTrue;
}

// The protocol and observer ID tell one attachment from another, so pass the same values as to
// AttachToWidget, and a panel that leads to the same widget.
bool16 CWidgetObserver::DetachFromWidget(const WidgetID& widget, const PMIID& protocol, const PMIID& observerIID,
										 IPanelControlData* panel) {
	InterfacePtr<IPanelControlData> widgets(QueryPanel(panel));
	InterfacePtr<ISubject> subject(QueryWidget<ISubject>(widgets, widget));
	if (!subject) return kFalse;
	subject->DetachObserver(this, protocol, observerIID);
	return kTrue;
}

void CWidgetObserver::SetTextControlData(const WidgetID& widget, const PMString& text, IPMUnknown* panel,
										 bool16 invalidate, bool16 notifyOfChange) {
	InterfacePtr<IPanelControlData> widgets(QueryPanel(panel));
	host::ui::SetWidgetText(widgets, widget, text, invalidate, notifyOfChange);
}

// An empty string can mean an empty text, a missing widget or no panel.
PMString CWidgetObserver::GetTextControlData(const WidgetID& widget, IPMUnknown* panel) const {
	InterfacePtr<IPanelControlData> widgets(QueryPanel(panel));
	return host::ui::GetWidgetText(widgets, widget);
}

void CWidgetObserver::SetTriStateControlData(const WidgetID& widget, ITriStateControlData::TriState state,
											 IPMUnknown* panel, bool16 invalidate, bool16 notifyOfChange) {
	InterfacePtr<IPanelControlData> widgets(QueryPanel(panel));
	host::ui::SetWidgetState(widgets, widget, state, invalidate, notifyOfChange);
}

ITriStateControlData::TriState CWidgetObserver::GetTriStateControlData(const WidgetID& widget, IPMUnknown* panel) const {
	InterfacePtr<IPanelControlData> widgets(QueryPanel(panel));
	return host::ui::GetWidgetState(widgets, widget);
}
