/*
 * Flows a story into its text frame columns and records which characters, lines and table rows
 * each column shows. Compose cuts the story into units of plain text and table rows, then hands
 * them in text order to one Filler, whose current column, used characters and height carry over
 * from unit to unit and move forward through the boxes. Text is broken by LineEnd; a table is
 * placed as a whole, and its row units are then matched to the columns the rows went into. The
 * lookups at the end turn a text index into a parcel key or column, relying on column parcels
 * standing before row parcels.
 */
#include "layout/Composer.h"

#include <algorithm>
#include <numeric>

#include "ICellContent.h"
#include "ITableModel.h"
#include "InterfacePtr.h"
#include "TextIDs.h"
#include "fonts/Faces.h"
#include "text/TextModel.h"

namespace host {

namespace {

struct Unit {
	int32 start;
	int32 length;
	UID table;  // kInvalidUID for text outside tables
	int32 row = -1;
};

// The story as the composer takes it: runs of text outside tables, and table rows (the cells anchored in one row,
// which follow each other in the text).
std::vector<Unit> Units(const TextModelImpl& story) {
	std::vector<Unit> units;
	const int32 total = story.TotalLength();
	int32 at = 0;
	const auto& cells = story.Cells();
	std::size_t i = 0;
	while (at < total) {
		while (i < cells.size() && cells[i].start < at) ++i;
		// Cells are expected in text order. Cells of one row at [10, 15) and [15, 22) become one
		// unit with start 10 and length 12.
		if (i < cells.size() && cells[i].start == at) {
			InterfacePtr<ICellContent> first(story.DataBase(), cells[i].cell, IID_ICELLCONTENT);
			const int32 row = first ? first->GetGridAddress().row : -1;
			const UID table = cells[i].table;
			int32 end = cells[i].start + cells[i].length;
			std::size_t j = i + 1;
			for (; j < cells.size() && cells[j].table == table && cells[j].start == end; ++j) {
				InterfacePtr<ICellContent> next(story.DataBase(), cells[j].cell, IID_ICELLCONTENT);
				// A cell whose content is missing or lies in another row ends the run and starts a
				// unit of its own on the next round.
				if (!next || next->GetGridAddress().row != row) break;
				end = cells[j].start + cells[j].length;
			}
			units.push_back(Unit{at, end - at, table, row});
			at = end;
			i = j;
			continue;
		}
		// Plain text reaches up to the next cell, or to the story's end when no cell is left.
		const int32 next = i < cells.size() ? cells[i].start : total;
		units.push_back(Unit{at, next - at, kInvalidUID});
		at = next;
	}
	return units;
}

PMReal LineHeight() { return fonts::TextFace().LineHeight() * fonts::kTextSize; }
PMReal Ascent() { return fonts::TextFace().Ascent() * fonts::kTextSize; }

bool EndsLine(char32_t c) { return c == kTextChar_CR || c == kTextChar_TableAnchor || c == kTextChar_CellEnd; }

}  // namespace

int32 LineEnd(const std::u32string& text, int32 a, int32 end, PMReal width);

namespace {

// Fills the columns in order, as the composer's description says.
class Filler {
public:
	// The boxes and the output columns must run in parallel, since fCol indexes both.
	Filler(const TextModelImpl& story, const std::vector<ColumnBox>& boxes, Composition& out)
		: fStory(story), fBoxes(boxes), fOut(out), fN(static_cast<int32>(boxes.size())) {}

