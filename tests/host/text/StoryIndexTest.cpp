/*
 * Makes the same random edits on the text model and on a plain per-character copy of the story,
 * then compares the answers of both after each step. RandomEdit draws one edit from the seeded
 * generator and makes it on both sides, and ExpectAgrees reads the model back through its queries.
 * The copy has to follow each edit exactly, since later edits choose their places from it. A copy
 * taken before a failing command shows what the model must return to. The test runs several seeds
 * on one story, so each seed has to leave that story empty for the next.
 */
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "AttributeBossList.h"
#include "CmdUtils.h"
#include "ITextAttrInt16.h"
#include "TextFixture.h"
#include "text/TextModel.h"

namespace {

// A story the slow and simple way: one entry per character for its override of the size attribute (-1 for none),
// the cell that holds it, the item anchored on it and the table anchored on it. Each edit of the text model is made
// here too, by the rules the model's interface states, so that every answer of the story's index can be checked.
struct ReferenceStory {
	// The five sequences run in step: index i in each speaks of character i. Put and Erase change
	// all of them together, and an edit that touched only some would shift every later answer.
	std::u32string text = U"\r";
	std::vector<int> size = {-1};
	std::vector<uint32> cell = {0}, item = {0}, table = {0};

	int32 Length() const { return static_cast<int32>(text.size()); }
	// Where the thread of the character at the index starts and ends.
	std::pair<int32, int32> Thread(int32 index) const {
		// Cell 0 is the story's own thread, which spans the whole story, the text of its cells
		// included. It is therefore not cut at a table.
		if (!cell[static_cast<std::size_t>(index)]) return {0, Length()};
		// A cell's thread is the unbroken run of characters with its number. With cells 0 7 7 7 0,
		// index 2 grows down to 1 and up to 4, giving the half-open range 1..4.
		int32 start = index, end = index;
		while (start > 0 && cell[static_cast<std::size_t>(start - 1)] == cell[static_cast<std::size_t>(index)]) --start;
		while (end < Length() && cell[static_cast<std::size_t>(end)] == cell[static_cast<std::size_t>(index)]) ++end;
		return {start, end};
	}
	// Inserts before the character at the index, so the index may be anything from 0 to Length().
	// New characters carry no item and no table; a caller that puts an anchor sets its entry
	// afterwards, when the place exists.
	void Put(int32 at, const std::u32string& chars, int inherited, uint32 inCell) {
		const auto i = static_cast<std::ptrdiff_t>(at);
		text.insert(static_cast<std::size_t>(at), chars);
		size.insert(size.begin() + i, chars.size(), inherited);
		cell.insert(cell.begin() + i, chars.size(), inCell);
		item.insert(item.begin() + i, chars.size(), 0);
		table.insert(table.begin() + i, chars.size(), 0);
	}
	// Takes out the half-open range from start to end. Entries in cellTables stay behind for cells
	// that go, which does no harm because Cells() finds cells by walking the characters that are
	// left.
	void Erase(int32 start, int32 end) {
		text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
		for (auto* v : {&cell, &item, &table}) v->erase(v->begin() + start, v->begin() + end);
		size.erase(size.begin() + start, size.begin() + end);
	}
	std::vector<host::CellThread> Cells() const {
		std::vector<host::CellThread> cells;
		for (int32 i = 0; i < Length(); ++i) {
			const uint32 c = cell[static_cast<std::size_t>(i)];
			if (!c) continue;
			// A new thread begins when the number changes or the last run does not reach this
			// character. It is pushed with length 0 and the line after the test counts the
			// character in. Cells 0 7 7 8 thus give 7 at 1 with length 2 and 8 at 3 with length 1.
			if (cells.empty() || cells.back().cell.Get() != c || cells.back().start + cells.back().length != i)
				cells.push_back(host::CellThread{i, 0, UID(c), UID(TableOfCell(c))});
			++cells.back().length;
		}
		return cells;
	}
	// Grows only. Cell numbers come from a counter that does not go back, so an old pair cannot be
	// taken for a new cell.
	std::vector<std::pair<uint32, uint32>> cellTables;  // cell, table
	uint32 TableOfCell(uint32 c) const {
		for (const auto& [cellUID, tableUID] : cellTables)
			if (cellUID == c) return tableUID;
		return 0;
	}
	// Computed anew from the characters on each call, so it must be asked again after an edit has
	// moved the cell. A cell that is gone gives -1, -1.
	std::pair<int32, int32> CellRange(uint32 c) const {
		for (const host::CellThread& t : Cells())
			if (t.cell.Get() == c) return {t.start, t.start + t.length};
		return {-1, -1};
	}
	// The cells come in text order, which lets callers take back() as the table's last cell and
	// its end as the table's end.
	std::vector<uint32> TableCells(uint32 t) const {
		std::vector<uint32> cells;
		for (const host::CellThread& c : Cells())
			if (c.table.Get() == t) cells.push_back(c.cell.Get());
		return cells;
	}
	int32 TableAnchor(uint32 t) const {
		for (int32 i = 0; i < Length(); ++i)
			if (table[static_cast<std::size_t>(i)] == t) return i;
		return -1;
	}
};

class StoryIndexTest : public TextFixture {
protected:
	host::TextModelImpl* Model() { return host::TextModelImpl::Of(InterfacePtr<ITextModel>(story, IID_ITEXTMODEL)); }

