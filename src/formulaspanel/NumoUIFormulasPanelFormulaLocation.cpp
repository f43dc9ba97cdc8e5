#include "CPMUnknown.h"
#include "ICellContent.h"
#include "INumoContextAccess.h"
#include "INumoFormulaLocation.h"
#include "IOwnedItem.h"
#include "IUIDListData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoTerm.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"

// Where the formula edited in the Formulas panel stands: the cell of the panel's first selected formula. The model
// asks it while it parses and evaluates the edit box's text, so that the text reads as that cell's.
class NumoUIFormulasPanelFormulaLocation : public CPMUnknown<INumoFormulaLocation> {
public:
	explicit NumoUIFormulasPanelFormulaLocation(IPMUnknown* boss) : CPMUnknown<INumoFormulaLocation>(boss) {}
	~NumoUIFormulasPanelFormulaLocation() override = default;

	NumoTerm* GetFormulaLocation() override {
		InterfacePtr<IUIDListData> uidListData(this, IID_IUIDLISTDATA);
		if (!NUMO_CHECK(uidListData)) return nullptr;
		const UIDList* uidList = uidListData->GetRef();
		if (!uidList || uidList->IsEmpty()) return nullptr;
		const UIDRef formula = uidList->GetRef(0);
		InterfacePtr<IOwnedItem> ownedItem(formula, IID_IOWNEDITEM);
		if (!NUMO_CHECK(ownedItem)) return nullptr;
		if (!NUMO_CHECK_TRUE(ownedItem->GetDiskPage().IsValid())) return nullptr;
		InterfacePtr<ICellContent> cellContent(ownedItem->QueryCellContent());
		if (!cellContent) return nullptr;
		InterfacePtr<INumoContextAccess> contextAccess(formula, IID_INUMOCONTEXTACCESS);
		if (!NUMO_CHECK(contextAccess)) return nullptr;
		const UIDRef context = contextAccess->GetContextRef();
		const GridAddress cell = cellContent->GetGridAddress();
		return new NumoAddressTerm(context.GetDataBase(), context.GetUID(), kFalse, cell.row, kFalse, cell.col + 1);
	}
};

REGISTER_PMINTERFACE(NumoUIFormulasPanelFormulaLocation, kNumoUIFormulasPanelFormulaLocationImpl);
