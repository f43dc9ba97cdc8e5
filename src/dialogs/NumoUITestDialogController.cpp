#include "CDialogController.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"

// The formula test dialog keeps nothing: its observer shows how the model reads the typed formula, and OK and Cancel
// both just close it.
class NumoUITestDialogController : public CDialogController {
public:
	explicit NumoUITestDialogController(IPMUnknown* boss) : CDialogController(boss) {}
	~NumoUITestDialogController() override = default;

	void InitializeDialogFields(IActiveContext*) override {}
	WidgetID ValidateDialogFields(IActiveContext*) override { return kInvalidWidgetID; }
	void ApplyDialogFields(IActiveContext*, const WidgetID&) override {}
};

REGISTER_PMINTERFACE(NumoUITestDialogController, kNumoUITestDialogControllerImpl);