	void Text(int32 a, int32 b) {
		const std::u32string& text = fStory.Text();
		while (a < b && fCol < fN) {
			// A paragraph that is only a table's anchor takes no room but its character.
			if (text[static_cast<std::size_t>(a)] == kTextChar_TableAnchor) {
				// The anchor adds to the characters used but not to fY, so it can move to the next
				// column for lack of capacity but not for lack of height.
				if (Room() <= 0 && !NextColumn()) return;
				Place(a, 1);
				++a;
				continue;
			}
			int32 paragraphEnd = a;
			while (paragraphEnd < b && !EndsLine(text[static_cast<std::size_t>(paragraphEnd)])) ++paragraphEnd;
			// A return or cell end belongs to the paragraph it closes; an anchor is left for the
			// next round of the outer loop, which places it without a line.
			if (paragraphEnd < b && text[static_cast<std::size_t>(paragraphEnd)] != kTextChar_TableAnchor) ++paragraphEnd;
			while (a < paragraphEnd && fCol < fN) {
				// A line is moved on when the capacity is used up or its bottom would pass the
				// column's. With a height of 100 and lines of 14, seven lines end at 98 and the
				// eighth would end at 112. The test on fY lets a first line in even when the
				// column is lower than a line.
				if ((Room() <= 0 || (fY > 0 && fY + LineHeight() > Box().height)) && !NextColumn()) return;
				// Capacity can cut a line in the middle of a word: from 30 with room for 5, a line
				// that would end at 40 ends at 35.
				const int32 end = std::min(LineEnd(text, a, paragraphEnd, Box().width), a + Room());
				Composition::Line line{a, end, fY, fY + Ascent()};
				Column().lines.push_back(line);
				Place(a, end - a);
				fY += LineHeight();
				a = end;
			}
		}
	}

