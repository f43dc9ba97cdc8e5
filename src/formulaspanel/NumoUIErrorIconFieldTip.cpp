/*
 * Climbs from the icon to its row, takes the row's node for the formula's UID, and asks that
 * formula in the context document for its error text. A missing widget, node or formula is logged
 * and gives an empty tip.
 */
#include "CPMUnknown.h"
#include "CreateObject.h"
#include "IActiveContext.h"
#include "IDocument.h"
#include "INumoFormula.h"
#include "ISession.h"
#include "ITip.h"
#include "ITreeNodeIDData.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"
#include "UIDNodeID.h"

// The tip of the warning icon of a name row: the error text of the name's formula, read afresh each time.
class NumoUIErrorIconFieldTip : public CPMUnknown<ITip> {
public:
	explicit NumoUIErrorIconFieldTip(IPMUnknown* boss) : CPMUnknown<ITip>(boss) {}
	~NumoUIErrorIconFieldTip() override = default;

	PMString GetTipText(const PMPoint&, TipWindowPlacementAdvice*) override {
		PMString tipText;
		InterfacePtr<IWidgetParent> widgetParent(this, IID_IWIDGETPARENT);
		if (!NUMO_CHECK(widgetParent)) return tipText;
		InterfacePtr<ITreeNodeIDData> treeNodeIDData(widgetParent->GetParent(), IID_ITREENODEIDDATA);
		if (!NUMO_CHECK(treeNodeIDData)) return tipText;
		TreeNodePtr<UIDNodeID> uidNodeID(treeNodeIDData->Get());
		if (!NUMO_CHECK(uidNodeID.get())) return tipText;
		ISession* session = GetExecutionContextSession();
		IActiveContext* context = session ? session->GetActiveContext() : nullptr;
		IDocument* document = context ? context->GetContextDocument() : nullptr;
		InterfacePtr<INumoFormula> formula(::GetDataBase(document), uidNodeID->GetUID(), IID_INUMOFORMULA);
		if (!NUMO_CHECK(formula)) return tipText;
		WideString value;
		// The value is dropped: the tip is what the call writes through its second argument, so it
		// stays empty when nothing is written there.
		formula->GetResultText(value, &tipText, 0, 0);
		// Error text is ready to show; marked as translated, it is not looked up as a string key.
		tipText.SetTranslated();
		return tipText;
	}
};

REGISTER_PMINTERFACE(NumoUIErrorIconFieldTip, kNumoUIErrorIconFieldTipImpl);
