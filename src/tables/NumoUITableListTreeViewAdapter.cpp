#include "CreateObject.h"
#include "IActiveContext.h"
#include "INumoContextMgr.h"
#include "InterfacePtr.h"
#include "ListTreeViewAdapter.h"
#include "NumoUIPanels.h"
#include "NumoUITablesPanelID.h"
#include "PlugInRegistration.h"
#include "TableIDs.h"
#include "UIDNodeID.h"

// The rows of the Tables panel: the named tables of the front document, in the order of its contexts.
class NumoUITableListTreeViewAdapter : public ListTreeViewAdapter {
public:
	explicit NumoUITableListTreeViewAdapter(IPMUnknown* boss) : ListTreeViewAdapter(boss), fTables(::GetDataBase(boss)) {}
	~NumoUITableListTreeViewAdapter() override = default;

	NodeID GetRootNode() const override { return UIDNodeID::Create(kInvalidUID); }

	int32 GetNumListItems() const override {
		fTables.Clear();
		InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
		if (!contextMgr) return 0;
		for (int32 i = 0; i < contextMgr->GetContextCount(); ++i)
			if (contextMgr->GetNthContextClass(i) == kTableModelBoss) fTables.Append(contextMgr->GetNthContextUID(i));
		return fTables.Length();
	}

	// The list the last count built; an index outside it names no row.
	NodeID GetNthListItem(const int32& n) const override {
		if (n < 0 || n >= fTables.Length()) return kInvalidNodeID;
		return UIDNodeID::Create(fTables.At(n));
	}

private:
	mutable UIDList fTables;
};

REGISTER_PMINTERFACE(NumoUITableListTreeViewAdapter, kNumoUITableListTreeViewAdapterImpl);
