// Tables: their models, cells, text container, utilities and commands.
#include <algorithm>
#include <set>
#include <unordered_map>

#include "CPMUnknown.h"
#include "Command.h"
#include "CommandJournal.h"
#include "CreateObject.h"
#include "ICellContent.h"
#include "IGridAreaData.h"
#include "ISubject.h"
#include "ITableCommandData.h"
#include "ITableModel.h"
#include "ITableModelList.h"
#include "ITableTextContainer.h"
#include "ITableUtils.h"
#include "ITextChangeData.h"
#include "ITextStoryThread.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "core/HostResourceRegistrar.h"
#include "text/ImplementationCheck.h"
#include "text/RememberValue.h"
#include "text/TextModel.h"

namespace host {
namespace {

// Where a cell stands: its top left address and how many rows and columns it covers. A cell over
// rows 0 and 1 of column 2 has anchor (0, 2) and a span of 2 rows by 1 column.
struct CellPlace {
	GridAddress anchor;
	GridSpan span;
};

bool Before(const GridAddress& a, const GridAddress& b) { return a.row != b.row ? a.row < b.row : a.col < b.col; }

class CellContentImpl;

// The grid is what counts: fGrid names for each address, row by row, the cell that covers it, and
// a merged cell appears as the same UID repeated over a rectangle. fPlaces is derived from it by
// Reindex and must be rebuilt whenever the grid changes. Header rows are the first fHeader, footer
// rows the last fFooter, and the two may not overlap.
class TableModelImpl final : public CPMUnknown<ITableModel> {
public:
	using CPMUnknown::CPMUnknown;

	// Checks the implementation before the cast, so a foreign ITableModel gives null instead of a
	// wrong pointer. The result carries no reference; the caller has to keep the table alive while
	// using it.
	static TableModelImpl* Of(const IPMUnknown* table) {
		if (!table || !HasImplementation(table, IID_ITABLEMODEL, kTableModelImpl)) return nullptr;
		InterfacePtr<ITableModel> model(table, IID_ITABLEMODEL);
		return static_cast<TableModelImpl*>(model.get());
	}

	RowRange GetTotalRows() const override { return RowRange(0, fRows); }
	ColRange GetTotalCols() const override { return ColRange(0, fCols); }
	RowRange GetHeaderRows() const override { return RowRange(0, fHeader); }
	// RowRange takes a start and a count, while GridArea below takes an end that is excluded. With
	// 5 rows, 1 header and 1 footer row, the body is RowRange(1, 3), and its area runs from row 1
	// to row 4.
	RowRange GetBodyRows() const override { return RowRange(fHeader, fRows - fHeader - fFooter); }
	RowRange GetFooterRows() const override { return RowRange(fRows - fFooter, fFooter); }
	GridArea GetTotalArea() const override { return GridArea(0, 0, fRows, fCols); }
	GridArea GetBodyArea() const override { return GridArea(fHeader, 0, fRows - fFooter, fCols); }

	bool16 IsValid(const GridAddress& a) const override {
		return a.row >= 0 && a.row < fRows && a.col >= 0 && a.col < fCols;
	}
	GridAddress GetCellAnchor(const GridAddress& a) const override {
		const CellPlace* place = PlaceAt(a);
		return place ? place->anchor : GridAddress();
	}
	bool16 IsAnchor(const GridAddress& a) const override { return IsValid(a) && GetCellAnchor(a) == a; }
	GridSpan GetCellSpan(const GridAddress& a) const override {
		const CellPlace* place = PlaceAt(a);
		return place ? place->span : GridSpan();
	}
	GridArea GetCellArea(const GridAddress& a) const override {
		const CellPlace* place = PlaceAt(a);
		if (!place) return GridArea();
		// Bottom and right are excluded: a 2 by 2 cell anchored at (1, 1) has the area (1, 1, 3,
		// 3).
		return GridArea(place->anchor.row, place->anchor.col, place->anchor.row + place->span.rowSpan,
						place->anchor.col + place->span.colSpan);
	}
	IPMUnknown* QueryCellContentBoss(const GridAddress& anchor) const override {
		const UID cell = GetCellContentUID(anchor);
		IDataBase* db = ::GetDataBase(this);
		return cell != kInvalidUID && db ? db->Instantiate(cell, IID_IUNKNOWN) : nullptr;
	}
	// Strict about the address: one that a merged cell covers but that is not its anchor gets
	// kInvalidUID, where CellAt would give the covering cell.
	UID GetCellContentUID(const GridAddress& anchor) const override {
		return IsAnchor(anchor) ? CellAt(anchor) : kInvalidUID;
	}
	UIDRef GetStoryRef() const override { return UIDRef(::GetDataBase(this), fStory); }

