#include "INumoSortData.h"
#include "IWidgetParent.h"
#include "IntNodeID.h"
#include "InterfacePtr.h"
#include "ListTreeViewAdapter.h"
#include "NumoCheck.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"

// The Sort dialog's levels list: one row per level of the dialog's working sort data, its node the level's place.
class NumoUISortTreeViewAdapter : public ListTreeViewAdapter {
public:
	explicit NumoUISortTreeViewAdapter(IPMUnknown* boss) : ListTreeViewAdapter(boss) {}

	NodeID GetRootNode() const override { return IntNodeID::Create(-1); }

	int32 GetNumListItems() const override {
		InterfacePtr<IWidgetParent> widgetParent(this, IID_IWIDGETPARENT);
		if (!NUMO_CHECK(widgetParent)) return 0;
		InterfacePtr<INumoSortData> working(
			static_cast<INumoSortData*>(widgetParent->QueryParentFor(IID_INUMOSORTDATA)));
		if (!NUMO_CHECK(working)) return 0;
		return working->GetKeyCount();
	}

	NodeID GetNthListItem(const int32& n) const override { return IntNodeID::Create(n); }

	~NumoUISortTreeViewAdapter() override = default;
};

REGISTER_PMINTERFACE(NumoUISortTreeViewAdapter, kNumoUISortTreeViewAdapterImpl);