	// Places a table's rows from the current place on; answers the column each row's text went into.
	std::vector<int32> Table(UID tableUID) {
		Composition::Table table;
		table.table = tableUID;
		InterfacePtr<ITableModel> model(fStory.DataBase(), tableUID, IID_ITABLEMODEL);
		// An empty answer makes Compose give the table's rows no column.
		if (!model) return {};
		table.rows = model->GetTotalRows().count;
		table.cols = model->GetTotalCols().count;
		// Once the columns have run out, the last box lends its width, so that an overset table
		// still has column widths.
		const PMReal width = fCol < fN ? Box().width : (fN > 0 ? fBoxes.back().width : 0);
		table.colWidths.assign(static_cast<std::size_t>(std::max(table.cols, 0)), table.cols > 0 ? width / table.cols : 0);
		table.rowHeights.assign(static_cast<std::size_t>(std::max(table.rows, 0)), 0);
		const RowRange header = model->GetHeaderRows(), footer = model->GetFooterRows(), body = model->GetBodyRows();
		std::vector<int32> rowColumn(static_cast<std::size_t>(std::max(table.rows, 0)), -1);
		// Characters are counted per row by the row of the cell's grid address, to test rows
		// against the column's capacity.
		std::vector<int32> rowChars(rowColumn.size(), 0);
		for (const CellThread& cell : Cells(tableUID)) {
			InterfacePtr<ICellContent> content(fStory.DataBase(), cell.cell, IID_ICELLCONTENT);
			const int32 row = content ? content->GetGridAddress().row : -1;
			if (row >= 0 && row < table.rows) rowChars[static_cast<std::size_t>(row)] += cell.length;
		}
		// Heights are measured on first use and kept; rows that are not reached stay 0.
		auto height = [&](int32 row) {
			PMReal& h = table.rowHeights[static_cast<std::size_t>(row)];
			if (h <= 0) h = RowHeight(*model, table, row);
			return h;
		};
		auto sum = [&](RowRange range) {
			PMReal total = 0;
			for (int32 r = range.start; r < range.start + range.count; ++r) total += height(r);
			return total;
		};
		auto chars = [&](RowRange range) {
			int32 total = 0;
			for (int32 r = range.start; r < range.start + range.count; ++r) total += rowChars[static_cast<std::size_t>(r)];
			return total;
		};
		int32 next = body.start;
		const int32 bodyEnd = body.start + body.count;
		bool first = true;
		// Capped at the column's height, so that the gap alone does not push the position past the
		// bottom.
		if (fCol < fN && fY > 0) fY = std::min(fY + Composition::kTableSpaceBefore, Box().height);
		while (fCol < fN) {
			const PMReal fixed = sum(header) + sum(footer);
			// Header and footer are drawn again in each part, but their text exists once, so their
			// characters count in the first part only while their height counts in all parts.
			const int32 fixedChars = first ? chars(header) + chars(footer) : 0;
			const bool empty = ColumnEmpty();
			Composition::Part part;
			part.column = fCol;
			part.top = fY;
			part.header = header;
			PMReal used = fixed;
			int32 usedChars = fixedChars;
			int32 r = next;
			for (; r < bodyEnd; ++r) {
				const PMReal h = height(r);
				const int32 c = rowChars[static_cast<std::size_t>(r)];
				const bool fits = fY + used + h <= Box().height && fUsed + usedChars + c <= Box().capacity;
				// In an empty column the first pending row goes in whatever its size; otherwise a
				// row larger than the columns would be passed along until none were left. Example:
				// height 700, header and footer 40 together, rows of 100: six rows reach 640, the
				// seventh would need 740.
				if (!fits && !(empty && r == next)) break;
				used += h;
				usedChars += c;
			}
			const bool fitsAlone = fY + fixed <= Box().height && fUsed + fixedChars <= Box().capacity;
			if (r == next && (next < bodyEnd || (!fitsAlone && !empty))) {
				// Not one body row (or, for a table without any, not its header and footer) fits here.
				if (!NextColumn()) break;
				continue;
			}
			part.body = RowRange(next, r - next);
			part.footer = footer;
			// Tops are relative to the part and listed as header, body, footer, the order in which
			// the part is drawn downwards.
			PMReal top = 0;
			for (int32 row = header.start; row < header.start + header.count; ++row) {
				part.rowTops.push_back(top);
				top += height(row);
			}
			for (int32 row = next; row < r; ++row) {
				part.rowTops.push_back(top);
				top += height(row);
				rowColumn[static_cast<std::size_t>(row)] = fCol;
			}
			for (int32 row = footer.start; row < footer.start + footer.count; ++row) {
				part.rowTops.push_back(top);
				top += height(row);
			}
			part.height = top;
			// The header's text belongs to the column of the first part. The footer's is assigned
			// again with each part, so it ends up in the column of the last one.
			if (first)
				for (int32 row = header.start; row < header.start + header.count; ++row) rowColumn[static_cast<std::size_t>(row)] = fCol;
			for (int32 row = footer.start; row < footer.start + footer.count; ++row) rowColumn[static_cast<std::size_t>(row)] = fCol;
			first = false;
			table.parts.push_back(std::move(part));
			fY += top;
			fUsed += usedChars;
			next = r;
			if (next >= bodyEnd) break;
			if (!NextColumn()) break;
		}
		if (fCol < fN && !table.parts.empty()) fY += Composition::kTableSpaceAfter;
		// Body rows left over, or a table that was placed nowhere, get a closing part without
		// column or row tops.
		if (table.parts.empty() || next < bodyEnd) {
			Composition::Part overset;
			overset.header = header;
			overset.body = RowRange(next, bodyEnd - next);
			overset.footer = footer;
			table.parts.push_back(std::move(overset));
		}
		fOut.tables.push_back(std::move(table));
		return rowColumn;
	}

	void PlaceRow(int32 column, int32 start, int32 length) {
		if (column < 0) return;
		Composition::Column& c = fOut.columns[static_cast<std::size_t>(column)];
		// A start of -1 marks a column that holds nothing yet. Calls must come in text order,
		// because the span is stretched from the first start to the latest end: text at [0, 10)
		// and a row at [10, 22) give a span of 22.
		if (c.start < 0) c.start = start;
		c.span = start + length - c.start;
	}

