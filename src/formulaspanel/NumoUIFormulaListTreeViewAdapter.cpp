#include "INumoFormulaList.h"
#include "InterfacePtr.h"
#include "ListTreeViewAdapter.h"
#include "NumoCheck.h"
#include "NumoUIFormulasPanelAccess.h"
#include "NumoUIFormulasPanelID.h"
#include "PlugInRegistration.h"
#include "UIDNodeID.h"

// The rows of the formula list: every formula of the front document, in the order of the model's list.
class NumoUIFormulaListTreeViewAdapter : public ListTreeViewAdapter {
public:
	explicit NumoUIFormulaListTreeViewAdapter(IPMUnknown* boss) : ListTreeViewAdapter(boss) {}
	~NumoUIFormulaListTreeViewAdapter() override = default;

	NodeID GetRootNode() const override { return UIDNodeID::Create(kInvalidUID); }

	int32 GetNumListItems() const override {
		InterfacePtr<INumoFormulaList> formulaList(NumoUIFormulasPanelAccess::FrontDocument(), IID_INUMOFORMULALIST);
		return formulaList ? formulaList->GetCount() : 0;
	}

	NodeID GetNthListItem(const int32& index) const override {
		InterfacePtr<INumoFormulaList> formulaList(NumoUIFormulasPanelAccess::FrontDocument(), IID_INUMOFORMULALIST);
		if (!NUMO_CHECK(formulaList)) return kInvalidNodeID;
		return UIDNodeID::Create(formulaList->GetNthUID(index));
	}

	// The model's list knows where each formula stands: the tree view asks this for every selected row when the list
	// changes, and a walk over the rows would make that cost the length of the list.
	int32 GetChildIndex(const NodeID& parent, const NodeID& child) const override {
		TreeNodePtr<UIDNodeID> uidNodeID(child);
		if (parent != GetRootNode() || !uidNodeID) return -1;
		InterfacePtr<INumoFormulaList> formulaList(NumoUIFormulasPanelAccess::FrontDocument(), IID_INUMOFORMULALIST);
		return formulaList ? formulaList->GetIndex(uidNodeID->GetUID()) : -1;
	}
};

REGISTER_PMINTERFACE(NumoUIFormulaListTreeViewAdapter, kNumoUIFormulaListTreeViewAdapterImpl);
