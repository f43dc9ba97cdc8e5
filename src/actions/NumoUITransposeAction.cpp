/*
 * Chooses between transposing the selected cells and the whole table, then leaves the work to one
 * model command. The command gets the table as its item and the area as separate data, and both
 * are set before it is processed.
 */
#include "NumoUITransposeAction.h"

#include "CmdUtils.h"
#include "ICommand.h"
#include "IGridAreaData.h"
#include "ITableModel.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIActionInputs.h"

void NumoUITransposeAction::Transpose(IActiveContext* activeContext) {
	InterfacePtr<INumoUISelectionSuite> suite = NumoUIActionInputs::UISuite(activeContext);
	if (!NUMO_CHECK(suite)) return;
	IDataBase* db = NumoUIActionInputs::FrontDataBase();
	if (!NUMO_CHECK(db)) return;
	InterfacePtr<ITableModel> tableModel(db, suite->GetTableUID(), IID_ITABLEMODEL);
	if (!NUMO_CHECK(tableModel)) return;
	const GridArea total = tableModel->GetTotalArea();
	const GridArea selected = suite->GetSelectedArea();
	// A 3 by 3 selection is transposed in place, as it keeps its shape; a 2 by 3 selection or a
	// single cell means the whole table.
	const bool square = selected.ColCount() == selected.RowCount() && selected.ColCount() > 1;
	InterfacePtr<ICommand> transposeCmd(CmdUtils::CreateCommand(kNumoTransposeTableCmdBoss));
	if (!NUMO_CHECK(transposeCmd)) return;
	transposeCmd->SetItemList(UIDList(UIDRef(db, suite->GetTableUID())));
	InterfacePtr<IGridAreaData> gridAreaData(transposeCmd, IID_IGRIDAREADATA);
	if (!NUMO_CHECK(gridAreaData)) return;
	gridAreaData->Set(square ? selected : total);
	NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(transposeCmd), transposeCmd);
}
