#include "IEvent.h"
#include "INumoUIPanelUtils.h"
#include "ITreeViewController.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIFormulasPanelAccess.h"
#include "PlugInRegistration.h"
#include "TreeViewEventHandler.h"
#include "UIDNodeID.h"
#include "UtilsBoss.h"

// Clicks in the formula list: the host selects the rows; a double click, or a click with Option, on one row also
// selects that formula's text in the document.
class NumoUIFormulaListTreeViewEventHandler : public TreeViewEventHandler {
public:
	explicit NumoUIFormulaListTreeViewEventHandler(IPMUnknown* boss) : TreeViewEventHandler(boss) {}
	~NumoUIFormulaListTreeViewEventHandler() override = default;

	bool16 LButtonDn(IEvent* e) override {
		const bool16 result = TreeViewEventHandler::LButtonDn(e);
		if (!e || (!e->IsDoubleClick() && !e->OptionAltKeyDown())) return result;
		InterfacePtr<ITreeViewController> treeViewController(this, IID_ITREEVIEWCONTROLLER);
		if (!NUMO_CHECK(treeViewController)) return result;
		NodeIDList selected;
		treeViewController->GetSelectedItems(selected);
		if (selected.size() != 1) return result;
		TreeNodePtr<UIDNodeID> uidNodeID(selected.front());
		if (!NUMO_CHECK(uidNodeID.get())) return result;
		Utils<INumoUIPanelUtils>()->SelectFormula(UIDRef(NumoUIFormulasPanelAccess::FrontDataBase(), uidNodeID->GetUID()));
		return result;
	}
};

REGISTER_PMINTERFACE(NumoUIFormulaListTreeViewEventHandler, kNumoUIFormulaListTreeViewEventHandlerImpl);