	// For the host's tables area.
	UID CellAt(const GridAddress& a) const {
		return IsValid(a) ? fGrid[static_cast<std::size_t>(a.row * fCols + a.col)] : kInvalidUID;
	}
	// The pointer leads into fPlaces and dies with the next Reindex, so it must not be kept across
	// SetGrid, Init or an undo.
	const CellPlace* PlaceOf(UID cell) const {
		auto it = fPlaces.find(cell.Get());
		return it == fPlaces.end() ? nullptr : &it->second;
	}
	// Distinct cells whose anchors lie in the area, in text order.
	std::vector<UID> CellsAnchoredIn(const GridArea& area) const {
		std::vector<std::pair<GridAddress, UID>> found;
		for (const auto& [cell, place] : fPlaces)
			if (area.Contains(place.anchor)) found.emplace_back(place.anchor, UID(cell));
		// fPlaces has no order of its own, so the anchors are sorted; Merge relies on the first
		// one being the top left cell.
		std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return Before(a.first, b.first); });
		std::vector<UID> cells;
		for (const auto& f : found) cells.push_back(f.second);
		return cells;
	}
	// Whether a cell reaches over the line before row (or column) index.
	bool CutsRows(int32 row) const {
		// The table's outer edges cut nothing, so inserting at the very start or end passes.
		// Inside, the same UID on both sides of the line means a merged cell crosses it: with rows
		// A A B and A A C, CutsRows(1) is true and CutsCols(2) is false.
		if (row <= 0 || row >= fRows) return false;
		for (int32 c = 0; c < fCols; ++c)
			if (CellAt(GridAddress(row - 1, c)) == CellAt(GridAddress(row, c))) return true;
		return false;
	}
	bool CutsCols(int32 col) const {
		if (col <= 0 || col >= fCols) return false;
		for (int32 r = 0; r < fRows; ++r)
			if (CellAt(GridAddress(r, col - 1)) == CellAt(GridAddress(r, col))) return true;
		return false;
	}
	int32 Rows() const { return fRows; }
	int32 Cols() const { return fCols; }
	int32 Header() const { return fHeader; }
	int32 Footer() const { return fFooter; }
	UID Story() const { return fStory; }

	void Init(UID story, int32 rows, int32 cols, const std::vector<UID>& cells) {
		Remember();
		fStory = story;
		fRows = rows;
		fCols = cols;
		fGrid = cells;
		Reindex();
	}
	// Replaces the grid: every address's covering cell, row by row.
	void SetGrid(int32 rows, int32 cols, std::vector<UID> grid) {
		Remember();
		fRows = rows;
		fCols = cols;
		fGrid = std::move(grid);
		// The header keeps its rows first and the footer gets what is left: 2 and 2 in a table cut
		// to 3 rows become 2 and 1.
		fHeader = std::min(fHeader, fRows);
		fFooter = std::min(fFooter, fRows - fHeader);
		Reindex();
	}
	void SetHeaderFooter(int32 header, int32 footer) {
		Remember();
		fHeader = header;
		fFooter = footer;
	}
	const std::vector<UID>& Grid() const { return fGrid; }

private:
	const CellPlace* PlaceAt(const GridAddress& a) const { return IsValid(a) ? PlaceOf(CellAt(a)) : nullptr; }

	void Reindex() {
		fPlaces.clear();
		for (int32 r = 0; r < fRows; ++r) {
			for (int32 c = 0; c < fCols; ++c) {
				const UID cell = CellAt(GridAddress(r, c));
				// The walk meets a cell's top left address first, which makes that the anchor;
				// later meetings stretch the span. A cell at (0, 0), (0, 1), (1, 0) and (1, 1)
				// grows from 1 by 1 to 1 by 2 and then to 2 by 2. This gives the true area because
				// a merged cell is a full rectangle.
				auto [it, made] = fPlaces.emplace(cell.Get(), CellPlace{GridAddress(r, c), GridSpan(1, 1)});
				if (!made) {
					it->second.span.rowSpan = std::max(it->second.span.rowSpan, r - it->second.anchor.row + 1);
					it->second.span.colSpan = std::max(it->second.span.colSpan, c - it->second.anchor.col + 1);
				}
			}
		}
	}

	// Has to run before the first member is changed, as it copies the present state for the undo.
	// fPlaces is left out, since Reindex can rebuild it from the grid.
	void Remember() {
		if (IDataBase* db = ::GetDataBase(this); db && CommandJournal::IsRecording()) {
			CommandJournal::RecordUndo(
				[this, story = fStory, rows = fRows, cols = fCols, header = fHeader, footer = fFooter, grid = fGrid] {
					fStory = story;
					fRows = rows;
					fCols = cols;
					fHeader = header;
					fFooter = footer;
					fGrid = grid;
					Reindex();
				},
				db);
		}
	}

	UID fStory = kInvalidUID;
	int32 fRows = 0;
	int32 fCols = 0;
	int32 fHeader = 0;
	int32 fFooter = 0;
	std::vector<UID> fGrid;
	std::unordered_map<uint32, CellPlace> fPlaces;  // by cell UID: looked up for every address a walk asks
};

// The content of a cell: it belongs to a table, which knows where it stands.
class CellContentImpl final : public CPMUnknown<ICellContent> {
public:
	using CPMUnknown::CPMUnknown;

	// The cell stores nothing about its position; it is looked up in the table, so inserting or
	// deleting rows elsewhere needs no update of the cells. A cell the grid no longer names gives
	// a default GridAddress.
	GridAddress GetGridAddress() const override {
		const TableModelImpl* table = Table();
		const CellPlace* place = table ? table->PlaceOf(::GetUID(this)) : nullptr;
		return place ? place->anchor : GridAddress();
	}
	UIDRef GetTableModelRef() const override { return UIDRef(::GetDataBase(this), fTable); }

