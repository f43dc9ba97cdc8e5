#include <memory>

#include "CAlert.h"
#include "CDialogController.h"
#include "IIntData.h"
#include "IPanelControlData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIFormulaDialogsID.h"
#include "PlugInRegistration.h"
#include "dialogs/NumoUIChosenFormulas.h"
#include "dialogs/NumoUIFormatFields.h"

// The Number Format Options dialog's controller: it shows the symbols, the positive and negative formats and the
// styles of their results that the chosen formulas share (the workspace's text defaults when none is chosen), and
// checks the four text fields when the user confirms. Every change went to the formulas as it was made.
class NumoUINumberFormatOptionsDialogController : public CDialogController {
public:
	explicit NumoUINumberFormatOptionsDialogController(IPMUnknown* boss) : CDialogController(boss) {}
	~NumoUINumberFormatOptionsDialogController() override = default;

	void InitializeDialogFields(IActiveContext*) override {
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		auto attrList = std::make_shared<AttributeBossList>();
		GetCurrentAttributeBossList(attrList);
		for (const NumoUIFormatFields::Field* field : NumoUIChosenFormulas::Fields())
			if (!NumoUIFormatFields::Show(panelControlData, *field, attrList.get(), Shown())) return;
	}

	// Judged against the values as they stand now: an empty field passes while the formulas show it empty (a mixed
	// value, or one never set), so that the dialog never refuses what it showed. A text refused as its entry ended
	// (OK ends it too) has said why already: its field gets the key focus, not a second alert.
	WidgetID ValidateDialogFields(IActiveContext*) override {
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return kInvalidWidgetID;
		auto attrList = std::make_shared<AttributeBossList>();
		GetCurrentAttributeBossList(attrList);
		InterfacePtr<IIntData> refusedFields(this, IID_IINTDATA);
		for (const NumoUIFormatFields::Field* field : NumoUIChosenFormulas::Fields()) {
			if (!field->alertKey) continue;
			const PMString text = NumoUIFormatFields::Text(panelControlData, field->widget);
			if (text.IsEmpty() && NumoUIFormatFields::ShownText(*field, attrList.get(), Shown()).IsEmpty()) continue;
			if (NumoUIFormatFields::TextPasses(*field, text)) continue;
			if (!refusedFields || !(refusedFields->Get() & NumoUIChosenFormulas::RefusedBit(*field)))
				CAlert::WarningAlert(PMString(field->alertKey));
			return field->widget;
		}
		return kInvalidWidgetID;
	}

	void ApplyDialogFields(IActiveContext*, const WidgetID&) override {}

private:
	static NumoUIFormatFields::ShowOptions Shown() {
		NumoUIFormatFields::ShowOptions options;
		options.symbolsAsMetaChars = true;
		return options;
	}

	void GetCurrentAttributeBossList(std::shared_ptr<AttributeBossList>& list) const {
		NumoUIChosenFormulas(this).CommonAttributes(*list);
	}
};

REGISTER_PMINTERFACE(NumoUINumberFormatOptionsDialogController, kNumoUINumberFormatOptionsDialogControllerImpl);