	int32 CurrentColumn() const { return fCol < fN ? fCol : -1; }

private:
	const ColumnBox& Box() const { return fBoxes[static_cast<std::size_t>(fCol)]; }
	Composition::Column& Column() { return fOut.columns[static_cast<std::size_t>(fCol)]; }
	int32 Room() const { return Box().capacity - fUsed; }
	// A column that holds just an anchor's character does not count as empty, although its height
	// is unused.
	bool ColumnEmpty() const { return fY <= 0 && fUsed == 0; }
	bool NextColumn() {
		++fCol;
		fY = 0;
		fUsed = 0;
		return fCol < fN;
	}
	void Place(int32 start, int32 length) {
		PlaceRow(fCol, start, length);
		fUsed += length;
	}
	std::vector<CellThread> Cells(UID table) const {
		const auto [first, last] = fStory.CellsOfTable(table);
		return std::vector<CellThread>(fStory.Cells().begin() + static_cast<std::ptrdiff_t>(first),
									   fStory.Cells().begin() + static_cast<std::ptrdiff_t>(last));
	}
	// As high as its highest cell of one row; a cell over several rows lends what its text needs beyond the rows it
	// covers to its last row.
	PMReal RowHeight(const ITableModel& model, const Composition::Table& table, int32 row) const {
		// The least height is one line plus both insets, also for a row without any text.
		PMReal h = LineHeight() + 2 * Composition::kCellInsetY;
		for (int32 col = 0; col < table.cols; ++col) {
			const GridAddress at(row, col);
			const GridAddress anchor = model.GetCellAnchor(at);
			const GridSpan span = model.GetCellSpan(at);
			// A merged cell is looked at once, at its anchor's column.
			if (anchor.col != col) continue;
			// A cell over several rows counts in its last row: anchored in row 2 with a span of 3,
			// it counts in row 4.
			const bool mine = span.rowSpan <= 1 ? anchor.row == row : anchor.row + span.rowSpan - 1 == row;
			if (!mine) continue;
			const std::optional<CellThread> thread = fStory.FindCell(model.GetCellContentUID(anchor));
			if (!thread) continue;
			PMReal w = 0;
			for (int32 c = col; c < col + std::max(span.colSpan, 1) && c < table.cols; ++c)
				w += table.colWidths[static_cast<std::size_t>(c)];
			// The thread's last character is left out of the measuring.
			PMReal need = CellTextHeight(fStory, thread->start, thread->start + thread->length - 1, w);
			// Relies on the rows above having been measured. A text needing 60 over rows of 20 and
			// 20 asks 20 of its last row.
			for (int32 r = anchor.row; r < row; ++r) need -= table.rowHeights[static_cast<std::size_t>(r)];
			h = std::max(h, need);
		}
		return h;
	}