	void SetTable(UID table) {
		RememberValue(this, fTable);
		fTable = table;
	}
	UID TableUID() const { return fTable; }

private:
	const TableModelImpl* Table() const {
		InterfacePtr<ITableModel> table(GetTableModelRef(), IID_ITABLEMODEL);
		return TableModelImpl::Of(table);
	}
	UID fTable = kInvalidUID;
};

ITextModel* QueryStory(const UIDRef& story) {
	return story.GetDataBase() ? static_cast<ITextModel*>(story.GetDataBase()->Instantiate(story.GetUID(), IID_ITEXTMODEL))
							   : nullptr;
}

TextModelImpl* StoryOf(const TableModelImpl* table) {
	if (!table) return nullptr;
	InterfacePtr<ITextModel> story(table->GetStoryRef(), IID_ITEXTMODEL);
	return TextModelImpl::Of(story);
}

// Shows a cell's text as a thread of the story. It gets from its own boss's ICellContent to the
// table and from there to the story, and asks for the position on each call, so edits earlier in
// the story cannot leave it stale.
class CellStoryThread final : public CPMUnknown<ITextStoryThread> {
public:
	using CPMUnknown::CPMUnknown;
	ITextModel* QueryTextModel() const override { return QueryStory(GetTextModelRef()); }
	UIDRef GetTextModelRef() const override {
		InterfacePtr<ICellContent> cell(this, IID_ICELLCONTENT);
		InterfacePtr<ITableModel> table(cell ? cell->GetTableModelRef() : UIDRef(), IID_ITABLEMODEL);
		return table ? table->GetStoryRef() : UIDRef();
	}
	int32 GetTextStart() const override {
		const std::optional<CellThread> thread = Thread();
		return thread ? thread->start : -1;
	}
	int32 GetTextEnd() const override {
		const std::optional<CellThread> thread = Thread();
		return thread ? thread->start + thread->length : -1;
	}
	int32 GetTextSpan() const override {
		const std::optional<CellThread> thread = Thread();
		return thread ? thread->length : 0;
	}

private:
	std::optional<CellThread> Thread() const {
		InterfacePtr<ITextModel> story(QueryTextModel());
		const TextModelImpl* model = TextModelImpl::Of(story);
		return model ? model->FindCell(::GetUID(this)) : std::nullopt;
	}
};

// Gives the stretch of the story that a table's cells take up. The table's anchor character comes
// first and the cells follow it, so an anchor at 10 means text from 11 on.
class TableTextContainer final : public CPMUnknown<ITableTextContainer> {
public:
	using CPMUnknown::CPMUnknown;
	ITextModel* QueryTextModel() const override { return QueryStory(GetTextModelRef()); }
	UIDRef GetTextModelRef() const override {
		InterfacePtr<ITableModel> table(this, IID_ITABLEMODEL);
		return table ? table->GetStoryRef() : UIDRef();
	}
	int32 GetAnchorTextIndex() const override {
		const TextModelImpl* model = Model();
		return model ? model->TableAnchorPosition(::GetUID(this)) : -1;
	}
	int32 GetTextStart() const override {
		const int32 anchor = GetAnchorTextIndex();
		return anchor < 0 ? -1 : anchor + 1;
	}
	int32 GetTextEnd() const override {
		const TextModelImpl* model = Model();
		if (!model) return -1;
		const auto [first, last] = model->CellsOfTable(::GetUID(this));
		if (first == last) return GetTextStart();
		const CellThread c = model->Cells()[last - 1];
		return c.start + c.length;
	}

private:
	const TextModelImpl* Model() const {
		InterfacePtr<ITextModel> story(QueryTextModel());
		return TextModelImpl::Of(story);
	}
};

class TableModelList final : public CPMUnknown<ITableModelList> {
public:
	using CPMUnknown::CPMUnknown;
	int32 GetModelCount() const override {
		const TextModelImpl* model = TextModelImpl::Of(this);
		return model ? static_cast<int32>(model->TableAnchors().size()) : 0;
	}
	UID GetNthModelUID(int32 n) const override {
		const TextModelImpl* model = TextModelImpl::Of(this);
		if (!model || n < 0 || n >= GetModelCount()) return kInvalidUID;
		return model->TableAnchors()[static_cast<std::size_t>(n)].table;
	}
	ITableModel* QueryNthModel(int32 n) const override {
		const UID table = GetNthModelUID(n);
		IDataBase* db = ::GetDataBase(this);
		return table != kInvalidUID && db ? static_cast<ITableModel*>(db->Instantiate(table, IID_ITABLEMODEL)) : nullptr;
	}
};

class TableUtils final : public CPMUnknown<ITableUtils> {
public:
	using CPMUnknown::CPMUnknown;
	bool16 InsideTable(const ITextModel* textModel, int32 index) const override {
		const TextModelImpl* model = TextModelImpl::Of(textModel);
		return model && model->CellAt(index) ? kTrue : kFalse;
	}
	UIDRef GetTableModel(const ITextModel* textModel, int32 index) const override {
		const TextModelImpl* model = TextModelImpl::Of(textModel);
		const std::optional<CellThread> cell = model ? model->CellAt(index) : std::nullopt;
		return cell ? UIDRef(model->DataBase(), cell->table) : UIDRef();
	}
	GridAddress GetCellAt(const ITextModel* textModel, int32 index) const override {
		const TextModelImpl* model = TextModelImpl::Of(textModel);
		const std::optional<CellThread> cell = model ? model->CellAt(index) : std::nullopt;
		InterfacePtr<ICellContent> content(cell ? UIDRef(model->DataBase(), cell->cell) : UIDRef(), IID_ICELLCONTENT);
		return content ? content->GetGridAddress() : GridAddress();
	}
};

