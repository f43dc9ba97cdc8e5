#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "BaseTypes.h"

namespace host {

// Marks at places of a story's text, in text order, that move when text comes in or goes out before them: table
// cells, owned items, table anchors, attribute runs. They are kept in blocks of at most kMaxBlock marks, each block
// with an offset that a Fenwick tree holds, and a mark's position is its block's offset plus its own. Moving every
// mark after a place (an insert or a cut) changes the marks of one block and one entry of the tree, never each
// mark; finding a mark by index or position walks the tree and one block. A payload with a key (Key() other than 0)
// is also found by it.
template <class Payload>
class MarkList {
public:
	struct Mark {
		int32 position = 0;
		Payload payload;
	};

	MarkList() = default;
	MarkList(const MarkList& other) { *this = other; }
	MarkList& operator=(const MarkList& other);
	MarkList(MarkList&&) noexcept = default;
	MarkList& operator=(MarkList&&) noexcept = default;

	std::size_t Size() const { return fSize; }
	bool Empty() const { return fSize == 0; }
	Mark At(std::size_t index) const;
	Payload& PayloadAt(std::size_t index);
	// The first mark at the position or after it; the first after it.
	std::size_t LowerBound(int32 position) const { return Bound(position, false); }
	std::size_t UpperBound(int32 position) const { return Bound(position, true); }
	// The mark of the key and its index.
	std::optional<std::pair<std::size_t, Mark>> Find(uint32 key) const;

	// Puts a mark in before the marks from index on; the caller keeps the order of positions.
	void Insert(std::size_t index, int32 position, Payload payload);
	// Takes out the marks [first, last).
	void Erase(std::size_t first, std::size_t last);
	// Moves the marks from index on.
	void Shift(std::size_t index, int32 by);
	void Clear() { *this = MarkList(); }

	// Visits the marks [first, last) in order: one walk of the blocks, no search for each.
	template <class Visit>
	void ForEach(std::size_t first, std::size_t last, Visit&& visit) const;

private:
	static constexpr std::size_t kMaxBlock = 128;
	struct Slot {
		int32 offset;
		Payload payload;
	};
	struct Block {
		std::vector<Slot> slots;
		std::size_t index = 0;  // among the blocks
	};

	// Block b's offset is the sum of fDelta[0..b]; fCount[b] its marks. Both as Fenwick trees.
	int32 OffsetOf(std::size_t block) const { return Sum(fDelta, block); }
	std::size_t CountBefore(std::size_t block) const { return block == 0 ? 0 : static_cast<std::size_t>(Sum(fCount, block - 1)); }
	static int32 Sum(const std::vector<int32>& tree, std::size_t upTo);
	static void Add(std::vector<int32>& tree, std::size_t at, int32 by);
	// The block holding the index (or the last one for the end) and the index within it.
	std::pair<std::size_t, std::size_t> Locate(std::size_t index) const;
	std::size_t Bound(int32 position, bool after) const;
	// Builds the trees again from each block's offset and size, after blocks came or went.
	void Rebuild(const std::vector<int32>& offsets);
	std::vector<int32> Offsets() const;
	void Split(std::size_t block);
	void Note(Block* block, std::size_t from);