	InterfacePtr<IAttrReport> SizeValue(int16 value) {
		InterfacePtr<IAttrReport> report(AttributeUtils::CreateDefault(textfakes::kSizeAttrBoss));
		InterfacePtr<ITextAttrInt16>(report, IID_ITEXTATTRINT16)->Set(value);
		return report;
	}
	// Without a value to read the answer is -1, the same mark the reference uses for no override,
	// so both sides compare directly.
	static int SizeOf(IAttrReport* report) {
		InterfacePtr<ITextAttrInt16> value(report, IID_ITEXTATTRINT16);
		return value ? value->Get() : -1;
	}

	// One random edit that the model's checks accept, made on the model and on the reference.
	void RandomEdit(std::mt19937& random, ReferenceStory& ref) {
		// Where the model can refuse a random edit it is asked first, and a refusal returns before
		// either side is touched. Values the reference needs from before an edit are read before
		// its sequences shift.
		host::TextModelImpl& model = *Model();
		// Both bounds can come out, hence the "- 1" wherever an index is drawn. All choices come
		// from the one generator, so a seed repeats its run of edits.
		auto pick = [&](int32 lo, int32 hi) { return std::uniform_int_distribution<int32>(lo, hi)(random); };
		const int32 length = ref.Length();
		const std::vector<host::CellThread> cells = ref.Cells();
		// Eleven outcomes: 0 to 2 insert text, 3 to 8 are one kind each, and 9 and 10 both fall to
		// the default, the size override.
		switch (pick(0, 10)) {
		case 0:
		case 1:
		case 2: {  // text, in the story's thread or a cell
			// The highest place is the index of the final paragraph end, so text goes before it
			// and the story keeps ending with it.
			const int32 at = pick(0, length - 1);
			std::u32string chars;
			for (int32 i = pick(1, 4); i > 0; --i) chars.push_back(pick(0, 5) == 0 ? U'\r' : static_cast<char32_t>(U'a' + pick(0, 25)));
			ASSERT_EQ(model.CheckInsert(at, chars), kSuccess);
			const auto [start, end] = ref.Thread(at);
			// New text takes the size of the character before it, unless it starts its thread;
			// then it takes that of the character it is put before. In a cell at 5..8, text at 6
			// copies index 5, and text at 5 copies index 5 too, not index 4, which belongs to
			// another thread.
			const int inherited = ref.size[static_cast<std::size_t>(at > start ? at - 1 : at)];
			ref.Put(at, chars, inherited, ref.cell[static_cast<std::size_t>(at)]);
			model.Insert(at, chars);
			break;
		}
		case 3: {  // a deletion within one thread, of plain characters and anchors
			const int32 at = pick(0, length - 1);
			const auto [start, end] = ref.Thread(at);
			int32 stop = at;
			// Grows to at most five characters and halts before a table anchor, a cell's end
			// character or the last character of the thread. A place that already stands on one of
			// these gives an empty range, and the model's check decides about it.
			while (stop < end - 1 && stop < at + 5 && ref.text[static_cast<std::size_t>(stop)] != U'\x16' &&
				   ref.text[static_cast<std::size_t>(stop)] != U'\x1d' && stop < length - 1)
				++stop;
			if (model.CheckDelete(at, stop) != kSuccess) return;
			ref.Erase(at, stop);
			model.Delete(at, stop);
			break;
		}
		case 4: {  // an owned item
			const int32 at = pick(0, length - 1);
			const UID thing = story.GetDataBase()->NewUID(textfakes::kOwnedThingBoss);
			const auto [start, end] = ref.Thread(at);
			// The size rule is that of inserted text. The item is noted after Put, which fills the
			// new place with 0.
			ref.Put(at, U"\uFFFC", ref.size[static_cast<std::size_t>(at > start ? at - 1 : at)], ref.cell[static_cast<std::size_t>(at)]);
			ref.item[static_cast<std::size_t>(at)] = thing.Get();
			model.InsertOwnedAnchor(at, thing, textfakes::kOwnedThingBoss);
			break;
		}
		case 5: {  // a table in the story's own thread
			const int32 at = pick(0, length - 1);
			if (model.CheckInsertTable(at) != kSuccess) return;
			// Table and cell numbers are drawn from the counter, not made in the database as the
			// owned item above is.
			const uint32 t = fNextUID++;
			std::vector<UID> made;
			std::u32string chars = U"\x16";
			for (int32 i = pick(1, 6); i > 0; --i) {
				made.push_back(UID(fNextUID++));
				chars.push_back(U'\x1d');
				ref.cellTables.emplace_back(made.back().Get(), t);
			}
			// The story's thread starts at 0, so only index 0 lacks a character before it. All the
			// new characters go in with cell 0 and the cells are marked afterwards: for three
			// cells at 4, the anchor at 4 stays in the story's thread and 5, 6 and 7 become one
			// cell each.
			ref.Put(at, chars, ref.size[static_cast<std::size_t>(at > 0 ? at - 1 : at)], 0);
			ref.table[static_cast<std::size_t>(at)] = t;
			for (std::size_t i = 0; i < made.size(); ++i) ref.cell[static_cast<std::size_t>(at) + 1 + i] = made[i].Get();
			model.InsertTable(at, UID(t), made);
			break;
		}
		case 6: {  // cells before a cell of a table, or at its end
			if (cells.empty()) return;
			const host::CellThread& before = cells[static_cast<std::size_t>(pick(0, static_cast<int32>(cells.size()) - 1))];
			const bool atEnd = pick(0, 1) == 1;
			const std::vector<uint32> ofTable = ref.TableCells(before.table.Get());
			// At the end means behind the last cell of the chosen cell's table, which may be a
			// different cell from the chosen one.
			const int32 at = atEnd ? ref.CellRange(ofTable.back()).second : before.start;
			std::vector<UID> made;
			for (int32 i = pick(1, 3); i > 0; --i) {
				made.push_back(UID(fNextUID++));
				ref.cellTables.emplace_back(made.back().Get(), before.table.Get());
			}
			// Unlike text, new cells take the size of the character they are put before; the one
			// behind them serves only at the end of the story.
			const int inherited = ref.size[static_cast<std::size_t>(at < length ? at : at - 1)];
			ref.Put(at, std::u32string(made.size(), U'\x1d'), inherited, 0);
			for (std::size_t i = 0; i < made.size(); ++i) ref.cell[static_cast<std::size_t>(at) + i] = made[i].Get();
			model.InsertCells(at, before.table, made);
			break;
		}
		case 7: {  // some cells go, or a whole table
			if (cells.empty()) return;
			const host::CellThread& one = cells[static_cast<std::size_t>(pick(0, static_cast<int32>(cells.size()) - 1))];
			// One time in three the whole table goes, from its anchor to the end of its last cell.
			// Otherwise one or two cells go and the anchor stays, even if the table has no cell
			// left.
			if (pick(0, 2) == 0) {
				const uint32 t = one.table.Get();
				const std::vector<uint32> ofTable = ref.TableCells(t);
				const int32 anchor = ref.TableAnchor(t);
				ref.Erase(anchor, ofTable.empty() ? anchor + 1 : ref.CellRange(ofTable.back()).second);
				model.RemoveTable(UID(t));
			} else {
				std::vector<UID> going{one.cell};
				// The second draw may hit the first cell again. The model then gets the same cell
				// twice, while the reference drops the repeated range, so the model has to treat
				// the pair as one removal.
				if (pick(0, 1) && cells.size() > 1) going.push_back(cells[static_cast<std::size_t>(pick(0, static_cast<int32>(cells.size()) - 1))].cell);
				std::vector<std::pair<int32, int32>> ranges;
				for (UID c : going) ranges.push_back(ref.CellRange(c.Get()));
				std::sort(ranges.begin(), ranges.end());
				ranges.erase(std::unique(ranges.begin(), ranges.end()), ranges.end());
				// Back to front, so that an erased range does not move those still to come. With
				// 3..5 and 8..9, erasing 3..5 first would leave the other at 6..7.
				for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) ref.Erase(it->first, it->second);
				model.RemoveCells(going);
			}
			break;
		}
		case 8: {  // one cell's text to the end of another's
			if (cells.size() < 2) return;
			const host::CellThread from = cells[static_cast<std::size_t>(pick(0, static_cast<int32>(cells.size()) - 1))];
			const host::CellThread to = cells[static_cast<std::size_t>(pick(0, static_cast<int32>(cells.size()) - 1))];
			if (from.cell == to.cell) return;
			model.MoveCellText(from.cell, to.cell);
			// A cell of length 1 holds just its end character, which does not move. The model has
			// been called all the same, and the comparison then expects no change.
			if (from.length <= 1) return;
			// The moved characters are copied from this snapshot, because the erase below takes
			// them out of the reference.
			const ReferenceStory before = ref;
			const auto source = static_cast<std::ptrdiff_t>(from.start), stop = source + from.length - 1;
			ref.Erase(from.start, from.start + from.length - 1);
			// Asked after the erase, since the target may have moved. Moving cell 2..6 into cell
			// 8..10 erases 2..5, the target cell becomes 5..7, and the text goes in at 6, before
			// its end character.
			const int32 target = ref.CellRange(to.cell.Get()).second - 1;
			const auto t = static_cast<std::ptrdiff_t>(target);
			ref.text.insert(ref.text.begin() + t, before.text.begin() + source, before.text.begin() + stop);
			ref.size.insert(ref.size.begin() + t, before.size.begin() + source, before.size.begin() + stop);
			ref.item.insert(ref.item.begin() + t, before.item.begin() + source, before.item.begin() + stop);
			// Sizes and items travel with the text. The table entries are plain zeros, because
			// tables stand in the story's own thread and a cell's text holds no table anchor.
			ref.table.insert(ref.table.begin() + t, static_cast<std::size_t>(stop - source), 0);
			ref.cell.insert(ref.cell.begin() + t, static_cast<std::size_t>(stop - source), to.cell.Get());
			break;
		}
		default: {  // an override of the size, or none
			// The range may be empty and is cut at the story's end. Sizes come from just 1 to 4,
			// so neighbouring ranges often get equal values and have to join into one run.
			const int32 start = pick(0, length - 1), end = std::min(length, start + pick(0, 12));
			const int value = pick(0, 3) == 0 ? -1 : pick(1, 4);
			for (int32 i = start; i < end; ++i) ref.size[static_cast<std::size_t>(i)] = value;
			InterfacePtr<IAttrReport> report = value < 0 ? InterfacePtr<IAttrReport>() : SizeValue(static_cast<int16>(value));
			model.SetOverride(textfakes::kSizeAttrBoss, start, end, report);
			break;
		}
		}
	}