class TableCommandData final : public CPMUnknown<ITableCommandData> {
public:
	using CPMUnknown::CPMUnknown;
	// What the numbers mean depends on the operation. position is a text index for kInsertTable
	// and a row or column index for inserting and deleting rows or columns; rows and cols are the
	// table's size for kInsertTable, but the header and footer counts for kSetHeaderFooter.
	void Set(Operation operation, int32 position, int32 count, int32 rows, int32 cols, const GridArea& area) override {
		fOperation = operation;
		fPosition = position;
		fCount = count;
		fRows = rows;
		fCols = cols;
		fArea = area;
	}
	Operation GetOperation() const override { return fOperation; }
	int32 GetPosition() const override { return fPosition; }
	int32 GetCount() const override { return fCount; }
	int32 GetRows() const override { return fRows; }
	int32 GetCols() const override { return fCols; }
	GridArea GetArea() const override { return fArea; }
	void SetCellMoves(std::vector<CellMove> moves) override { fMoves = std::move(moves); }
	const std::vector<CellMove>& GetCellMoves() const override { return fMoves; }

private:
	std::vector<CellMove> fMoves;
	Operation fOperation = kInsertTable;
	int32 fPosition = 0, fCount = 0, fRows = 0, fCols = 0;
	GridArea fArea;
};

class GridAreaData final : public CPMUnknown<IGridAreaData> {
public:
	using CPMUnknown::CPMUnknown;
	void Set(const GridArea& area) override {
		RememberValue(this, fArea);
		fArea = area;
	}
	GridArea Get() const override { return fArea; }

private:
	GridArea fArea;
};

// Makes an empty cell of the table.
UID NewCell(IDataBase* db, UID table) {
	const UID cell = db->NewUID(kTextCellContentBoss);
	InterfacePtr<ICellContent> content(db, cell, IID_ICELLCONTENT);
	// The cast relies on kTextCellContentBoss carrying CellContentImpl. The cell is in neither
	// grid nor text yet; the caller has to put it into both.
	if (content) static_cast<CellContentImpl*>(content.get())->SetTable(table);
	return cell;
}

// Where a new cell anchored at the address goes in the text: before the first cell that comes after it, else at the
// table's end.
int32 TextPositionFor(const TableModelImpl& table, const TextModelImpl& story, const GridAddress& at, UID tableUID) {
	// A cell anchored exactly at the address counts as after it, because the new one pushes it on.
	// In a 2 by 2 table anchored at 10 with empty cells at 11 to 14, a row inserted at 1 goes to
	// 13, where (1, 0) stands; at 2 no cell follows and the result is 15.
	int32 end = story.TableAnchorPosition(tableUID) + 1;
	const auto [first, last] = story.CellsOfTable(tableUID);
	for (std::size_t i = first; i < last; ++i) {
		const CellThread c = story.Cells()[i];
		const CellPlace* place = table.PlaceOf(c.cell);
		if (place && !Before(place->anchor, at)) return c.start;
		end = c.start + c.length;
	}
	return end;
}

// The text of the cells as the story stands, in text order, adjacent ones as one range.
K2Vector<RangeData> CellRanges(const TextModelImpl& story, const std::vector<UID>& cells) {
	K2Vector<RangeData> ranges;
	for (UID cell : cells)
		if (const auto c = story.FindCell(cell)) ranges.emplace_back(c->start, c->start + c->length);
	std::sort(ranges.begin(), ranges.end(), [](const RangeData& a, const RangeData& b) { return a.Start() < b.Start(); });
	K2Vector<RangeData> merged;
	// Ranges that touch become one: 11 to 12, 12 to 13 and 20 to 21 turn into 11 to 13 and 20 to
	// 21. Cells the story does not have were passed over above.
	for (const RangeData& r : ranges) {
		if (!merged.empty() && merged.back().End() == r.Start())
			merged.back() = RangeData(merged.back().Start(), r.End());
		else
			merged.push_back(r);
	}
	return merged;
}

