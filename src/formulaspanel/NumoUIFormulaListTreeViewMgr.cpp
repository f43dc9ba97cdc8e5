/*
 * Builds row widgets from a resource and fills them when the tree view hands over a node. The node
 * carries only a UID, so text and result are read from the front document's formula at each call
 * and no copy is kept here. Both texts go through Verbatim, since a formula's text could otherwise
 * be taken for a string key.
 */
#include "CTreeViewWidgetMgr.h"
#include "IControlView.h"
#include "INumoFormula.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIFormulasPanelAccess.h"
#include "NumoUIFormulasPanelID.h"
#include "PlugInRegistration.h"
#include "RsrcSpec.h"
#include "UIDNodeID.h"

// The rows of the formula list: each shows its formula's text and result.
class NumoUIFormulaListTreeViewMgr : public CTreeViewWidgetMgr {
public:
	explicit NumoUIFormulaListTreeViewMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, kList) {}
	~NumoUIFormulaListTreeViewMgr() override = default;

	IControlView* CreateWidgetForNode(const NodeID&) const override {
		IControlView* retval = CreateRowFromResource(
			RsrcSpec(MLocaleSetting::GetLocale(), kNumoUIPluginID, kViewRsrcType, kNumoUIFormulaListNodeRsrcID, kTrue));
		NUMO_CHECK(retval);
		return retval;
	}

	bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* rowWidget, int32) const override {
		TreeNodePtr<UIDNodeID> nodeID(node);
		if (!NUMO_CHECK(nodeID.get())) return kFalse;
		InterfacePtr<INumoFormula> formula(NumoUIFormulasPanelAccess::FrontDataBase(), nodeID->GetUID(), IID_INUMOFORMULA);
		if (!NUMO_CHECK(formula)) return kFalse;
		PMString rowText(formula->GetText());
		// Stands when the formula is empty or its result cannot be had, so the result column is
		// never left with an older row's value.
		PMString resultText("?");
		if (rowText.IsEmpty()) {
			rowText = PMString(kNumoUIEmptyFormulaKey);
			// Translated here because Verbatim below switches translation off; later the bare key
			// would be shown.
			rowText.Translate();
		} else {
			WideString value;
			if (formula->GetResultText(value, nil) == kSuccess) resultText = PMString(value);
		}
		SetNodeName(rowWidget, NumoUIFormulasPanelAccess::Verbatim(rowText), kNumoUIFormulaNodeTextWidgetID);
		SetNodeName(rowWidget, NumoUIFormulasPanelAccess::Verbatim(resultText), kNumoUIFormulaNodeResultWidgetID);
		return kTrue;
	}
};

REGISTER_PMINTERFACE(NumoUIFormulaListTreeViewMgr, kNumoUIFormulaListTreeViewMgrImpl);