	std::vector<std::unique_ptr<Block>> fBlocks;
	std::vector<int32> fDelta, fCount;
	std::size_t fSize = 0;
	std::unordered_map<uint32, Block*> fKeys;
};

template <class Payload>
MarkList<Payload>& MarkList<Payload>::operator=(const MarkList& other) {
	if (this == &other) return *this;
	fBlocks.clear();
	fKeys.clear();
	for (const auto& block : other.fBlocks) {
		fBlocks.push_back(std::make_unique<Block>(*block));
		Note(fBlocks.back().get(), 0);
	}
	fDelta = other.fDelta;
	fCount = other.fCount;
	fSize = other.fSize;
	return *this;
}

template <class Payload>
int32 MarkList<Payload>::Sum(const std::vector<int32>& tree, std::size_t upTo) {
	int32 sum = 0;
	for (std::size_t i = upTo + 1; i > 0; i -= i & (~i + 1)) sum += tree[i - 1];
	return sum;
}

template <class Payload>
void MarkList<Payload>::Add(std::vector<int32>& tree, std::size_t at, int32 by) {
	for (std::size_t i = at + 1; i <= tree.size(); i += i & (~i + 1)) tree[i - 1] += by;
}

template <class Payload>
std::vector<int32> MarkList<Payload>::Offsets() const {
	std::vector<int32> offsets(fBlocks.size());
	for (std::size_t b = 0; b < fBlocks.size(); ++b) offsets[b] = OffsetOf(b);
	return offsets;
}

template <class Payload>
void MarkList<Payload>::Rebuild(const std::vector<int32>& offsets) {
	const std::size_t n = fBlocks.size();
	fDelta.assign(n, 0);
	fCount.assign(n, 0);
	for (std::size_t b = 0; b < n; ++b) {
		fBlocks[b]->index = b;
		fDelta[b] = offsets[b] - (b ? offsets[b - 1] : 0);
		fCount[b] = static_cast<int32>(fBlocks[b]->slots.size());
	}
	// Each entry takes its children's sums: the trees are built in one pass.
	for (std::size_t i = 1; i <= n; ++i) {
		const std::size_t parent = i + (i & (~i + 1));
		if (parent <= n) {
			fDelta[parent - 1] += fDelta[i - 1];
			fCount[parent - 1] += fCount[i - 1];
		}
	}
}

template <class Payload>
void MarkList<Payload>::Note(Block* block, std::size_t from) {
	if constexpr (Payload::kKeyed)
		for (std::size_t s = from; s < block->slots.size(); ++s) fKeys[block->slots[s].payload.Key()] = block;
}

template <class Payload>
std::pair<std::size_t, std::size_t> MarkList<Payload>::Locate(std::size_t index) const {
	// The largest block whose marks before it are at most index, by descending the count tree.
	std::size_t block = 0, before = 0;
	std::size_t step = 1;
	while (step * 2 <= fCount.size()) step *= 2;
	for (; step > 0; step /= 2) {
		const std::size_t next = block + step;
		if (next <= fCount.size() && before + static_cast<std::size_t>(fCount[next - 1]) <= index) {
			block = next;
			before += static_cast<std::size_t>(fCount[next - 1]);
		}
	}
	if (block >= fBlocks.size()) return {fBlocks.size() - 1, fBlocks.back()->slots.size()};
	return {block, index - before};
}

template <class Payload>
typename MarkList<Payload>::Mark MarkList<Payload>::At(std::size_t index) const {
	const auto [block, slot] = Locate(index);
	const Slot& s = fBlocks[block]->slots[slot];
	return Mark{OffsetOf(block) + s.offset, s.payload};
}

template <class Payload>
Payload& MarkList<Payload>::PayloadAt(std::size_t index) {
	const auto [block, slot] = Locate(index);
	return fBlocks[block]->slots[slot].payload;
}

template <class Payload>
std::size_t MarkList<Payload>::Bound(int32 position, bool after) const {
	if (fBlocks.empty()) return 0;
	auto past = [&](int32 p) { return after ? p > position : p >= position; };
	// The first block whose last mark is past the position.
	std::size_t lo = 0, hi = fBlocks.size();
	while (lo < hi) {
		const std::size_t mid = (lo + hi) / 2;
		if (past(OffsetOf(mid) + fBlocks[mid]->slots.back().offset))
			hi = mid;
		else
			lo = mid + 1;
	}
	if (lo == fBlocks.size()) return fSize;
	const int32 base = OffsetOf(lo);
	const auto& slots = fBlocks[lo]->slots;
	// A block's marks are in text order too: halved, not walked.
	const auto it = std::partition_point(slots.begin(), slots.end(), [&](const Slot& s) { return !past(base + s.offset); });
	return CountBefore(lo) + static_cast<std::size_t>(it - slots.begin());
}

template <class Payload>
std::optional<std::pair<std::size_t, typename MarkList<Payload>::Mark>> MarkList<Payload>::Find(uint32 key) const {
	auto found = fKeys.find(key);
	if (found == fKeys.end()) return std::nullopt;
	const Block* block = found->second;
	for (std::size_t s = 0; s < block->slots.size(); ++s)
		if (block->slots[s].payload.Key() == key)
			return std::make_pair(CountBefore(block->index) + s,
								  Mark{OffsetOf(block->index) + block->slots[s].offset, block->slots[s].payload});
	return std::nullopt;
}

template <class Payload>
void MarkList<Payload>::Insert(std::size_t index, int32 position, Payload payload) {
	if (fBlocks.empty()) {
		fBlocks.push_back(std::make_unique<Block>());
		Rebuild({position});
	}
	auto [block, slot] = Locate(std::min(index, fSize));
	// At a block's end the mark may as well go to the front of the next one; the first fitting is taken.
	Block& b = *fBlocks[block];
	b.slots.insert(b.slots.begin() + static_cast<std::ptrdiff_t>(slot), Slot{position - OffsetOf(block), std::move(payload)});
	Add(fCount, block, 1);
	++fSize;
	if constexpr (Payload::kKeyed) fKeys[b.slots[slot].payload.Key()] = &b;
	if (b.slots.size() > kMaxBlock) Split(block);
}

template <class Payload>
void MarkList<Payload>::Split(std::size_t block) {
	std::vector<int32> offsets = Offsets();
	Block& b = *fBlocks[block];
	auto tail = std::make_unique<Block>();
	const std::size_t half = b.slots.size() / 2;
	tail->slots.assign(std::make_move_iterator(b.slots.begin() + static_cast<std::ptrdiff_t>(half)),
					   std::make_move_iterator(b.slots.end()));
	b.slots.erase(b.slots.begin() + static_cast<std::ptrdiff_t>(half), b.slots.end());
	Note(tail.get(), 0);
	fBlocks.insert(fBlocks.begin() + static_cast<std::ptrdiff_t>(block) + 1, std::move(tail));
	offsets.insert(offsets.begin() + static_cast<std::ptrdiff_t>(block) + 1, offsets[block]);
	Rebuild(offsets);
}

template <class Payload>
void MarkList<Payload>::Erase(std::size_t first, std::size_t last) {
	last = std::min(last, fSize);
	if (first >= last) return;
	auto [block, slot] = Locate(first);
	std::size_t left = last - first;
	bool emptied = false;
	while (left > 0) {
		Block& b = *fBlocks[block];
		const std::size_t take = std::min(left, b.slots.size() - slot);
		if constexpr (Payload::kKeyed)
			for (std::size_t s = slot; s < slot + take; ++s) fKeys.erase(b.slots[s].payload.Key());
		b.slots.erase(b.slots.begin() + static_cast<std::ptrdiff_t>(slot),
					  b.slots.begin() + static_cast<std::ptrdiff_t>(slot + take));
		Add(fCount, block, -static_cast<int32>(take));
		fSize -= take;
		left -= take;
		emptied = emptied || b.slots.empty();
		++block;
		slot = 0;
	}
	if (!emptied) return;
	std::vector<int32> offsets = Offsets();
	std::vector<int32> kept;
	std::size_t k = 0;
	for (std::size_t b = 0; b < fBlocks.size(); ++b) {
		if (fBlocks[b]->slots.empty()) continue;
		kept.push_back(offsets[b]);
		fBlocks[k++] = std::move(fBlocks[b]);
	}
	fBlocks.resize(k);
	Rebuild(kept);
}

template <class Payload>
void MarkList<Payload>::Shift(std::size_t index, int32 by) {
	if (index >= fSize || by == 0) return;
	const auto [block, slot] = Locate(index);
	auto& slots = fBlocks[block]->slots;
	for (std::size_t s = slot; s < slots.size(); ++s) slots[s].offset += by;
	if (block + 1 < fBlocks.size()) Add(fDelta, block + 1, by);
}

template <class Payload>
template <class Visit>
void MarkList<Payload>::ForEach(std::size_t first, std::size_t last, Visit&& visit) const {
	last = std::min(last, fSize);
	if (first >= last) return;
	auto [block, slot] = Locate(first);
	for (std::size_t left = last - first; left > 0; ++block, slot = 0) {
		const int32 base = OffsetOf(block);
		const auto& slots = fBlocks[block]->slots;
		for (; slot < slots.size() && left > 0; ++slot, --left) visit(Mark{base + slots[slot].offset, slots[slot].payload});
	}
}

}  // namespace host
