// The model's commands on a table's cells: transposing a table or a square area of it, and the references that
// follow the cells when rows or columns come or go.
#include <algorithm>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "IGridAreaData.h"
#include "ITableCommandData.h"
#include "ITableModel.h"
#include "InterfacePtr.h"
#include "NumoCommand.h"
#include "NumoFormulaEngine.h"
#include "NumoModelIDs.h"
#include "NumoTableMoves.h"
#include "PlugInRegistration.h"

namespace numomodel {

namespace {

// A host table command on the table, processed inside the model's: its changes go or stay with the model's.
ErrorCode ChangeTable(IDataBase* db, UID table, ITableCommandData::Operation operation, int32 at, int32 count,
					  std::vector<ITableCommandData::CellMove> moves = {}) {
	InterfacePtr<ICommand> command(CmdUtils::CreateCommand(kTableCommandBoss));
	InterfacePtr<ITableCommandData> data(command, IID_ITABLECOMMANDDATA);
	if (!command || !data) return kFailure;
	data->Set(operation, at, count);
	data->SetCellMoves(std::move(moves));
	command->SetItemList(UIDList(db, {table}));
	return CmdUtils::ProcessCommand(command);
}

// Item list: a table; IGridAreaData: the area to transpose, the whole table or a square area of it without merged
// cells. The cell at (top + i, left + j) goes to (top + j, left + i) with its text, formats and formulas, and every
// reference to the area follows it. A whole table of r rows and c columns becomes one of c rows and r columns.
class TransposeTableCmd final : public NumoCommand {
public:
	using NumoCommand::NumoCommand;

protected:
	ErrorCode Change() override {
		IDataBase* db = DB();
		InterfacePtr<IGridAreaData> areaData = Data<IGridAreaData>(IID_IGRIDAREADATA);
		if (!db || ItemList().Length() != 1 || !areaData) return kInvalidParameterError;
		const UID table = ItemList().At(0);
		InterfacePtr<ITableModel> model(db, table, IID_ITABLEMODEL);
		if (!model) return kInvalidParameterError;
		const GridArea total = model->GetTotalArea();
		const GridArea area = areaData->Get();
		const bool whole = area == total;
		if (area.IsEmpty() || area.topRow < 0 || area.leftCol < 0 || area.bottomRow > total.bottomRow ||
			area.rightCol > total.rightCol || (!whole && area.RowCount() != area.ColCount()))
			return kInvalidParameterError;
		for (int32 r = area.topRow; r < area.bottomRow; ++r)
			for (int32 c = area.leftCol; c < area.rightCol; ++c) {
				const GridArea cell = model->GetCellArea(GridAddress(r, c));
				if (cell.RowCount() != 1 || cell.ColCount() != 1) return kNumoMergedCellsErrorCode;
			}
		const int32 rows = area.RowCount(), cols = area.ColCount(), side = std::max(rows, cols);
		// A table that is not square grows to a square, is transposed, and loses what its other side has more.
		if (rows < cols)
			if (ErrorCode e = ChangeTable(db, table, ITableCommandData::kInsertRows, rows, cols - rows); e != kSuccess) return e;
		if (cols < rows)
			if (ErrorCode e = ChangeTable(db, table, ITableCommandData::kInsertColumns, cols, rows - cols); e != kSuccess)
				return e;
		std::vector<ITableCommandData::CellMove> moves;
		for (int32 i = 0; i < side; ++i)
			for (int32 j = 0; j < side; ++j)
				if (i != j)
					moves.push_back({GridAddress(area.topRow + i, area.leftCol + j), GridAddress(area.topRow + j, area.leftCol + i)});
		if (!moves.empty())
			if (ErrorCode e = ChangeTable(db, table, ITableCommandData::kMoveCells, 0, 0, moves); e != kSuccess) return e;
		if (rows < cols)
			if (ErrorCode e = ChangeTable(db, table, ITableCommandData::kDeleteColumns, rows, cols - rows); e != kSuccess)
				return e;
		if (cols < rows)
			if (ErrorCode e = ChangeTable(db, table, ITableCommandData::kDeleteRows, cols, rows - cols); e != kSuccess) return e;

		const numo::lang::CellArea square{area.topRow, area.leftCol, area.topRow + side, area.leftCol + side};
		const MovedReferences moved = MoveTableReferences(db, table, numo::lang::CellMove::Transposed(square));
		FormulaChanges changes;
		changes.formulas = moved.formulas;
		changes.names = moved.names;
		changes.areas.push_back(TableArea{table, square});
		return FollowChanges(db, changes, false);
	}
	void DoNotify() override {
		Notify(kNumoFormulaChangedMessage, IID_INUMOFORMULA);
		Notify(kNumoFormulaChangedMessage, IID_INUMOFORMULALIST);
	}
};

// Item list: a table whose rows or columns the user inserted or deleted; the move is set by the model's document
// observer that makes it. The references into the table follow their cells.
class MoveReferencesCmd final : public NumoCommand, public TableMoveCommand {
public:
	using NumoCommand::NumoCommand;

	void SetMove(numo::lang::CellMove move) override { fMove = std::move(move); }
	const MovedReferences& Moved() const override { return fMoved; }

protected:
	ErrorCode Change() override {
		if (!DB() || ItemList().Length() != 1 || !fMove.cell) return kInvalidParameterError;
		fMoved = MoveTableReferences(DB(), ItemList().At(0), fMove);
		return kSuccess;
	}

private:
	numo::lang::CellMove fMove;
	MovedReferences fMoved;
};

}  // namespace

TableMoveCommand* TableMoveCommand::Of(ICommand* command) {
	return ::GetClass(command) == kNumoMoveReferencesCmdBoss ? static_cast<MoveReferencesCmd*>(command) : nullptr;
}

}  // namespace numomodel

REGISTER_PMINTERFACE(numomodel::TransposeTableCmd, kNumoTransposeTableCmdImpl);
REGISTER_PMINTERFACE(numomodel::MoveReferencesCmd, kNumoMoveReferencesCmdImpl);
