// The model's commands on a table's cells: transposing a table or a square area of it, sorting its rows or columns,
// and the references that follow the cells when rows or columns come or go.
#include <algorithm>
#include <cwctype>
#include <string>
#include <vector>

#include "CmdUtils.h"
#include "CreateObject.h"
#include "IGridAreaData.h"
#include "INumoSortData.h"
#include "ITableCommandData.h"
#include "ITableModel.h"
#include "InterfacePtr.h"
#include "NumoCommand.h"
#include "NumoEvaluation.h"
#include "NumoFormulaEngine.h"
#include "NumoFormulaText.h"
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

// After cells of the table moved: every reference to them follows, and what reads the area is evaluated again.
ErrorCode FollowMovedCells(IDataBase* db, UID table, const numo::lang::CellArea& area, const numo::lang::CellMove& move) {
	const MovedReferences moved = MoveTableReferences(db, table, move);
	FormulaChanges changes;
	changes.formulas = moved.formulas;
	changes.names = moved.names;
	changes.areas.push_back(TableArea{table, area});
	return FollowChanges(db, changes, false);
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
		return FollowMovedCells(db, table, square, numo::lang::CellMove::Transposed(square));
	}
	void DoNotify() override {
		Notify(kNumoFormulaChangedMessage, IID_INUMOFORMULA);
		Notify(kNumoFormulaChangedMessage, IID_INUMOFORMULALIST);
	}
};

// What a cell gives a sort level: a number, a text, or nothing.
struct SortValue {
	bool empty = true;
	bool isNumber = false;
	double number = 0;
	std::u32string text;
};

std::u32string Folded(std::u32string text) {
	for (char32_t& c : text) c = static_cast<char32_t>(std::towlower(static_cast<std::wint_t>(c)));
	return text;
}

// The n-th word (from 1) of a text, words parted by blanks.
std::u32string Word(const std::u32string& text, int32 n) {
	size_t at = 0;
	for (int32 i = 1;; ++i) {
		while (at < text.size() && std::iswspace(static_cast<std::wint_t>(text[at]))) ++at;
		size_t end = at;
		while (end < text.size() && !std::iswspace(static_cast<std::wint_t>(text[end]))) ++end;
		if (at == text.size()) return {};
		if (i == n) return text.substr(at, end - at);
		at = end;
	}
}

SortValue SortValueOf(const numo::lang::Value& value, int32 sortOn, bool caseSensitive) {
	SortValue v;
	if (value.IsEmpty()) return v;
	if (sortOn == 0 && value.IsNumber()) {
		v.empty = false;
		v.isNumber = true;
		v.number = value.AsNumber();
		return v;
	}
	std::u32string text = numo::lang::ValueText(value);
	// Sorted on a word: 1, 2 or 3; any other choice is taken as the third word, as the levels list shows it.
	if (sortOn != 0) text = Word(text, sortOn == 1 || sortOn == 2 ? sortOn : 3);
	v.empty = text.empty();
	v.text = caseSensitive ? std::move(text) : Folded(std::move(text));
	return v;
}

// Numbers before texts, empty cells last whichever the order; ascending for any order but 0.
int Compare(const SortValue& a, const SortValue& b, int16 order) {
	if (a.empty || b.empty) return a.empty == b.empty ? 0 : a.empty ? 1 : -1;
	int c = 0;
	if (a.isNumber != b.isNumber) c = a.isNumber ? -1 : 1;
	else if (a.isNumber) c = a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
	else c = a.text.compare(b.text) < 0 ? -1 : a.text == b.text ? 0 : 1;
	return order == 0 ? -c : c;
}