// Carries out one table operation. The first entry of the item list is the table, or the story for
// kInsertTable. An operation refuses before it changes anything; from then on the grid, the
// story's text and the database have to be brought to agree, and changed text is told with
// TellTextChanged.
class TableCommand final : public Command {
public:
	using Command::Command;

protected:
	ErrorCode Do() override {
		InterfacePtr<ITableCommandData> data(this, IID_ITABLECOMMANDDATA);
		IDataBase* db = ItemList().GetDataBase();
		if (!data || !db || ItemList().IsEmpty()) return Refuse(kInvalidParameterError, "the command names no table");
		// Handled ahead of the rest because its item is a story, which the lookup of a
		// TableModelImpl below would refuse.
		if (data->GetOperation() == ITableCommandData::kInsertTable) return InsertTable(*data, db);
		InterfacePtr<ITableModel> model(ItemList().GetRef(0), IID_ITABLEMODEL);
		TableModelImpl* table = TableModelImpl::Of(model);
		TextModelImpl* story = StoryOf(table);
		if (!table || !story) return Refuse(kInvalidParameterError, "the command names no table of a story");
		const UID tableUID = ItemList().At(0);
		switch (data->GetOperation()) {
		case ITableCommandData::kInsertRows: return InsertRows(*data, db, *table, *story, tableUID);
		case ITableCommandData::kDeleteRows: return DeleteRows(*data, db, *table, *story);
		case ITableCommandData::kInsertColumns: return InsertColumns(*data, db, *table, *story, tableUID);
		case ITableCommandData::kDeleteColumns: return DeleteColumns(*data, db, *table, *story);
		case ITableCommandData::kMergeCells: return Merge(data->GetArea(), db, *table, *story);
		case ITableCommandData::kUnmergeCells: return Unmerge(data->GetArea().TopLeft(), db, *table, *story, tableUID);
		case ITableCommandData::kDeleteTable: return DeleteTable(db, *story, tableUID);
		case ITableCommandData::kMoveCells: return MoveCells(data->GetCellMoves(), *table, *story);
		case ITableCommandData::kSetHeaderFooter:
			// SetHeaderFooter takes the counts unchecked, so they are tested here: a table of 5
			// rows takes 2 and 3 but not 3 and 3.
			if (data->GetRows() < 0 || data->GetCols() < 0 || data->GetRows() + data->GetCols() > table->Rows())
				return Refuse(kInvalidParameterError, "the header and footer rows would be more than the table's rows");
			table->SetHeaderFooter(data->GetRows(), data->GetCols());
			return kSuccess;
		default: return Refuse(kInvalidParameterError, "the command names no table operation");
		}
	}
	void DoNotify() override {
		IDataBase* db = ItemList().GetDataBase();
		// Goes out on the database's root, so an observer there hears of any of its tables. The
		// command is cast to IPMUnknown because it travels as a void pointer, and the receiver has
		// to cast back from the same type.
		InterfacePtr<ISubject> subject(db, db ? db->GetRootUID() : kInvalidUID, IID_ISUBJECT);
		if (subject) subject->Change(kTableChangedMessage, IID_ITABLECHANGE, static_cast<IPMUnknown*>(this));
	}

private:
	ErrorCode InsertTable(const ITableCommandData& data, IDataBase* db) {
		InterfacePtr<ITextModel> storyModel(ItemList().GetRef(0), IID_ITEXTMODEL);
		TextModelImpl* story = TextModelImpl::Of(storyModel);
		const int32 rows = data.GetRows(), cols = data.GetCols();
		if (!story) return Refuse(kInvalidParameterError, "the command names no story");
		if (rows < 1 || cols < 1 || rows > 10000 || cols > 10000)
			return Refuse(kInvalidParameterError, "a table has 1 to 10000 rows and 1 to 10000 columns");
		// Asked before any UID is made, so a refusal leaves nothing behind in the database.
		if (ErrorCode e = story->CheckInsertTable(data.GetPosition()); e != kSuccess)
			return Refuse(e, "a table stands in a story's text outside other tables");
		const UID tableUID = db->NewUID(kTableModelBoss);
		std::vector<UID> cells;
		// Made row by row, which serves both as the grid and as the order in the text. The limits
		// above keep rows * cols at 100000000 or less, within int32.
		for (int32 i = 0; i < rows * cols; ++i) cells.push_back(NewCell(db, tableUID));
		InterfacePtr<ITableModel> model(db, tableUID, IID_ITABLEMODEL);
		TableModelImpl* table = TableModelImpl::Of(model);
		if (!table) return kFailure;
		table->Init(ItemList().At(0), rows, cols, cells);
		story->InsertTable(data.GetPosition(), tableUID, cells);
		// One character anchors the table and each empty cell has one that closes it: 2 rows of 3
		// columns at 10 change 10 to 17.
		TellTextChanged(this, {RangeData(data.GetPosition(), data.GetPosition() + rows * cols + 1)});
		SetItemList(UIDList(db, {tableUID}));
		return kSuccess;
	}

	ErrorCode InsertRows(const ITableCommandData& data, IDataBase* db, TableModelImpl& table, TextModelImpl& story,
						 UID tableUID) {
		const int32 at = data.GetPosition(), n = data.GetCount();
		if (at < 0 || at > table.Rows() || n < 1) return Refuse(kInvalidParameterError, "the rows would lie outside the table");
		if (table.CutsRows(at)) return Refuse(kInvalidParameterError, "the rows would cut merged cells");
		std::vector<UID> grid = table.Grid(), made;
		const int32 cols = table.Cols();
		for (int32 i = 0; i < n * cols; ++i) made.push_back(NewCell(db, tableUID));
		// One position is enough: no cell crosses the line, so the new rows' cells stand together
		// in the text.
		const int32 position = TextPositionFor(table, story, GridAddress(at, 0), tableUID);
		grid.insert(grid.begin() + at * cols, made.begin(), made.end());
		int32 header = table.Header(), footer = table.Footer();
		// Rows inside the header or footer extend it, while rows on its border with the body go to
		// the body. With 5 rows, 1 header and 1 footer row: at 0 the header grows, at 1 and 4 the
		// body, at 5 the footer.
		if (at < header) header += n;
		else if (at > table.Rows() - footer) footer += n;
		table.SetGrid(table.Rows() + n, cols, std::move(grid));
		table.SetHeaderFooter(header, footer);
		story.InsertCells(position, tableUID, made);
		TellTextChanged(this, CellRanges(story, made));
		return kSuccess;
	}

