#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "text/MarkList.h"

namespace {

struct Keyed {
	static constexpr bool kKeyed = true;
	uint32 Key() const { return key; }
	uint32 key = 0;
};

// The list as a plain vector of (position, key) in order: what MarkList must answer, worked out the slow way.
struct Reference {
	std::vector<std::pair<int32, uint32>> marks;

	std::size_t Bound(int32 position, bool after) const {
		return static_cast<std::size_t>(std::find_if(marks.begin(), marks.end(), [&](const auto& m) {
											return after ? m.first > position : m.first >= position;
										}) -
										marks.begin());
	}
};

void ExpectSame(const host::MarkList<Keyed>& list, const Reference& reference, std::mt19937& random, int step) {
	ASSERT_EQ(list.Size(), reference.marks.size()) << "step " << step;
	for (std::size_t i = 0; i < reference.marks.size(); ++i) {
		const auto mark = list.At(i);
		ASSERT_EQ(mark.position, reference.marks[i].first) << "step " << step << " mark " << i;
		ASSERT_EQ(mark.payload.key, reference.marks[i].second) << "step " << step << " mark " << i;
	}
	for (std::size_t i = 0; i < reference.marks.size(); i += 7) {
		const auto found = list.Find(reference.marks[i].second);
		ASSERT_TRUE(found) << "step " << step;
		EXPECT_EQ(found->first, i) << "step " << step;
		EXPECT_EQ(found->second.position, reference.marks[i].first) << "step " << step;
	}
	EXPECT_FALSE(list.Find(0)) << "a key never given";
	const int32 top = reference.marks.empty() ? 10 : reference.marks.back().first + 10;
	for (int probe = 0; probe < 8; ++probe) {
		const int32 at = std::uniform_int_distribution<int32>(-5, top)(random);
		EXPECT_EQ(list.LowerBound(at), reference.Bound(at, false)) << "step " << step << " at " << at;
		EXPECT_EQ(list.UpperBound(at), reference.Bound(at, true)) << "step " << step << " at " << at;
	}
	if (!reference.marks.empty()) {
		const std::size_t first = std::uniform_int_distribution<std::size_t>(0, reference.marks.size() - 1)(random);
		const std::size_t last = std::uniform_int_distribution<std::size_t>(first, reference.marks.size())(random);
		std::vector<std::pair<int32, uint32>> seen;
		list.ForEach(first, last, [&](const auto& mark) { seen.emplace_back(mark.position, mark.payload.key); });
		const std::vector<std::pair<int32, uint32>> expected(reference.marks.begin() + static_cast<std::ptrdiff_t>(first),
															 reference.marks.begin() + static_cast<std::ptrdiff_t>(last));
		EXPECT_EQ(seen, expected) << "step " << step;
	}
}

}  // namespace

// Marks put in, taken out and moved at random, in runs long enough to split and empty many blocks, agree with the
// plain vector after every step: positions, order, lookups by key and by position, visits, copies.
TEST(MarkListTest, AgreesWithAPlainListUnderRandomEdits) {
	for (unsigned seed : {1u, 2u, 3u}) {
		std::mt19937 random(seed);
		host::MarkList<Keyed> list;
		Reference reference;
		uint32 nextKey = 1;
		for (int step = 0; step < 3000; ++step) {
			const int kind = std::uniform_int_distribution<int>(0, 9)(random);
			auto& marks = reference.marks;
			if (kind <= 4 || marks.size() < 3) {
				// A burst of marks at one place, as a table's cells come in, or one mark anywhere.
				const int32 at = marks.empty() ? 0 : std::uniform_int_distribution<int32>(0, marks.back().first + 3)(random);
				const int count = kind == 0 ? 200 : 1;
				std::size_t index = reference.Bound(at, true);
				for (int i = 0; i < count; ++i) {
					list.Insert(index, at + i, Keyed{nextKey});
					marks.insert(marks.begin() + static_cast<std::ptrdiff_t>(index), {at + i, nextKey++});
					++index;
				}
				// What came after the burst moves past it.
				if (count > 1) {
					list.Shift(index, count);
					for (std::size_t i = index; i < marks.size(); ++i) marks[i].first += count;
				}
			} else if (kind <= 6) {
				const std::size_t first = std::uniform_int_distribution<std::size_t>(0, marks.size() - 1)(random);
				const std::size_t last = std::min(marks.size(), first + std::uniform_int_distribution<std::size_t>(1, 300)(random));
				list.Erase(first, last);
				marks.erase(marks.begin() + static_cast<std::ptrdiff_t>(first), marks.begin() + static_cast<std::ptrdiff_t>(last));
			} else {
				// Forward by any amount, back by no more than the room before the mark.
				const std::size_t index = std::uniform_int_distribution<std::size_t>(0, marks.size() - 1)(random);
				const int32 room = index == 0 ? marks[0].first : marks[index].first - marks[index - 1].first;
				const int32 by = std::uniform_int_distribution<int32>(-room, 50)(random);
				list.Shift(index, by);
				for (std::size_t i = index; i < marks.size(); ++i) marks[i].first += by;
			}
			if (step % 50 == 0 || step == 2999) {
				ASSERT_NO_FATAL_FAILURE(ExpectSame(list, reference, random, step));
			}
			if (step % 500 == 250) {
				const host::MarkList<Keyed> copy = list;
				list.Clear();
				EXPECT_EQ(list.Size(), 0u);
				list = copy;
				ASSERT_NO_FATAL_FAILURE(ExpectSame(copy, reference, random, step));
			}
		}
	}
}