	void ExpectAgrees(const ReferenceStory& ref, const std::string& when) {
		host::TextModelImpl& model = *Model();
		// The lengths must agree first: the loops below use the reference's length to index the
		// model. A fatal failure leaves only this function, which is why the test wraps its calls.
		ASSERT_EQ(model.TotalLength(), ref.Length()) << when;
		ASSERT_EQ(model.GetText(0, ref.Length()).GetText(), ref.text) << when;
		ASSERT_EQ(model.Text(), ref.text) << when;
		for (int32 i = 0; i < ref.Length(); ++i) {
			int32 runEnd = 0;
			ASSERT_EQ(SizeOf(model.OverrideAt(textfakes::kSizeAttrBoss, i, &runEnd)), ref.size[static_cast<std::size_t>(i)])
				<< when << " at " << i;
			// A run reaches as far as the override stays equal, whether it was set in one edit or
			// several, and it is not cut where a cell begins. Sizes 3 3 -1 give an end of 2 at
			// indexes 0 and 1, and 3 at index 2.
			int32 expectedEnd = i + 1;
			while (expectedEnd < ref.Length() && ref.size[static_cast<std::size_t>(expectedEnd)] == ref.size[static_cast<std::size_t>(i)])
				++expectedEnd;
			EXPECT_EQ(runEnd, expectedEnd) << when << " at " << i;
			const auto [start, end] = ref.Thread(i);
			EXPECT_EQ(model.ThreadRange(i), RangeData(start, end)) << when << " at " << i;
			const auto cell = model.CellAt(i);
			EXPECT_EQ(cell ? cell->cell.Get() : 0u, ref.cell[static_cast<std::size_t>(i)]) << when << " at " << i;
		}
		const std::vector<host::CellThread> cells = ref.Cells();
		ASSERT_EQ(model.Cells().size(), cells.size()) << when;
		for (std::size_t i = 0; i < cells.size(); ++i) {
			const host::CellThread c = model.Cells()[i];
			// Start, length, cell and table are packed into one vector, so a mismatch prints all
			// four together.
			EXPECT_EQ(std::vector<uint32>({static_cast<uint32>(c.start), static_cast<uint32>(c.length), c.cell.Get(), c.table.Get()}),
					  std::vector<uint32>({static_cast<uint32>(cells[i].start), static_cast<uint32>(cells[i].length),
										   cells[i].cell.Get(), cells[i].table.Get()}))
				<< when << " cell " << i;
			const auto found = model.FindCell(cells[i].cell);
			ASSERT_TRUE(found) << when;
			EXPECT_EQ(found->start, cells[i].start) << when;
		}
		std::vector<uint32> tables;
		for (int32 i = 0; i < ref.Length(); ++i)
			if (ref.table[static_cast<std::size_t>(i)]) tables.push_back(ref.table[static_cast<std::size_t>(i)]);
		ASSERT_EQ(model.TableAnchors().size(), tables.size()) << when;
		for (std::size_t i = 0; i < tables.size(); ++i) {
			EXPECT_EQ(model.TableAnchors()[i].table.Get(), tables[i]) << when;
			EXPECT_EQ(model.TableAnchorPosition(UID(tables[i])), ref.TableAnchor(tables[i])) << when;
			// The answer is a half-open pair of indexes into Cells(), not of text positions.
			const auto [first, last] = model.CellsOfTable(UID(tables[i]));
			std::vector<uint32> found;
			for (std::size_t c = first; c < last; ++c) found.push_back(model.Cells()[c].cell.Get());
			EXPECT_EQ(found, ref.TableCells(tables[i])) << when;
		}
		std::vector<std::pair<int32, uint32>> items;
		for (int32 i = 0; i < ref.Length(); ++i)
			if (ref.item[static_cast<std::size_t>(i)]) items.emplace_back(i, ref.item[static_cast<std::size_t>(i)]);
		ASSERT_EQ(model.OwnedAnchors().size(), items.size()) << when;
		for (std::size_t i = 0; i < items.size(); ++i) {
			EXPECT_EQ(model.OwnedAnchors()[i].position, items[i].first) << when;
			EXPECT_EQ(model.OwnedItemPosition(UID(items[i].second)), items[i].first) << when;
		}
		// Windows of nine characters every five overlap, so anchors are met at the edges as well
		// as inside: 0..9, then 5..14. The last ones reach past the end of the story.
		for (int32 start = 0; start < ref.Length(); start += 5) {
			std::vector<uint32> expected, found;
			for (const auto& [at, thing] : items)
				if (at >= start && at < start + 9) expected.push_back(thing);
			for (const host::OwnedAnchor& o : model.OwnedAnchorsIn(start, start + 9)) found.push_back(o.item.Get());
			EXPECT_EQ(found, expected) << when << " from " << start;
		}
	}