	ErrorCode DeleteRows(const ITableCommandData& data, IDataBase* db, TableModelImpl& table, TextModelImpl& story) {
		const int32 at = data.GetPosition(), n = data.GetCount();
		if (at < 0 || n < 1 || at + n > table.Rows()) return Refuse(kInvalidParameterError, "the rows lie outside the table");
		if (n >= table.Rows()) return Refuse(kInvalidParameterError, "a table keeps at least one row");
		// With both edges uncut, each cell in these rows lies wholly within them, so the ones
		// anchored there are exactly the ones to go.
		if (table.CutsRows(at) || table.CutsRows(at + n))
			return Refuse(kInvalidParameterError, "the rows cut merged cells");
		// Collected before SetGrid, after which the table no longer knows these cells.
		const std::vector<UID> gone = table.CellsAnchoredIn(GridArea(at, 0, at + n, table.Cols()));
		std::vector<UID> grid = table.Grid();
		grid.erase(grid.begin() + at * table.Cols(), grid.begin() + (at + n) * table.Cols());
		// Takes away the header rows among those deleted: a header of 2 with 3 rows deleted at 1
		// loses one.
		const int32 header = table.Header() - std::clamp(table.Header() - at, 0, n);
		const int32 footerStart = table.Rows() - table.Footer();
		// The same for the footer: of 6 rows with a footer of 2, deleting 2 at row 3 reaches one
		// row past the footer's start at 4, so one remains.
		const int32 footer = table.Footer() - std::clamp(at + n - std::max(at, footerStart), 0, n);
		table.SetGrid(table.Rows() - n, table.Cols(), std::move(grid));
		table.SetHeaderFooter(header, footer);
		// RemoveCells runs as an argument, so the text is gone from the story before Drop deletes
		// the cells from the database.
		Drop(db, story.RemoveCells(gone), gone);
		return kSuccess;
	}

	ErrorCode InsertColumns(const ITableCommandData& data, IDataBase* db, TableModelImpl& table, TextModelImpl& story,
							UID tableUID) {
		const int32 at = data.GetPosition(), n = data.GetCount();
		if (at < 0 || at > table.Cols() || n < 1)
			return Refuse(kInvalidParameterError, "the columns would lie outside the table");
		if (table.CutsCols(at)) return Refuse(kInvalidParameterError, "the columns would cut merged cells");
		const int32 rows = table.Rows(), cols = table.Cols();
		std::vector<std::vector<UID>> made(static_cast<std::size_t>(rows));
		std::vector<UID> grid;
		for (int32 r = 0; r < rows; ++r) {
			for (int32 i = 0; i < n; ++i) made[static_cast<std::size_t>(r)].push_back(NewCell(db, tableUID));
			// Runs one step past the last column so that at == cols appends to the row's end; the
			// second test keeps that step from reading a cell.
			for (int32 c = 0; c <= cols; ++c) {
				if (c == at) grid.insert(grid.end(), made[static_cast<std::size_t>(r)].begin(), made[static_cast<std::size_t>(r)].end());
				if (c < cols) grid.push_back(table.CellAt(GridAddress(r, c)));
			}
		}
		// Each row's new cells go in before the first cell after them, found on the table as it was.
		std::vector<int32> positions;
		for (int32 r = 0; r < rows; ++r) positions.push_back(TextPositionFor(table, story, GridAddress(r, at), tableUID));
		table.SetGrid(rows, cols + n, std::move(grid));
		// From the last row up, so that an insertion does not move the positions still to be used.
		// In a 2 by 2 table with empty cells at 11 to 14, a column at 1 has positions 12 and 14;
		// 14 goes first and 12 still holds.
		for (int32 r = rows - 1; r >= 0; --r)
			story.InsertCells(positions[static_cast<std::size_t>(r)], tableUID, made[static_cast<std::size_t>(r)]);
		std::vector<UID> all;
		for (const auto& row : made) all.insert(all.end(), row.begin(), row.end());
		TellTextChanged(this, CellRanges(story, all));
		return kSuccess;
	}

	ErrorCode DeleteColumns(const ITableCommandData& data, IDataBase* db, TableModelImpl& table, TextModelImpl& story) {
		const int32 at = data.GetPosition(), n = data.GetCount();
		if (at < 0 || n < 1 || at + n > table.Cols())
			return Refuse(kInvalidParameterError, "the columns lie outside the table");
		if (n >= table.Cols()) return Refuse(kInvalidParameterError, "a table keeps at least one column");
		if (table.CutsCols(at) || table.CutsCols(at + n))
			return Refuse(kInvalidParameterError, "the columns cut merged cells");
		const std::vector<UID> gone = table.CellsAnchoredIn(GridArea(0, at, table.Rows(), at + n));
		std::vector<UID> grid;
		// The addresses to remove are spread over the rows, so the grid is rebuilt instead of cut
		// in one piece. Header and footer count rows and stay as they are.
		for (int32 r = 0; r < table.Rows(); ++r)
			for (int32 c = 0; c < table.Cols(); ++c)
				if (c < at || c >= at + n) grid.push_back(table.CellAt(GridAddress(r, c)));
		table.SetGrid(table.Rows(), table.Cols() - n, std::move(grid));
		Drop(db, story.RemoveCells(gone), gone);
		return kSuccess;
	}

