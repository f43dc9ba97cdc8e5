#include "IEditBoxAttributes.h"
#include "IEvent.h"
#include "IIntData.h"
#include "INumoUIPanelUtils.h"
#include "IRangeData.h"
#include "ITriStateControlData.h"
#include "InterfacePtr.h"
#include "MEditBoxEventHandler.h"
#include "NumoCheck.h"
#include "NumoUIFormulasPanelAccess.h"
#include "NumoUIFormulasPanelID.h"
#include "PlugInRegistration.h"
#include "UtilsBoss.h"

// The formula edit box's keys: Return and Enter commit the formula, Escape cancels it, and the key focus leaves the
// box only once the formula is committed (or while cells are being picked for it).
class NumoUIEditFormulaEventHandler : public MEditBoxEventHandler {
public:
	explicit NumoUIEditFormulaEventHandler(IPMUnknown* boss) : MEditBoxEventHandler(boss) {}
	~NumoUIEditFormulaEventHandler() override = default;

	bool16 KeyDown(IEvent* e) override {
		bool16 handled = MEditBoxEventHandler::KeyDown(e);
		fCommitKeyPressed = kFalse;
		fCancelKeyPressed = kFalse;
		if (!NUMO_CHECK(e)) return handled;
		const textchar c = e->GetChar();
		if (c == IEvent::kReturnKey || c == IEvent::kEnterKey) {
			InterfacePtr<IPanelControlData> panel(NumoUIFormulasPanelAccess::QueryFormulasPanel());
			if (!panel) return handled;
			if (!SaveSelection(panel)) return handled;
			fCommitKeyPressed = kTrue;
			// A refused text stays in the box: the key goes no further.
			if (!Utils<INumoUIPanelUtils>()->SetNewFormula(panel)) handled = kTrue;
			return handled;
		}
		if (c == IEvent::kEscapeKey) {
			fCancelKeyPressed = kTrue;
			InterfacePtr<IPanelControlData> panel(NumoUIFormulasPanelAccess::QueryFormulasPanel());
			if (!panel) return handled;
			Utils<INumoUIPanelUtils>()->SetOriginalFormula(panel);
		}
		return handled;
	}

	bool16 WillingToGiveUpKeyFocus() override {
		const bool16 willing = Decide();
		fCommitKeyPressed = kFalse;
		fCancelKeyPressed = kFalse;
		return willing;
	}

	bool16 WantsTabKeyFocus() const override { return kFalse; }

	// A key handled in an earlier spell of the focus says nothing about this one: the focus may have gone without
	// a request (the box disabled when its edit ended).
	void GetKeyFocus() override {
		fCommitKeyPressed = kFalse;
		fCancelKeyPressed = kFalse;
		MEditBoxEventHandler::GetKeyFocus();
	}

private:
	bool16 Decide() {
		InterfacePtr<IPanelControlData> panel(NumoUIFormulasPanelAccess::QueryFormulasPanel());
		if (!panel) return kTrue;
		if (!SaveSelection(panel)) return kTrue;
		InterfacePtr<IIntData> intData(panel, IID_IINTDATA);
		if (!NUMO_CHECK(intData)) return kTrue;
		InterfacePtr<ITriStateControlData> selectCellsButtonTriStateControlData =
			NumoUIFormulasPanelAccess::Widget<ITriStateControlData>(panel, kNumoUISelectCellsButtonWidgetID);
		if (!NUMO_CHECK(selectCellsButtonTriStateControlData)) return kTrue;
		if (fCommitKeyPressed || fCancelKeyPressed) return kTrue;
		// The user is picking cells in the layout: the edit goes on, and the picks go to the saved selection.
		if (selectCellsButtonTriStateControlData->IsSelected()) return kTrue;
		if (intData->Get() == kNumoUIFormulaEditIdle) return kTrue;
		return Utils<INumoUIPanelUtils>()->SetNewFormula(panel);
	}

	// The edit box's selection becomes the panel's saved one.
	bool SaveSelection(IPanelControlData* panel) {
		InterfacePtr<IEditBoxAttributes> editBoxAttributes(this, IID_IEDITBOXATTRIBUTES);
		if (!NUMO_CHECK(editBoxAttributes)) return false;
		InterfacePtr<IRangeData> rangeData(panel, IID_IRANGEDATA);
		if (!NUMO_CHECK(rangeData)) return false;
		rangeData->Set(editBoxAttributes->GetSelectionStart(), editBoxAttributes->GetSelectionEnd());
		return true;
	}

	bool16 fCommitKeyPressed = kFalse;
	bool16 fCancelKeyPressed = kFalse;
};

REGISTER_PMINTERFACE(NumoUIEditFormulaEventHandler, kNumoUIEditFormulaEventHandlerImpl);
