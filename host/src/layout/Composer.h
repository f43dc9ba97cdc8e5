#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ITableLayout.h"
#include "PMRect.h"
#include "UID.h"

namespace host {

class TextModelImpl;

// A text frame column as the composer fills it: how many characters it holds and how large it is.
struct ColumnBox {
	UID column;
	int32 capacity = 0;
	PMReal width = 0;
	PMReal height = 0;
};

// What each text frame column of a story shows. The columns are filled in frame-list order with lines of text, as
// many as their height holds, and with at most their capacity of characters. Lines break at blanks to fit the
// column's width, with the text font's advance widths; each is as high as the font's line height. A table goes
// row by row: a row goes whole into one column (into the next one when it does not fit, and into an empty column
// even when it is larger); in each column a part of the table starts with the header rows and ends with the
// footer rows. What fits into no column is not composed; the body rows left over form the table's overset part.
struct Composition {
	// Cell insets, border and where a table's parts stand, in points.
	static constexpr PMReal kCellInsetX = 4;
	static constexpr PMReal kCellInsetY = 3;
	static constexpr PMReal kTableBorder = 1;
	// Room kept above a table that follows text in its column, and below it before the text that follows.
	static constexpr PMReal kTableSpaceBefore = 40;
	static constexpr PMReal kTableSpaceAfter = 24;

	struct Line {
		int32 start = 0;
		int32 end = 0;
		PMReal top = 0;  // from the column's top
		PMReal baseline = 0;
	};
	struct Column {
		UID column;
		int32 start = 0;
		int32 span = 0;
		std::vector<Line> lines;
	};
	// A parcel: a column's text outside tables, or a table row (with the column it went into, or none).
	struct Parcel {
		int32 column = -1;  // index into columns; -1 for a row that did not fit
		bool row = false;
		int32 start = 0;  // a row's first cell's text start
		int32 end = 0;    // a row's last cell's end
	};
	// A part of a table in one column (or none: the overset part).
	struct Part {
		int32 column = -1;
		PMReal top = 0;  // from the column's top
		PMReal height = 0;
		RowRange header, body, footer;
		std::vector<PMReal> rowTops;  // header, body, footer rows, from the part's top
	};
	struct Table {
		UID table;
		int32 rows = 0;
		int32 cols = 0;
		std::vector<PMReal> colWidths;
		std::vector<PMReal> rowHeights;  // 0 for a row that was never measured (overset)
		std::vector<Part> parts;
		std::vector<UID> frames;  // the table frame of each part
		mutable std::shared_ptr<const TableLayoutData> layout;  // made when first asked for
		PMReal Width() const;
	};
	std::vector<Column> columns;
	std::vector<Parcel> parcels;  // parcel key n is parcels[n - 1]
	std::vector<Table> tables;    // in text order

	// The key of the parcel that holds the index; 0 for none.
	int32 ParcelContaining(const TextModelImpl& story, int32 index) const;
	// The index of the column that shows the index; -1 for none.
	int32 ColumnContaining(const TextModelImpl& story, int32 index) const;
	const Table* FindTable(UID table) const;
};

Composition Compose(const TextModelImpl& story, const std::vector<ColumnBox>& columns);

// How high a cell's text stands in a cell of the width, insets included.
PMReal CellTextHeight(const TextModelImpl& story, int32 start, int32 end, PMReal width);

// Where the line that starts at a ends in a width (it breaks after a blank, or at a paragraph's end).
int32 LineEnd(const std::u32string& text, int32 a, int32 end, PMReal width);
// The lines of a text in a width: [start, end) of each, breaking at blanks, paragraph ends closing a line.
std::vector<std::pair<int32, int32>> BreakLines(const std::u32string& text, int32 start, int32 end, PMReal width);

}  // namespace host