	ErrorCode Merge(const GridArea& area, IDataBase* db, TableModelImpl& table, TextModelImpl& story) {
		if (area.IsEmpty() || !table.IsValid(area.TopLeft()) ||
			!table.IsValid(GridAddress(area.bottomRow - 1, area.rightCol - 1)))
			return Refuse(kInvalidParameterError, "the cells lie outside the table");
		// Every cell the area touches must lie wholly inside it.
		for (int32 r = area.topRow; r < area.bottomRow; ++r)
			for (int32 c = area.leftCol; c < area.rightCol; ++c) {
				const GridArea cell = table.GetCellArea(GridAddress(r, c));
				if (cell.topRow < area.topRow || cell.leftCol < area.leftCol || cell.bottomRow > area.bottomRow ||
					cell.rightCol > area.rightCol)
					return Refuse(kInvalidParameterError, "they cut merged cells that reach outside them");
			}
		const std::vector<UID> cells = table.CellsAnchoredIn(area);
		if (cells.size() < 2) return Refuse(kInvalidParameterError, "they are one cell already");
		// The cells are in text order and none sticks out of the area, so the first is the one at
		// its top left corner.
		const UID anchor = cells.front();
		for (std::size_t i = 1; i < cells.size(); ++i) {
			// Looked up anew each round, since the previous one may have changed the anchor's
			// length and the positions after it. A length of 1 is the closing character alone, an
			// empty cell, which needs no separator: ab, nothing and cd give ab, a paragraph end
			// and cd.
			const std::optional<CellThread> into = story.FindCell(anchor);
			const std::optional<CellThread> from = story.FindCell(cells[i]);
			// Joined texts stay apart as paragraphs.
			if (into && from && into->length > 1 && from->length > 1) story.Insert(into->start + into->length - 1, U"\r");
			story.MoveCellText(cells[i], anchor);
		}
		std::vector<UID> grid = table.Grid();
		for (int32 r = area.topRow; r < area.bottomRow; ++r)
			for (int32 c = area.leftCol; c < area.rightCol; ++c) grid[static_cast<std::size_t>(r * table.Cols() + c)] = anchor;
		table.SetGrid(table.Rows(), table.Cols(), std::move(grid));
		// The texts went into the anchor with their owned items; only the closing characters go.
		const std::vector<UID> gone(cells.begin() + 1, cells.end());
		TextModelImpl::Removal removal = story.RemoveCells(gone);
		for (UID cell : gone) db->DeleteUID(cell);
		// Two sources are told together, the anchor's text as it now stands and the places where
		// closing characters went, so they have to be sorted by start.
		K2Vector<RangeData> ranges = CellRanges(story, {anchor});
		ranges.insert(ranges.end(), removal.at.begin(), removal.at.end());
		std::sort(ranges.begin(), ranges.end(), [](const RangeData& a, const RangeData& b) { return a.Start() < b.Start(); });
		TellTextChanged(this, std::move(ranges), std::move(removal.owned));
		return kSuccess;
	}

	ErrorCode Unmerge(const GridAddress& at, IDataBase* db, TableModelImpl& table, TextModelImpl& story, UID tableUID) {
		if (!table.IsAnchor(at)) return Refuse(kInvalidParameterError, "merged cells are named by their first cell");
		const GridArea area = table.GetCellArea(at);
		if (area.RowCount() * area.ColCount() < 2) return Refuse(kInvalidParameterError, "the cell is not merged");
		std::vector<UID> grid = table.Grid();
		std::vector<std::pair<GridAddress, UID>> made;
		for (int32 r = area.topRow; r < area.bottomRow; ++r)
			for (int32 c = area.leftCol; c < area.rightCol; ++c) {
				// The merged cell keeps its UID, its text and the top left address; the other
				// addresses get new empty cells, three of them for a cell of 2 by 2.
				if (GridAddress(r, c) == at) continue;
				const UID cell = NewCell(db, tableUID);
				grid[static_cast<std::size_t>(r * table.Cols() + c)] = cell;
				made.emplace_back(GridAddress(r, c), cell);
			}
		// Done before the text, so that PlaceOf below knows the address of each new cell,
		// including those that earlier rounds put into the story.
		table.SetGrid(table.Rows(), table.Cols(), std::move(grid));
		// In text order, each new cell goes in before the first cell that comes after its address.
		for (const auto& [address, cell] : made) {
			// Say A covers (0, 0) to (1, 1), B is at (0, 2) and C at (1, 2). The new cell (0, 1)
			// goes before B, (1, 0) before C, and (1, 1) after (1, 0) and before C.
			int32 position = story.TableAnchorPosition(tableUID) + 1;
			const auto [first, last] = story.CellsOfTable(tableUID);
			for (std::size_t i = first; i < last; ++i) {
				const CellThread c = story.Cells()[i];
				const CellPlace* place = table.PlaceOf(c.cell);
				if (c.cell != cell && place && Before(address, place->anchor)) {
					position = c.start;
					break;
				}
				position = c.start + c.length;
			}
			story.InsertCells(position, tableUID, {cell});
		}
		std::vector<UID> cells;
		for (const auto& m : made) cells.push_back(m.second);
		TellTextChanged(this, CellRanges(story, cells));
		return kSuccess;
	}