// Item list: a table; IGridAreaData: the area; INumoSortData: the levels, each a column (sorting rows) or a row
// (sorting columns) of the table, and the options. The rows (or columns) of the area are put in the levels' order,
// a stable sort; they move with their text, formats and formulas, and every reference into the area follows its
// cells. Sorting rows leaves header and footer rows where they are.
class SortTableCmd final : public NumoCommand {
public:
	using NumoCommand::NumoCommand;

protected:
	ErrorCode Change() override {
		IDataBase* db = DB();
		InterfacePtr<IGridAreaData> areaData = Data<IGridAreaData>(IID_IGRIDAREADATA);
		InterfacePtr<INumoSortData> keys = Data<INumoSortData>(IID_INUMOSORTDATA);
		if (!db || ItemList().Length() != 1 || !areaData || !keys || keys->GetKeyCount() == 0) return kInvalidParameterError;
		const UID table = ItemList().At(0);
		InterfacePtr<ITableModel> model(db, table, IID_ITABLEMODEL);
		if (!model) return kInvalidParameterError;
		const GridArea total = model->GetTotalArea();
		GridArea area = areaData->Get();
		if (area.IsEmpty() || area.topRow < 0 || area.leftCol < 0 || area.bottomRow > total.bottomRow ||
			area.rightCol > total.rightCol)
			return kInvalidParameterError;
		const bool rows = keys->GetSortRows();
		if (rows) {
			const GridArea body = model->GetBodyArea();
			area.topRow = std::max(area.topRow, body.topRow);
			area.bottomRow = std::min(area.bottomRow, body.bottomRow);
			if (area.topRow >= area.bottomRow) return kSuccess;
		}
		const int32 keyLimit = rows ? total.rightCol : total.bottomRow;
		for (int32 k = 0; k < keys->GetKeyCount(); ++k)
			if (keys->GetKey(k).index < 0 || keys->GetKey(k).index >= keyLimit) return kInvalidParameterError;
		for (int32 r = area.topRow; r < area.bottomRow; ++r)
			for (int32 c = area.leftCol; c < area.rightCol; ++c) {
				const GridArea cell = model->GetCellArea(GridAddress(r, c));
				if (cell.RowCount() != 1 || cell.ColCount() != 1) return kNumoMergedCellsErrorCode;
			}

		const int32 first = rows ? area.topRow : area.leftCol;
		const int32 count = rows ? area.RowCount() : area.ColCount();
		const bool caseSensitive = keys->GetCaseSensitive() != 0;
		EvaluationRun run;
		std::vector<std::vector<SortValue>> values(static_cast<size_t>(count));
		for (int32 i = 0; i < count; ++i)
			for (int32 k = 0; k < keys->GetKeyCount(); ++k) {
				const NumoSortKey& key = keys->GetKey(k);
				const int32 row = rows ? first + i : key.index, column = rows ? key.index : first + i;
				const UID formula = FormulaInCell(db, table, row, column);
				const numo::lang::Value value = formula != kInvalidUID
													? run.EvaluateFormula(db, formula)
													: numo::lang::CellTextValue(CellTextOf(db, table, row, column));
				values[static_cast<size_t>(i)].push_back(SortValueOf(value, key.sortOn, caseSensitive));
			}
		std::vector<int32> order(static_cast<size_t>(count));
		for (int32 i = 0; i < count; ++i) order[static_cast<size_t>(i)] = i;
		std::stable_sort(order.begin(), order.end(), [&](int32 a, int32 b) {
			for (int32 k = 0; k < keys->GetKeyCount(); ++k)
				if (int c = Compare(values[static_cast<size_t>(a)][static_cast<size_t>(k)],
									values[static_cast<size_t>(b)][static_cast<size_t>(k)], keys->GetKey(k).order))
					return c < 0;
			return false;
		});

		// The line at position i before goes to first + to[i].
		std::vector<int32_t> to(static_cast<size_t>(count));
		for (int32 p = 0; p < count; ++p) to[static_cast<size_t>(order[static_cast<size_t>(p)])] = first + p;
		std::vector<ITableCommandData::CellMove> moves;
		for (int32 i = 0; i < count; ++i) {
			const int32 from = first + i, dest = to[static_cast<size_t>(i)];
			if (from == dest) continue;
			if (rows)
				for (int32 c = area.leftCol; c < area.rightCol; ++c) moves.push_back({GridAddress(from, c), GridAddress(dest, c)});
			else
				for (int32 r = area.topRow; r < area.bottomRow; ++r) moves.push_back({GridAddress(r, from), GridAddress(r, dest)});
		}
		if (moves.empty()) return kSuccess;
		if (ErrorCode e = ChangeTable(db, table, ITableCommandData::kMoveCells, 0, 0, moves); e != kSuccess) return e;

		const numo::lang::CellArea sorted{area.topRow, area.leftCol, area.bottomRow, area.rightCol};
		return FollowMovedCells(db, table, sorted, numo::lang::CellMove::Sorted(sorted, rows, to));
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
REGISTER_PMINTERFACE(numomodel::SortTableCmd, kNumoSortTableCmdImpl);
