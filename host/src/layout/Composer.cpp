#include "layout/Composer.h"

#include <algorithm>

#include "ICellContent.h"
#include "InterfacePtr.h"
#include "text/TextModel.h"

namespace host {

namespace {

struct Unit {
	int32 start;
	int32 length;
	bool row;
};

// The story as the composer takes it: runs of text outside tables, and table rows.
std::vector<Unit> Units(const TextModelImpl& story) {
	std::vector<Unit> units;
	const int32 total = story.TotalLength();
	int32 at = 0;
	const auto& cells = story.Cells();
	std::size_t i = 0;
	while (at < total) {
		while (i < cells.size() && cells[i].start < at) ++i;
		if (i < cells.size() && cells[i].start == at) {
			// One row: the cells anchored in one row, which follow each other in the text.
			InterfacePtr<ICellContent> first(story.DataBase(), cells[i].cell, IID_ICELLCONTENT);
			const int32 row = first ? first->GetGridAddress().row : -1;
			const UID table = cells[i].table;
			int32 end = cells[i].start + cells[i].length;
			std::size_t j = i + 1;
			for (; j < cells.size() && cells[j].table == table && cells[j].start == end; ++j) {
				InterfacePtr<ICellContent> next(story.DataBase(), cells[j].cell, IID_ICELLCONTENT);
				if (!next || next->GetGridAddress().row != row) break;
				end = cells[j].start + cells[j].length;
			}
			units.push_back(Unit{at, end - at, true});
			at = end;
			i = j;
			continue;
		}
		const int32 next = i < cells.size() ? cells[i].start : total;
		units.push_back(Unit{at, next - at, false});
		at = next;
	}
	return units;
}

}  // namespace

Composition Compose(const TextModelImpl& story, const std::vector<UID>& columns, const std::vector<int32>& capacities) {
	Composition out;
	for (UID c : columns) out.columns.push_back(Composition::Column{c, -1, 0});
	for (std::size_t k = 0; k < columns.size(); ++k) out.parcels.push_back(Composition::Parcel{static_cast<int32>(k), false, 0, 0});
	const int32 n = static_cast<int32>(columns.size());
	int32 col = 0, used = 0;
	auto place = [&](int32 column, int32 start, int32 length) {
		Composition::Column& c = out.columns[static_cast<std::size_t>(column)];
		if (c.start < 0) c.start = start;
		c.span = start + length - c.start;
	};
	for (const Unit& u : Units(story)) {
		if (u.row) {
			while (col < n && used > 0 && used + u.length > capacities[static_cast<std::size_t>(col)]) {
				++col;
				used = 0;
			}
			const bool fits = col < n;
			out.parcels.push_back(Composition::Parcel{fits ? col : -1, true, u.start, u.start + u.length});
			if (fits) {
				place(col, u.start, u.length);
				used += u.length;
			}
			continue;
		}
		int32 a = u.start;
		const int32 b = u.start + u.length;
		while (a < b && col < n) {
			const int32 take = std::min(capacities[static_cast<std::size_t>(col)] - used, b - a);
			if (take > 0) {
				place(col, a, take);
				used += take;
				a += take;
			}
			if (a < b) {
				++col;
				used = 0;
			}
		}
	}
	// A column that shows nothing starts where the composed text ends.
	int32 next = 0;
	for (Composition::Column& c : out.columns) {
		if (c.start < 0) c.start = next;
		next = c.start + c.span;
	}
	return out;
}

int32 Composition::ParcelContaining(const TextModelImpl& story, int32 index) const {
	if (index < 0 || index >= story.TotalLength()) return 0;
	if (story.CellAt(index)) {
		for (std::size_t p = 0; p < parcels.size(); ++p)
			if (parcels[p].row && index >= parcels[p].start && index < parcels[p].end) return static_cast<int32>(p) + 1;
		return 0;
	}
	for (std::size_t k = 0; k < columns.size(); ++k)
		if (index >= columns[k].start && index < columns[k].start + columns[k].span) return static_cast<int32>(k) + 1;
	return 0;
}

int32 Composition::ColumnContaining(const TextModelImpl& story, int32 index) const {
	const int32 key = ParcelContaining(story, index);
	return key > 0 ? parcels[static_cast<std::size_t>(key - 1)].column : -1;
}

}  // namespace host
