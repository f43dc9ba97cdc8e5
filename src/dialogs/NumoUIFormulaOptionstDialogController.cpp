#include <memory>

#include "CDialogController.h"
#include "IActiveContext.h"
#include "IControlView.h"
#include "INumoUISelectionSuite.h"
#include "IPanelControlData.h"
#include "ISelectionManager.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIFormatAttributes.h"
#include "NumoUIFormulaDialogsID.h"
#include "PlugInRegistration.h"
#include "dialogs/NumoUIFormatFields.h"

// The Formula Options dialog's controller: it shows the format that the formulas of the selection share (the
// workspace's text defaults without a selection suite), with the format group enabled as far as the selection may
// be changed. Every change goes to the formulas as it is made (the dialog's observer), so OK only closes.
class NumoUIFormulaOptionstDialogController : public CDialogController {
public:
	explicit NumoUIFormulaOptionstDialogController(IPMUnknown* boss) : CDialogController(boss) {}
	~NumoUIFormulaOptionstDialogController() override = default;

	void InitializeDialogFields(IActiveContext* activeContext) override {
		auto attrList = std::make_shared<AttributeBossList>();
		if (!NUMO_CHECK(attrList.get())) return;
		if (!NUMO_CHECK(activeContext)) return;
		InterfacePtr<INumoUISelectionSuite> suite(activeContext->GetContextSelection(), IID_INUMOUISELECTIONSUITE);
		if (suite) {
			suite->GetFormulaAttributes(attrList);
		} else {
			ISession* session = GetExecutionContextSession();
			IActiveContext* current = session ? session->GetActiveContext() : nullptr;
			if (!NumoUIFormatAttributes::ReadDefaults(current ? current->GetContextWorkspace() : nullptr,
													  NumoUIFormatAttributes::kReadOrder, 15, *attrList))
				return;
		}
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		IControlView* controlView = panelControlData->FindWidget(kNumoUIFormulaOptionsFormatGroupWidgetID, 9999);
		if (!NUMO_CHECK(controlView)) return;
		controlView->Enable(!suite || suite->AllowTextAttrChange(), kTrue);
		// A disabled group shows nothing: every field blank, as for a mixed value.
		const AttributeBossList* shown = controlView->IsEnabled() ? attrList.get() : nullptr;
		NumoUIFormatFields::ShowOptions options;
		options.notifyType = true;
		for (const NumoUIFormatFields::Field& field : NumoUIFormatFields::kFields)
			if (!NumoUIFormatFields::Show(panelControlData, field, shown, options)) return;
	}

	// Each field was judged as its entry ended: the dialog closes in any state.
	WidgetID ValidateDialogFields(IActiveContext*) override { return kInvalidWidgetID; }
	void ApplyDialogFields(IActiveContext*, const WidgetID&) override {}
};

REGISTER_PMINTERFACE(NumoUIFormulaOptionstDialogController, kNumoUIFormulaOptionstDialogControllerImpl);
