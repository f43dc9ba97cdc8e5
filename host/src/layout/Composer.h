#pragma once

#include <vector>

#include "UID.h"

namespace host {

class TextModelImpl;

// Which text each text frame column of a story shows. The columns are filled in frame-list order, each with as
// many characters as its capacity holds; a table row goes whole into one column (into the next one when it does
// not fit, and into an empty column even when it is larger), and text outside tables fills the room left. What
// fits into no column is not composed.
struct Composition {
	struct Column {
		UID column;
		int32 start = 0;
		int32 span = 0;
	};
	// A parcel: a column's text outside tables, or a table row (with the column it went into, or none).
	struct Parcel {
		int32 column = -1;  // index into columns; -1 for a row that did not fit
		bool row = false;
		int32 start = 0;  // a row's first cell's text start
		int32 end = 0;    // a row's last cell's end
	};
	std::vector<Column> columns;
	std::vector<Parcel> parcels;  // parcel key n is parcels[n - 1]

	// The key of the parcel that holds the index; 0 for none.
	int32 ParcelContaining(const TextModelImpl& story, int32 index) const;
	// The index of the column that shows the index; -1 for none.
	int32 ColumnContaining(const TextModelImpl& story, int32 index) const;
};

Composition Compose(const TextModelImpl& story, const std::vector<UID>& columns, const std::vector<int32>& capacities);

}  // namespace host
