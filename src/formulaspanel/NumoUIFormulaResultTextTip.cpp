/*
 * Finds the formula the way the row was filled, from the parent widget's node to the UID to the
 * front document, and evaluates it for the tip; a missing step gives an empty tip.
 */
#include "CPMUnknown.h"
#include "INumoFormula.h"
#include "ITip.h"
#include "ITreeNodeIDData.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIFormulasPanelAccess.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"
#include "UIDNodeID.h"

// The tip of a row's result: the formula's value as the model writes it, its error text included.
class NumoUIFormulaResultTextTip : public CPMUnknown<ITip> {
public:
	explicit NumoUIFormulaResultTextTip(IPMUnknown* boss) : CPMUnknown<ITip>(boss) {}
	~NumoUIFormulaResultTextTip() override = default;

	PMString GetTipText(const PMPoint&, TipWindowPlacementAdvice*) override {
		InterfacePtr<IWidgetParent> widgetParent(this, IID_IWIDGETPARENT);
		if (!NUMO_CHECK(widgetParent)) return PMString();
		InterfacePtr<ITreeNodeIDData> treeNodeIDData(widgetParent->GetParent(), IID_ITREENODEIDDATA);
		if (!NUMO_CHECK(treeNodeIDData)) return PMString();
		TreeNodePtr<UIDNodeID> nodeID(treeNodeIDData->Get());
		if (!NUMO_CHECK(nodeID.get())) return PMString();
		InterfacePtr<INumoFormula> formula(NumoUIFormulasPanelAccess::FrontDataBase(), nodeID->GetUID(), IID_INUMOFORMULA);
		if (!NUMO_CHECK(formula)) return PMString();
		WideString value;
		// The return code is left alone on purpose of showing errors too: where the row falls back
		// to "?" on failure, the tip shows whatever text the model put in value.
		formula->GetResultText(value, nil);
		return NumoUIFormulasPanelAccess::Verbatim(PMString(value));
	}
};

REGISTER_PMINTERFACE(NumoUIFormulaResultTextTip, kNumoUIFormulaResultTextTipImpl);
