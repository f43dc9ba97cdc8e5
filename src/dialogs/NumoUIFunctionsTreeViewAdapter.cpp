/*
 * Feeds the tree from the filtered function list on the same boss: the base class asks for the
 * number of items and for the node at an index, and gets a node whose string is the function's
 * name. The list is queried anew at each call, so no copy here can fall behind it.
 */
#include "INumoUIFilteredFunctionList.h"
#include "InterfacePtr.h"
#include "ListTreeViewAdapter.h"
#include "NumoCheck.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"
#include "StringNodeID.h"

// The rows of the Insert Function dialog's tree: the names of the catalogue on the tree's own boss, in its order.
class NumoUIFunctionsTreeViewAdapter : public ListTreeViewAdapter {
public:
	explicit NumoUIFunctionsTreeViewAdapter(IPMUnknown* boss) : ListTreeViewAdapter(boss) {}
	~NumoUIFunctionsTreeViewAdapter() override = default;

	NodeID GetRootNode() const override { return StringNodeID::Create(PMString("Root", PMString::kTranslateDuringCall)); }

	int32 GetNumListItems() const override {
		InterfacePtr<INumoUIFilteredFunctionList> filteredFunctionList(this, IID_INUMOUIFILTEREDFUNCTIONLIST);
		if (!NUMO_CHECK(filteredFunctionList)) return 0;
		return filteredFunctionList->GetNumListItems();
	}

	NodeID GetNthListItem(const int32& index) const override {
		InterfacePtr<INumoUIFilteredFunctionList> filteredFunctionList(this, IID_INUMOUIFILTEREDFUNCTIONLIST);
		PMString name;
		// Without the list the node is still made, from an empty name.
		if (NUMO_CHECK(filteredFunctionList)) name = filteredFunctionList->GetNthListItem(index);
		name.Translate();
		return StringNodeID::Create(name);
	}
};

REGISTER_PMINTERFACE(NumoUIFunctionsTreeViewAdapter, kNumoUIFunctionsTreeViewAdapterImpl);