	const TextModelImpl& fStory;
	const std::vector<ColumnBox>& fBoxes;
	Composition& fOut;
	const int32 fN;
	int32 fCol = 0;
	int32 fUsed = 0;
	PMReal fY = 0;
};

}  // namespace

PMReal Composition::Table::Width() const { return std::accumulate(colWidths.begin(), colWidths.end(), PMReal(0)); }

// For a range that is not empty the result is greater than a, which the callers' loops need to
// come to an end. With characters 10 wide and a width of 40, "ab cd" passes the width at d and
// breaks after the blank, at 3.
int32 LineEnd(const std::u32string& text, int32 a, int32 end, PMReal width) {
	const fonts::Face& face = fonts::TextFace();
	PMReal x = 0;
	int32 lastBreak = -1;
	for (int32 i = a; i < end; ++i) {
		const char32_t c = text[static_cast<std::size_t>(i)];
		if (EndsLine(c)) return i + 1;
		x += face.Advance(c) * fonts::kTextSize;
		if (c == U' ' || c == U'\t') {
			lastBreak = i + 1;
			// Skipping the width test lets blanks hang over the edge instead of starting the next
			// line.
			continue;
		}
		// A word wider than the line has no blank to break at and is cut before the character that
		// does not fit; the first character stays in any case.
		if (x > width && i > a) return lastBreak > a ? lastBreak : i;
	}
	return end;
}

std::vector<std::pair<int32, int32>> BreakLines(const std::u32string& text, int32 start, int32 end, PMReal width) {
	std::vector<std::pair<int32, int32>> lines;
	for (int32 a = start; a < end;) {
		const int32 e = LineEnd(text, a, end, width);
		lines.emplace_back(a, e);
		a = e;
	}
	return lines;
}

PMReal CellTextHeight(const TextModelImpl& story, int32 start, int32 end, PMReal width) {
	// An empty cell is still one line high.
	const std::size_t lines = std::max<std::size_t>(1, BreakLines(story.Text(), start, end, width - 2 * Composition::kCellInsetX).size());
	return static_cast<PMReal>(lines) * LineHeight() + 2 * Composition::kCellInsetY;
}

Composition Compose(const TextModelImpl& story, const std::vector<ColumnBox>& boxes) {
	Composition out;
	for (const ColumnBox& b : boxes) out.columns.push_back(Composition::Column{b.column, -1, 0, {}});
	// One parcel per column comes first, so column k has key k + 1; row parcels follow in text
	// order.
	for (std::size_t k = 0; k < boxes.size(); ++k)
		out.parcels.push_back(Composition::Parcel{static_cast<int32>(k), false, 0, 0});
	Filler filler(story, boxes, out);
	const std::vector<Unit> units = Units(story);
	for (std::size_t i = 0; i < units.size();) {
		const Unit& u = units[i];
		if (u.table == kInvalidUID) {
			filler.Text(u.start, u.start + u.length);
			++i;
			continue;
		}
		// The whole table is placed at the first of its row units; the loop below consumes the
		// others so that it is not placed again.
		const std::vector<int32> rowColumn = filler.Table(u.table);
		for (; i < units.size() && units[i].table == u.table; ++i) {
			const Unit& row = units[i];
			const int32 column = row.row >= 0 && row.row < static_cast<int32>(rowColumn.size())
									 ? rowColumn[static_cast<std::size_t>(row.row)]
									 : -1;
			out.parcels.push_back(Composition::Parcel{column, true, row.start, row.start + row.length});
			filler.PlaceRow(column, row.start, row.length);
		}
	}
	// A column that shows nothing starts where the composed text ends.
	int32 next = 0;
	for (Composition::Column& c : out.columns) {
		// If the first column shows [0, 50) and the second nothing, the second gets start 50 and
		// span 0.
		if (c.start < 0) c.start = next;
		next = c.start + c.span;
	}
	return out;
}

int32 Composition::ParcelContaining(const TextModelImpl& story, int32 index) const {
	if (index < 0 || index >= story.TotalLength()) return 0;
	if (story.CellAt(index)) {
		// Row parcels have rising starts, so the last one starting at or before the index is the
		// candidate; its end decides. A row that fits no column still has a key.
		auto it = std::upper_bound(parcels.begin() + static_cast<std::ptrdiff_t>(columns.size()), parcels.end(), index,
								   [](int32 i, const Parcel& p) { return i < p.start; });
		if (it == parcels.begin() + static_cast<std::ptrdiff_t>(columns.size())) return 0;
		--it;
		return index < it->end ? static_cast<int32>(it - parcels.begin()) + 1 : 0;
	}
	for (std::size_t k = 0; k < columns.size(); ++k)
		if (index >= columns[k].start && index < columns[k].start + columns[k].span) {
			// Rows that went into the column lie within its span too; text outside tables is the column's.
			return static_cast<int32>(k) + 1;
		}
	return 0;
}

int32 Composition::ColumnContaining(const TextModelImpl& story, int32 index) const {
	const int32 key = ParcelContaining(story, index);
	// The answer is -1 both for an index without a parcel and for a row that was not placed.
	return key > 0 ? parcels[static_cast<std::size_t>(key - 1)].column : -1;
}

const Composition::Table* Composition::FindTable(UID table) const {
	for (const Table& t : tables)
		if (t.table == table) return &t;
	return nullptr;
}

}  // namespace host
