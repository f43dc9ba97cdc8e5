/*
 * Makes and fills the tree's rows in two steps: a row widget is created from one resource, the
 * same for every node, and is then given its text. The node carries only a name, so each fill
 * looks the function up in the session's registry and puts its display text into the row's name
 * widget.
 */
#include "CTreeViewWidgetMgr.h"
#include "IControlView.h"
#include "INumoFunction.h"
#include "INumoFunctionRegistry.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIInsertFunctionID.h"
#include "PlugInRegistration.h"
#include "RsrcSpec.h"
#include "StringNodeID.h"

// The rows of the Insert Function dialog's tree: a node holds the function's name, its row shows the function's call
// with its arguments.
class NumoUIFunctionsTreeViewMgr : public CTreeViewWidgetMgr {
public:
	explicit NumoUIFunctionsTreeViewMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, kList) {}
	~NumoUIFunctionsTreeViewMgr() override = default;

	IControlView* CreateWidgetForNode(const NodeID&) const override {
		IControlView* retval = CreateRowFromResource(
			RsrcSpec(MLocaleSetting::GetLocale(), kNumoUIPluginID, kViewRsrcType, kNumoUIFunctionNodeRsrcID, kTrue));
		NUMO_CHECK(retval);
		return retval;
	}

	bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* rowWidget, int32) const override {
		TreeNodePtr<StringNodeID> nodeID(node);
		if (!NUMO_CHECK(nodeID.get())) return kTrue;
		InterfacePtr<INumoFunctionRegistry> functionRegistry(GetExecutionContextSession(), IID_INUMOFUNCTIONREGISTRY);
		if (!NUMO_CHECK(functionRegistry)) return kTrue;
		InterfacePtr<INumoFunction> function(functionRegistry->QueryFunction(nodeID->Get()));
		// The node's string is the lookup key. When no function comes back, the row gets no text
		// here, and kTrue is returned all the same.
		if (!NUMO_CHECK(function)) return kTrue;
		PMString displayText = function->GetDisplayText();
		displayText.Translate();
		SetNodeName(rowWidget, displayText, kNumoUIFunctionNodeNameWidgetID);
		return kTrue;
	}

	void RegisterStyles() override { RegisterStyleWidget(kNumoUIFunctionNodeStyle, kNumoUIFunctionNodeRsrcID, kNumoUIPluginID); }
};

REGISTER_PMINTERFACE(NumoUIFunctionsTreeViewMgr, kNumoUIFunctionsTreeViewMgrImpl);
