/*
 * Keeps the places of a story's table cells, table anchors and owned items right while its text
 * changes, and answers lookups on them. Searches by position go through the bounds of three
 * MarkLists, searches by UID through their key maps. Inserted and Cut move or drop marks;
 * AddTable, AddCells and AddOwned put marks in but move none, so Inserted has to make the room
 * first. A view fixes its size when made and has to be asked for again after a change.
 */
#include "text/StoryIndex.h"

namespace host {

IndexView<CellThread> StoryIndex::Cells() const {
	return IndexView<CellThread>(this, fCells.Size(), [](const void* source, std::size_t i) {
		return Cell(static_cast<const StoryIndex*>(source)->fCells.At(i));
	});
}

std::optional<CellThread> StoryIndex::CellHolding(int32 index) const {
	// The cell before the first one starting after the index is the only candidate. A cell at 10
	// of length 3 holds 10 to 12; index 13 fails the length test.
	const std::size_t after = fCells.UpperBound(index);
	if (after == 0) return std::nullopt;
	const CellThread cell = Cell(fCells.At(after - 1));
	if (index >= cell.start + cell.length) return std::nullopt;
	return cell;
}

std::optional<CellThread> StoryIndex::FindCell(UID cell) const {
	auto found = fCells.Find(cell.Get());
	if (!found) return std::nullopt;
	return Cell(found->second);
}

std::pair<std::size_t, std::size_t> StoryIndex::CellsOfTable(UID table, int32 textLength) const {
	auto found = fTables.Find(table.Get());
	if (!found) return {0, 0};
	// A table's cells follow its anchor, up to the next table's anchor at the latest: tables do not nest.
	const auto [index, anchor] = *found;
	const int32 next = index + 1 < fTables.Size() ? fTables.At(index + 1).position : textLength;
	return {fCells.LowerBound(anchor.position + 1), fCells.LowerBound(next)};
}

IndexView<TableAnchor> StoryIndex::Tables() const {
	return IndexView<TableAnchor>(this, fTables.Size(), [](const void* source, std::size_t i) {
		const auto mark = static_cast<const StoryIndex*>(source)->fTables.At(i);
		return TableAnchor{mark.position, mark.payload.table};
	});
}

int32 StoryIndex::TablePosition(UID table) const {
	auto found = fTables.Find(table.Get());
	return found ? found->second.position : -1;
}

IndexView<OwnedAnchor> StoryIndex::Owned() const {
	return IndexView<OwnedAnchor>(this, fOwned.Size(), [](const void* source, std::size_t i) {
		const auto mark = static_cast<const StoryIndex*>(source)->fOwned.At(i);
		return OwnedAnchor{mark.position, mark.payload.item, mark.payload.cls};
	});
}

int32 StoryIndex::OwnedPosition(UID item) const {
	auto found = fOwned.Find(item.Get());
	return found ? found->second.position : -1;
}

std::pair<std::size_t, std::size_t> StoryIndex::OwnedIn(int32 start, int32 end) const {
	const std::size_t first = fOwned.LowerBound(start);
	// An empty or reversed range gives first twice, so last - first in OwnedAnchorsIn cannot wrap
	// below zero.
	return {first, end <= start ? first : fOwned.LowerBound(end)};
}

std::vector<OwnedAnchor> StoryIndex::OwnedAnchorsIn(int32 start, int32 end) const {
	std::vector<OwnedAnchor> anchors;
	const auto [first, last] = OwnedIn(start, end);
	anchors.reserve(last - first);
	fOwned.ForEach(first, last, [&](const MarkList<OwnedMark>::Mark& mark) {
		anchors.push_back(OwnedAnchor{mark.position, mark.payload.item, mark.payload.cls});
	});
	return anchors;
}

void StoryIndex::Inserted(int32 position, int32 n, bool intoCell) {
	if (intoCell) {
		// UpperBound makes a cell starting at the position the holder, so it grows in place. With
		// cells at 10 (length 3) and 13, two characters put in at 11 make the first 5 long and
		// move the second to 15.
		const std::size_t after = fCells.UpperBound(position);
		if (after > 0) {
			const auto holder = fCells.At(after - 1);
			if (position < holder.position + holder.payload.length) fCells.PayloadAt(after - 1).length += n;
		}
		fCells.Shift(after, n);
	} else {
		fCells.Shift(fCells.LowerBound(position), n);
	}
	fTables.Shift(fTables.LowerBound(position), n);
	fOwned.Shift(fOwned.LowerBound(position), n);
}

template <class Payload>
void StoryIndex::CutMarks(MarkList<Payload>& marks, int32 start, int32 end) {
	// The index stays good after the erase, when it names the first mark that was at end or later;
	// start - end is negative.
	const std::size_t first = marks.LowerBound(start);
	marks.Erase(first, marks.LowerBound(end));
	marks.Shift(first, start - end);
}

void StoryIndex::Cut(int32 start, int32 end) {
	const int32 n = end - start;
	if (n <= 0) return;
	CutMarks(fTables, start, end);
	CutMarks(fOwned, start, end);
	// The cell that holds the cut shrinks, the cells wholly cut go, those after move.
	const std::size_t first = fCells.LowerBound(start);
	if (first > 0) {
		const auto before = fCells.At(first - 1);
		// This cell starts before the cut and reaches its end or beyond, so it loses all n
		// characters but keeps its start.
		if (before.position + before.payload.length >= end) fCells.PayloadAt(first - 1).length -= n;
	}
	if (first < fCells.Size()) {
		const auto at = fCells.At(first);
		if (at.position == start && at.position + at.payload.length > end) {
			fCells.PayloadAt(first).length -= n;  // cut from its start: it stays, shorter
		} else {
			std::size_t last = first;
			while (last < fCells.Size()) {
				const auto cell = fCells.At(last);
				if (cell.position >= end || cell.position + cell.payload.length > end) break;
				++last;
			}
			fCells.Erase(first, last);
		}
	}
	// Nothing in fCells has moved yet, so end is still measured in the old text. A cell kept at
	// start lies before end and stays put.
	fCells.Shift(fCells.LowerBound(end), -n);
}

void StoryIndex::AddTable(int32 position, UID table) { fTables.Insert(fTables.LowerBound(position), position, TableMark{table}); }

void StoryIndex::AddCells(int32 position, UID table, const std::vector<UID>& cells) {
	// Three cells added at 20 get 20, 21 and 22, each going in after the one before.
	std::size_t at = fCells.LowerBound(position);
	for (std::size_t i = 0; i < cells.size(); ++i)
		fCells.Insert(at++, position + static_cast<int32>(i), CellMark{1, cells[i], table});
}

void StoryIndex::AddOwned(const OwnedAnchor& anchor) {
	fOwned.Insert(fOwned.LowerBound(anchor.position), anchor.position, OwnedMark{anchor.item, anchor.cls});
}

}  // namespace host
