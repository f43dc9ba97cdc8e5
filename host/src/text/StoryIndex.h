#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "TypedID.h"
#include "UID.h"
#include "text/MarkList.h"

namespace host {

// The text of a table cell: from start for length characters, its closing character last.
struct CellThread {
	int32 start = 0;
	int32 length = 0;
	UID cell = kInvalidUID;
	UID table = kInvalidUID;
};

struct OwnedAnchor {
	int32 position = 0;
	UID item = kInvalidUID;
	ClassID cls;
};

struct TableAnchor {
	int32 position = 0;
	UID table = kInvalidUID;
};

// What a list of a story's index answers to its callers: its size, each entry by index (worked out when asked), and
// iterators over them in text order.
template <class T>
class IndexView {
public:
	using Getter = T (*)(const void* source, std::size_t index);
	IndexView(const void* source, std::size_t size, Getter get) : fSource(source), fSize(size), fGet(get) {}

	std::size_t size() const { return fSize; }
	bool empty() const { return fSize == 0; }
	T operator[](std::size_t index) const { return fGet(fSource, index); }

	class iterator {
	public:
		using iterator_category = std::input_iterator_tag;
		using value_type = T;
		using difference_type = std::ptrdiff_t;
		using pointer = const T*;
		using reference = T;
		iterator(const IndexView* view, std::size_t index) : fView(view), fIndex(index) {}
		T operator*() const { return (*fView)[fIndex]; }
		// Entries are worked out when asked for: the arrow reaches into a copy.
		struct Arrow {
			T value;
			const T* operator->() const { return &value; }
		};
		Arrow operator->() const { return Arrow{**this}; }
		iterator& operator++() {
			++fIndex;
			return *this;
		}
		iterator operator++(int) {
			iterator before = *this;
			++fIndex;
			return before;
		}
		iterator operator+(std::ptrdiff_t n) const { return iterator(fView, fIndex + static_cast<std::size_t>(n)); }
		std::ptrdiff_t operator-(const iterator& other) const {
			return static_cast<std::ptrdiff_t>(fIndex) - static_cast<std::ptrdiff_t>(other.fIndex);
		}
		friend bool operator==(const iterator& a, const iterator& b) { return a.fIndex == b.fIndex; }

	private:
		const IndexView* fView;
		std::size_t fIndex;
	};
	iterator begin() const { return iterator(this, 0); }
	iterator end() const { return iterator(this, fSize); }

private:
	const void* fSource;
	std::size_t fSize;
	Getter fGet;
};

// The structure of a story: its table cells, table anchors and owned items, each a MarkList in text order, found by
// position, by index and by UID without a walk over the story, and moved with the text in logarithmic time.
class StoryIndex {
public:
	IndexView<CellThread> Cells() const;
	// The cell whose thread holds the index.
	std::optional<CellThread> CellHolding(int32 index) const;
	std::optional<CellThread> FindCell(UID cell) const;
	// The cells of a table, in text order: [first, last) of Cells(); an empty range for a table not in the story.
	std::pair<std::size_t, std::size_t> CellsOfTable(UID table, int32 textLength) const;

	IndexView<TableAnchor> Tables() const;
	// The position of a table's anchor, or -1.
	int32 TablePosition(UID table) const;

	IndexView<OwnedAnchor> Owned() const;
	// The position of an item's anchor, or -1.
	int32 OwnedPosition(UID item) const;
	// The owned items anchored from start to end (exclusive): [first, last) of Owned().
	std::pair<std::size_t, std::size_t> OwnedIn(int32 start, int32 end) const;
	std::vector<OwnedAnchor> OwnedAnchorsIn(int32 start, int32 end) const;

	// n characters came in at position: into the cell that holds the position (it grows, the cells after it move),
	// or before a cell that starts there (it moves). Tables and owned items from the position on move.
	void Inserted(int32 position, int32 n, bool intoCell);
	// The characters from start to end (exclusive) went: what was anchored there goes, a cell that held them shrinks,
	// what follows moves back.
	void Cut(int32 start, int32 end);
	void AddTable(int32 position, UID table);
	// New cells of one character each, one after the other from position.
	void AddCells(int32 position, UID table, const std::vector<UID>& cells);
	void AddOwned(const OwnedAnchor& anchor);

private:
	struct CellMark {
		static constexpr bool kKeyed = true;
		uint32 Key() const { return cell.Get(); }
		int32 length;
		UID cell;
		UID table;
	};
	struct OwnedMark {
		static constexpr bool kKeyed = true;
		uint32 Key() const { return item.Get(); }
		UID item;
		ClassID cls;
	};
	struct TableMark {
		static constexpr bool kKeyed = true;
		uint32 Key() const { return table.Get(); }
		UID table;
	};
	static CellThread Cell(const MarkList<CellMark>::Mark& mark) {
		return CellThread{mark.position, mark.payload.length, mark.payload.cell, mark.payload.table};
	}
	// Takes out the marks from start to end and moves those after them back.
	template <class Payload>
	static void CutMarks(MarkList<Payload>& marks, int32 start, int32 end);

	MarkList<CellMark> fCells;
	MarkList<TableMark> fTables;
	MarkList<OwnedMark> fOwned;
};

}  // namespace host
