#include "CDialogController.h"
#include "INumoFormulaPrintData.h"
#include "IPanelControlData.h"
#include "IPrintDialogData.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIFormulaDialogsID.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"

// The print formulas panel in the host's Print dialog: whether formulas print and in which mode, kept by the
// model's print settings on the print data the dialog hands out. The settings are written only when the dialog is
// confirmed: written on validation, they would stay changed when a later panel refused and the user cancelled.
class NumoUIPrintFormulasPanelController : public CDialogController {
public:
	explicit NumoUIPrintFormulasPanelController(IPMUnknown* boss) : CDialogController(boss) {}
	~NumoUIPrintFormulasPanelController() override = default;

	void InitializeDialogFields(IActiveContext*) override {
		InterfacePtr<IPanelControlData> panelControlData;
		InterfacePtr<INumoFormulaPrintData> formulaPrintData = FindPrintData(panelControlData);
		if (!formulaPrintData) return;
		SetTriStateControlData(
			kNumoUIPrintFormulasCheckBoxWidgetID,
			formulaPrintData->GetPrintFormulas() ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected,
			panelControlData, kTrue, kTrue);
		// Another mode leaves the radios as the layout gives them.
		if (const WidgetID radio = RadioOfMode(formulaPrintData->GetMode()); radio != kInvalidWidgetID)
			SetSelectedClusterWidget(radio, panelControlData, kTrue);
	}

	WidgetID ValidateDialogFields(IActiveContext*) override { return kInvalidWidgetID; }

	void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
		InterfacePtr<IPanelControlData> panelControlData;
		InterfacePtr<INumoFormulaPrintData> formulaPrintData = FindPrintData(panelControlData);
		if (!formulaPrintData) return;
		formulaPrintData->SetPrintFormulas(GetTriStateControlData(kNumoUIPrintFormulasCheckBoxWidgetID,
																  panelControlData) == ITriStateControlData::kSelected);
		// No radio selected: the mode stays as it was.
		const WidgetID radio = GetSelectedClusterWidget(kNumoUIPrintFormulasModeClusterWidgetID, panelControlData);
		for (int32 mode = 0; mode <= 2; ++mode)
			if (radio == RadioOfMode(mode)) formulaPrintData->SetMode(mode);
	}

private:
	static WidgetID RadioOfMode(int32 mode) {
		switch (mode) {
			case 0: return kNumoUIPrintFormulasMode0RadioWidgetID;
			case 1: return kNumoUIPrintFormulasMode1RadioWidgetID;
			case 2: return kNumoUIPrintFormulasMode2RadioWidgetID;
			default: return kInvalidWidgetID;
		}
	}

	// The model's print settings on the print data of the Print dialog two levels above the panel; nil, logged,
	// at the first link missing.
	InterfacePtr<INumoFormulaPrintData> FindPrintData(InterfacePtr<IPanelControlData>& panelControlData) const {
		panelControlData.reset(static_cast<IPanelControlData*>(QueryInterface(IID_IPANELCONTROLDATA)));
		if (!NUMO_CHECK(panelControlData)) return {};
		InterfacePtr<IWidgetParent> widget(this, IID_IWIDGETPARENT);
		if (!NUMO_CHECK(widget)) return {};
		InterfacePtr<IWidgetParent> parentWidget(widget->GetParent(), IID_IWIDGETPARENT);
		if (!NUMO_CHECK(parentWidget)) return {};
		IPMUnknown* grandparent = parentWidget->GetParent();
		InterfacePtr<IPanelControlData> parentControlData(grandparent, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(parentControlData)) return {};
		InterfacePtr<IPrintDialogData> printDialogData(grandparent, IID_IPRINTDIALOGDATA);
		if (!NUMO_CHECK(printDialogData)) return {};
		InterfacePtr<INumoFormulaPrintData> formulaPrintData(printDialogData->GetPrintData(),
															 IID_INUMOFORMULAPRINTDATA);
		if (!NUMO_CHECK(formulaPrintData)) return {};
		return formulaPrintData;
	}
};

REGISTER_PMINTERFACE(NumoUIPrintFormulasPanelController, kNumoUIPrintFormulasPanelControllerImpl);