	// Counts on through failed commands too, so a number tried in one is not handed out again.
	uint32 fNextUID = 500000;
};

}  // namespace

// Random edits of every kind the text model makes, each followed by a comparison of everything the story's index
// answers with the reference; now and then a command makes some edits and fails, and the story must stand as it did.
TEST_F(StoryIndexTest, AgreesWithAReferenceStoryUnderRandomEditsAndFailedCommands) {
	for (unsigned seed = 1; seed <= 12; ++seed) {
		std::mt19937 random(seed);
		ReferenceStory ref;
		host::TextModelImpl& model = *Model();
		// Holds for later seeds only because the end of the loop empties the story.
		ASSERT_EQ(model.TotalLength(), 1) << "an empty story";
		for (int step = 0; step < 400; ++step) {
				if (step % 40 == 39) {
				// Ten times a seed, at steps 39, 79 and so on to 399.
				const ReferenceStory before = ref;
				InterfacePtr<ICommand> failing(CmdUtils::CreateCommand(hostfakes::kTestCommandBoss));
				static_cast<hostfakes::TestCommand*>(failing.get())->body = [&] {
					// The edits inside the command need a reference that follows them, or their
					// places would be wrong. They work on a copy, so the real one stays as it was
					// when the command fails.
					ReferenceStory scratch = ref;
					for (int i = 0; i < 6; ++i) RandomEdit(random, scratch);
					return kFailure;
				};
				EXPECT_EQ(CmdUtils::ProcessCommand(failing), kFailure);
				ASSERT_NO_FATAL_FAILURE(ExpectAgrees(before, "a failed command at step " + std::to_string(step)));
				continue;
			}
			ASSERT_NO_FATAL_FAILURE(RandomEdit(random, ref));
			ASSERT_NO_FATAL_FAILURE(ExpectAgrees(ref, "seed " + std::to_string(seed) + " step " + std::to_string(step)));
		}
		// The next seed starts from an empty story again.
		while (model.TableAnchors().size() > 0) model.RemoveTable(model.TableAnchors()[0].table);
		// With the tables gone, one deletion can take the rest up to the final paragraph end. The
		// override on that last character must be cleared as well, because a new reference begins
		// without one.
		if (model.TotalLength() > 1) model.Delete(0, model.TotalLength() - 1);
		model.SetOverride(textfakes::kSizeAttrBoss, 0, 1, nullptr);
	}
}
