/*
 * Links the answer to a refused formula back to the Formulas panel. Opening the alert highlights
 * its Cancel button, validation lets everything through, and applying the dialog asks the panel
 * utilities to set the original formula again. Closing it without applying leaves the panel's edit
 * untouched by this controller.
 */
#include "CDialogController.h"
#include "DialogIDs.h"
#include "IControlView.h"
#include "INumoUIPanelUtils.h"
#include "IPanelControlData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIFormulasPanelID.h"
#include "PlugInRegistration.h"
#include "UtilsBoss.h"
#include "formulaspanel/NumoUIFormulasPanelAccess.h"

// The alert that tells why the Formulas panel refused a formula: its opener writes the message; OK abandons the
// edit, any other close lets it go on.
class NumoUIWarningAlertDialogController : public CDialogController {
public:
	explicit NumoUIWarningAlertDialogController(IPMUnknown* boss) : CDialogController(boss) {}
	~NumoUIWarningAlertDialogController() override = default;

	void InitializeDialogFields(IActiveContext*) override {
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		IControlView* controlView = panelControlData->FindWidget(kCancelButton_WidgetID, 9999);
		if (!NUMO_CHECK(controlView)) return;
		controlView->Hilite(kTrue);
	}

	WidgetID ValidateDialogFields(IActiveContext*) override { return kInvalidWidgetID; }

	void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
		// This is the Formulas panel's data, not that of the alert, as the formula being edited
		// lives there. If the panel cannot be found, nothing is reset.
		InterfacePtr<IPanelControlData> panelControlData(NumoUIFormulasPanelAccess::QueryFormulasPanel());
		if (!NUMO_CHECK(panelControlData)) return;
		Utils<INumoUIPanelUtils>()->SetOriginalFormula(panelControlData);
	}
};

REGISTER_PMINTERFACE(NumoUIWarningAlertDialogController, kNumoUIWarningAlertDialogControllerImpl);
