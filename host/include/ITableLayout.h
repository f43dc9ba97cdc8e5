#pragma once

#include <memory>
#include <vector>

#include "GridArea.h"
#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "PMMatrix.h"
#include "PMRect.h"
#include "UID.h"

// One part of a table: the rows it shows in one text frame column, or the rows left over (overset).
//
// Each part has frame coordinates of its own: the origin is the top-left corner of its first row, so the rows it
// shows stand from y 0 down, header rows first, then body rows, then footer rows. The transform takes frame
// coordinates to the pasteboard.
//   cellsBounds (C): the cells of the part, from (0, 0) to (the table's width, the height of its rows).
//   frameBounds (F): C grown by half the table's border on every side, so that it holds the border too.
// An overset part stands nowhere: its transform is the identity and both rectangles are empty.
struct TableFrameInfo {
	UID tableFrame = kInvalidUID;  // the table frame (ITableFrame)
	bool16 overset = kFalse;
	RowRange headerRows, bodyRows, footerRows;
	PMMatrix transform;
	PMRect frameBounds;
	PMRect cellsBounds;
	// The top of each row of the part in its frame coordinates, header rows, then body rows, then footer rows.
	std::vector<PMReal> rowTops;

	// The top-left corner of a row of the part in its frame coordinates; (0, 0) for a row it does not show.
	PMPoint RowPosition(int32 row) const {
		int32 at = -1;
		if (row >= headerRows.start && row < headerRows.start + headerRows.count) at = row - headerRows.start;
		else if (row >= bodyRows.start && row < bodyRows.start + bodyRows.count) at = headerRows.count + row - bodyRows.start;
		else if (row >= footerRows.start && row < footerRows.start + footerRows.count)
			at = headerRows.count + bodyRows.count + row - footerRows.start;
		return at >= 0 && at < static_cast<int32>(rowTops.size()) ? PMPoint(0, rowTops[static_cast<std::size_t>(at)]) : PMPoint();
	}
};

// One row of a table: where it stands in the part that holds it (the first part that shows it: a repeated header
// or footer row is held by the table's first part).
struct TableRowInfo {
	int32 index = 0;
	UID tableFrame = kInvalidUID;
	PMPoint position;  // the row's top-left corner in the frame coordinates of the part that holds it
	PMReal height = 0;
};

// What the composer made of a table, as one consistent picture.
struct TableLayoutData {
	std::vector<TableFrameInfo> frames;
	std::vector<TableRowInfo> rows;
};

// How a table is laid out in the frames of its story (on the table model's boss). The frames and rows are those of
// the composition when the iteration began; an iteration keeps them.
class ITableLayout : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITABLELAYOUT;

	template <class T, std::vector<T> TableLayoutData::*kList>
	class Iterator {
	public:
		Iterator() = default;
		Iterator(std::shared_ptr<const TableLayoutData> data, std::size_t at) : fData(std::move(data)), fAt(at) {}
		const T& operator*() const { return ((*fData).*kList)[fAt]; }
		const T* operator->() const { return &**this; }
		Iterator& operator++() {
			++fAt;
			return *this;
		}
		// Iterators of one layout compare by position; any iterator at or past the end equals the end.
		friend bool operator==(const Iterator& a, const Iterator& b) { return a.Index() == b.Index(); }

	private:
		std::size_t Index() const { return fData && fAt < ((*fData).*kList).size() ? fAt : ~std::size_t{0}; }
		std::shared_ptr<const TableLayoutData> fData;
		std::size_t fAt = 0;
	};
	using frame_iterator = Iterator<TableFrameInfo, &TableLayoutData::frames>;
	using row_iterator = Iterator<TableRowInfo, &TableLayoutData::rows>;

	// The parts in order; the overset part, when there is one, comes last.
	virtual frame_iterator begin_frame_iterator() const = 0;
	virtual frame_iterator end_frame_iterator() const = 0;
	virtual int32 GetFrameCount() const = 0;
	// The rows from the given one on, in order.
	virtual row_iterator begin_row_iterator(int32 row) const = 0;
	virtual row_iterator end_row_iterator() const = 0;
};