	ErrorCode MoveCells(const std::vector<ITableCommandData::CellMove>& moves, TableModelImpl& table,
						TextModelImpl& story) {
		if (moves.empty()) return Refuse(kInvalidParameterError, "no cell is to move");
		// Kept apart so that a cell may be both source and target, as in a swap, while being
		// either one twice is refused.
		std::set<std::pair<int32, int32>> froms, tos;
		std::vector<std::pair<UID, UID>> cells;
		std::vector<UID> touched;
		for (const ITableCommandData::CellMove& move : moves) {
			for (const GridAddress& a : {move.from, move.to}) {
				if (!table.IsValid(a)) return Refuse(kInvalidParameterError, "a cell to move lies outside the table");
				const GridArea cell = table.GetCellArea(a);
				if (cell.RowCount() != 1 || cell.ColCount() != 1)
					return Refuse(kInvalidParameterError, "merged cells cannot move");
			}
			if (!froms.insert({move.from.row, move.from.col}).second || !tos.insert({move.to.row, move.to.col}).second)
				return Refuse(kInvalidParameterError, "a cell moves, or is moved to, twice");
			cells.emplace_back(table.CellAt(move.from), table.CellAt(move.to));
			touched.push_back(cells.back().first);
			touched.push_back(cells.back().second);
		}
		// Handed over in one call, as the target of one move may be the source of another. The
		// grid stays: texts change place, cells do not.
		story.MoveCellTexts(cells);
		TellTextChanged(this, CellRanges(story, touched));
		return kSuccess;
	}

	ErrorCode DeleteTable(IDataBase* db, TextModelImpl& story, UID tableUID) {
		if (story.TableAnchorPosition(tableUID) < 0) return Refuse(kInvalidParameterError, "the table is not in its story");
		const auto [first, last] = story.CellsOfTable(tableUID);
		// Listed before RemoveTable, which takes the table's cells out of the story.
		std::vector<UID> cells;
		for (std::size_t i = first; i < last; ++i) cells.push_back(story.Cells()[i].cell);
		Drop(db, story.RemoveTable(tableUID), cells);
		db->DeleteUID(tableUID);
		return kSuccess;
	}

	// The removed cells leave the database; the command tells where their text went and whose anchors went with it.
	void Drop(IDataBase* db, TextModelImpl::Removal removal, const std::vector<UID>& cells) {
		for (UID cell : cells) db->DeleteUID(cell);
		TellTextChanged(this, std::move(removal.at), std::move(removal.owned));
	}
};

}  // namespace
}  // namespace host

REGISTER_PMINTERFACE(host::TableModelImpl, kTableModelImpl);
REGISTER_PMINTERFACE(host::CellContentImpl, kCellContentImpl);
REGISTER_PMINTERFACE(host::CellStoryThread, kCellStoryThreadImpl);
REGISTER_PMINTERFACE(host::TableTextContainer, kTableTextContainerImpl);
REGISTER_PMINTERFACE(host::TableModelList, kTableModelListImpl);
REGISTER_PMINTERFACE(host::TableUtils, kTableUtilsImpl);
REGISTER_PMINTERFACE(host::TableCommandData, kTableCommandDataImpl);
REGISTER_PMINTERFACE(host::GridAreaData, kGridAreaDataImpl);
REGISTER_PMINTERFACE(host::TableCommand, kTableCommandImpl);

// Interfaces listed on one boss can query each other: TableTextContainer gets its ITableModel this
// way, and CellStoryThread its ICellContent. The add-in puts ITableUtils on kUtilsBoss, where
// UtilsBoss::QueryUtils finds it.
static const host::HostResourceRegistrar gTableClasses(
	{
		ClassDef{kTableModelBoss,
				 kInvalidClass,
				 {{IID_ITABLEMODEL, kTableModelImpl}, {IID_ITABLETEXTCONTAINER, kTableTextContainerImpl}},
				 "kTableModelBoss"},
		ClassDef{kTextCellContentBoss,
				 kInvalidClass,
				 {{IID_ICELLCONTENT, kCellContentImpl}, {IID_ITEXTSTORYTHREAD, kCellStoryThreadImpl}},
				 "kTextCellContentBoss"},
		ClassDef{kTableCommandBoss,
				 kInvalidClass,
				 {{IID_ICOMMAND, kTableCommandImpl},
				  {IID_ITABLECOMMANDDATA, kTableCommandDataImpl},
				  {IID_ITEXTCHANGEDATA, kTextChangeDataImpl}},
				 "kTableCommandBoss"},
	},
	{AddInDef{kUtilsBoss, {{IID_ITABLEUTILS, kTableUtilsImpl}}}});
