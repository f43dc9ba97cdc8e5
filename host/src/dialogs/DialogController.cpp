/*
 * Lets a dialog controller read and write widgets by ID. Each accessor first settles which panel
 * data to search, the panel passed in or the one on the controller's own boss, and then leaves the
 * work to the shared widget helpers. The radio button methods work on the tri-state data directly.
 */
#include "CDialogController.h"
#include "IControlView.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "ITextControlData.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "widgets/WidgetFactory.h"

using host::ui::QueryWidget;

CDialogController::~CDialogController() = default;

// Without a session the fields are still applied, with a nil context.
void CDialogController::ApplyDialog(const WidgetID& widgetID) {
	ISession* session = GetExecutionContextSession();
	ApplyDialogFields(session ? session->GetActiveContext() : nil, widgetID);
}

// The caller owns the returned reference in both cases: a panel passed in gets an AddRef to match
// what QueryInterface does, since the callers put the result in an InterfacePtr that releases it.
IPanelControlData* CDialogController::QueryPanel(IPanelControlData* panel) const {
	if (panel) {
		panel->AddRef();
		return panel;
	}
	return static_cast<IPanelControlData*>(QueryInterface(IID_IPANELCONTROLDATA));
}

void CDialogController::SetTextControlData(const WidgetID& widget, const PMString& text, IPanelControlData* panel,
										   bool16 invalidate, bool16 notifyOfChange) {
	InterfacePtr<IPanelControlData> widgets(QueryPanel(panel));
	host::ui::SetWidgetText(widgets, widget, text, invalidate, notifyOfChange);
}

PMString CDialogController::GetTextControlData(const WidgetID& widget, IPanelControlData* panel) const {
	InterfacePtr<IPanelControlData> widgets(QueryPanel(panel));
	return host::ui::GetWidgetText(widgets, widget);
}

void CDialogController::SetTriStateControlData(const WidgetID& widget, ITriStateControlData::TriState state,
											   IPanelControlData* panel, bool16 invalidate, bool16 notifyOfChange) {
	InterfacePtr<IPanelControlData> widgets(QueryPanel(panel));
	host::ui::SetWidgetState(widgets, widget, state, invalidate, notifyOfChange);
}

ITriStateControlData::TriState CDialogController::GetTriStateControlData(const WidgetID& widget,
																		 IPanelControlData* panel) const {
	InterfacePtr<IPanelControlData> widgets(QueryPanel(panel));
	return host::ui::GetWidgetState(widgets, widget);
}

WidgetID CDialogController::GetSelectedClusterWidget(const WidgetID& cluster, IPanelControlData* panel) const {
	InterfacePtr<IPanelControlData> widgets(QueryPanel(panel));
	IControlView* view = widgets ? widgets->FindWidget(cluster, 9999) : nullptr;
	for (auto& widget : host::ui::WidgetsBelow(view)) {
		// Other kinds of widget in the cluster can carry a tri-state too, so the kind is tested
		// before the state. The first selected radio button wins, and kInvalidWidgetID means that
		// none is selected.
		if (widget->GetWidgetKind() != WidgetKind::kRadioButton) continue;
		InterfacePtr<ITriStateControlData> radio(widget, IID_ITRISTATECONTROLDATA);
		if (radio && radio->IsSelected()) return widget->GetWidgetID();
	}
	return kInvalidWidgetID;
}

// Takes the radio button itself, not its cluster, and does nothing when the panel has no such
// widget.
void CDialogController::SetSelectedClusterWidget(const WidgetID& radio, IPanelControlData* panel, bool16 notifyOfChange) {
	InterfacePtr<IPanelControlData> widgets(QueryPanel(panel));
	InterfacePtr<ITriStateControlData> data(QueryWidget<ITriStateControlData>(widgets, radio));
	if (data) data->Select(kTrue, notifyOfChange);
}

REGISTER_PMINTERFACE(CDialogController, kDialogControllerImpl);
