#include "text/TextModel.h"

#include <algorithm>
#include <optional>

#include "CommandJournal.h"
#include "CreateObject.h"
#include "ICellContent.h"
#include "IComposeScanner.h"
#include "IDocument.h"
#include "IFrameList.h"
#include "IItemStrand.h"
#include "IOwnedItem.h"
#include "IStoryList.h"
#include "ITextAttrUID.h"
#include "ITextAttributes.h"
#include "ITextParcelList.h"
#include "ITextStoryThread.h"
#include "LayoutIDs.h"
#include "PlugInRegistration.h"
#include "core/HostResourceRegistrar.h"
#include "text/ImplementationCheck.h"
#include "text/RememberValue.h"
#include "text/Styles.h"

namespace host {

namespace {

TextModelImpl::EditHook& Hook() {
	static TextModelImpl::EditHook hook;
	return hook;
}

bool IsStructure(char32_t c) {
	return c == kTextChar_TableAnchor || c == kTextChar_CellEnd || c == kTextChar_ObjectAnchor;
}

bool EndsParagraph(char32_t c) { return c == kTextChar_CR || c == kTextChar_TableAnchor || c == kTextChar_CellEnd; }

bool SameValue(const IAttrReport* a, const IAttrReport* b) {
	if (!a || !b) return a == b;
	return AttributeUtils::IsEqual(a, b) != 0;
}

// Makes a run boundary at pos; the index of the run that starts there (size() at the end).
std::size_t SplitAt(RunList& runs, int32 pos) {
	int32 at = 0;
	for (std::size_t i = 0; i < runs.size(); ++i) {
		if (at == pos) return i;
		if (pos < at + runs[i].length) {
			AttrRun tail{at + runs[i].length - pos, runs[i].value};
			runs[i].length = pos - at;
			runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(i) + 1, tail);
			return i + 1;
		}
		at += runs[i].length;
	}
	return runs.size();
}

void Normalize(RunList& runs) {
	RunList out;
	for (AttrRun& r : runs) {
		if (r.length <= 0) continue;
		if (!out.empty() && SameValue(out.back().value, r.value))
			out.back().length += r.length;
		else
			out.push_back(std::move(r));
	}
	runs = std::move(out);
}

std::size_t RunIndexAt(const RunList& runs, int32 index) {
	int32 at = 0;
	for (std::size_t i = 0; i < runs.size(); ++i) {
		if (index < at + runs[i].length) return i;
		at += runs[i].length;
	}
	return runs.empty() ? 0 : runs.size() - 1;
}

bool AllEmpty(const RunList& runs) {
	return std::all_of(runs.begin(), runs.end(), [](const AttrRun& r) { return !r.value; });
}

}  // namespace

TextModelImpl::TextModelImpl(IPMUnknown* boss) : CPMUnknown<ITextModel>(boss), fText(1, kTextChar_CR) {}

TextModelImpl* TextModelImpl::Of(const IPMUnknown* story) {
	if (!story || !HasImplementation(story, IID_ITEXTMODEL, kTextModelImpl)) return nullptr;
	InterfacePtr<ITextModel> model(story, IID_ITEXTMODEL);
	return static_cast<TextModelImpl*>(model.get());
}

void TextModelImpl::SetEditHook(EditHook hook) { Hook() = std::move(hook); }

IDataBase* TextModelImpl::DataBase() const { return ::GetDataBase(this); }
UID TextModelImpl::StoryUID() const { return ::GetUID(this); }
UIDRef TextModelImpl::GetUIDRef() const { return ::GetUIDRef(this); }

WideString TextModelImpl::GetText(int32 start, int32 count) const {
	const int32 total = TotalLength();
	start = std::clamp(start, 0, total);
	count = std::clamp(count, 0, total - start);
	return WideString(fText.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count)));
}

textchar TextModelImpl::GetChar(int32 index) const {
	if (index < 0 || index >= TotalLength()) return 0;
	return fText[static_cast<std::size_t>(index)];
}

ITextStoryThread* TextModelImpl::QueryStoryThread(int32 index) const {
	if (index < 0 || index >= TotalLength()) return nullptr;
	if (const CellThread* cell = CellAt(index))
		return static_cast<ITextStoryThread*>(DataBase()->Instantiate(cell->cell, IID_ITEXTSTORYTHREAD));
	return static_cast<ITextStoryThread*>(QueryInterface(IID_ITEXTSTORYTHREAD));
}

ITextParcelList* TextModelImpl::QueryTextParcelList(int32 index) const {
	if (index < 0 || index >= TotalLength()) return nullptr;
	return static_cast<ITextParcelList*>(QueryInterface(IID_ITEXTPARCELLIST));
}

IFrameList* TextModelImpl::QueryFrameList() const { return static_cast<IFrameList*>(QueryInterface(IID_IFRAMELIST)); }

IPMUnknown* TextModelImpl::QueryStrand(const ClassID& strand, const PMIID& interfaceID) const {
	if (strand != kOwnedItemStrandBoss) return nullptr;
	return QueryInterface(interfaceID);
}

const CellThread* TextModelImpl::CellAt(int32 index) const {
	auto it = std::upper_bound(fCells.begin(), fCells.end(), index,
							   [](int32 i, const CellThread& c) { return i < c.start; });
	if (it == fCells.begin()) return nullptr;
	--it;
	return index < it->start + it->length ? &*it : nullptr;
}

CellThread* TextModelImpl::MutableCellAt(int32 index) { return const_cast<CellThread*>(CellAt(index)); }

std::size_t TextModelImpl::FirstTableFrom(int32 position) const {
	return static_cast<std::size_t>(std::lower_bound(fTables.begin(), fTables.end(), position,
													 [](const TableAnchor& t, int32 p) { return t.position < p; }) -
									fTables.begin());
}

const CellThread* TextModelImpl::FindCell(UID cell) const {
	auto it = fCellIndex.find(cell.Get());
	return it == fCellIndex.end() ? nullptr : &fCells[it->second];
}

std::pair<std::size_t, std::size_t> TextModelImpl::CellsOfTable(UID table) const {
	auto it = fTableIndex.find(table.Get());
	if (it == fTableIndex.end()) return {0, 0};
	// A table's cells follow its anchor, up to the next table's anchor at the latest: tables do not nest.
	const int32 anchor = fTables[it->second].position;
	const int32 next = it->second + 1 < fTables.size() ? fTables[it->second + 1].position : TotalLength();
	auto startsBefore = [](const CellThread& c, int32 p) { return c.start < p; };
	const auto first = std::lower_bound(fCells.begin(), fCells.end(), anchor + 1, startsBefore);
	const auto last = std::lower_bound(first, fCells.end(), next, startsBefore);
	return {static_cast<std::size_t>(first - fCells.begin()), static_cast<std::size_t>(last - fCells.begin())};
}

int32 TextModelImpl::TableAnchorPosition(UID table) const {
	auto it = fTableIndex.find(table.Get());
	return it == fTableIndex.end() ? -1 : fTables[it->second].position;
}

int32 TextModelImpl::OwnedItemPosition(UID item) const {
	// An entry may be stale (items came in before it): it is right when it points at the item.
	auto current = [&] {
		auto it = fOwnedIndex.find(item.Get());
		return it != fOwnedIndex.end() && it->second < fOwned.size() && fOwned[it->second].item == item ? it : fOwnedIndex.end();
	};
	auto it = current();
	if (it == fOwnedIndex.end() && fOwnedStale < fOwned.size()) {
		for (std::size_t i = fOwnedStale; i < fOwned.size(); ++i) fOwnedIndex[fOwned[i].item.Get()] = i;
		fOwnedStale = fOwned.size();
		it = current();
	}
	return it == fOwnedIndex.end() ? -1 : fOwned[it->second].position;
}

std::pair<std::size_t, std::size_t> TextModelImpl::OwnedIn(int32 start, int32 end) const {
	auto before = [](const OwnedAnchor& o, int32 p) { return o.position < p; };
	const auto first = std::lower_bound(fOwned.begin(), fOwned.end(), start, before);
	const auto last = end <= start ? first : std::lower_bound(first, fOwned.end(), end, before);
	return {static_cast<std::size_t>(first - fOwned.begin()), static_cast<std::size_t>(last - fOwned.begin())};
}

void TextModelImpl::IndexOwned(std::size_t from) {
	// Brought up to date when a lookup meets a stale entry: many items put in one by one from the end back to the
	// front cost no walk over those after them each.
	fOwnedStale = std::min(fOwnedStale, from);
}

void TextModelImpl::IndexCells() {
	fCellIndex.clear();
	fCellIndex.reserve(fCells.size());
	IndexCells(0);
}

void TextModelImpl::IndexCells(std::size_t from) {
	for (std::size_t i = from; i < fCells.size(); ++i) fCellIndex[fCells[i].cell.Get()] = i;
}

void TextModelImpl::IndexTables() {
	fTableIndex.clear();
	IndexTables(0);
}

void TextModelImpl::IndexTables(std::size_t from) {
	for (std::size_t i = from; i < fTables.size(); ++i) fTableIndex[fTables[i].table.Get()] = i;
}

std::size_t TextModelImpl::FirstCellFrom(int32 position) const {
	return static_cast<std::size_t>(
		std::lower_bound(fCells.begin(), fCells.end(), position, [](const CellThread& c, int32 p) { return c.start < p; }) -
		fCells.begin());
}

void TextModelImpl::IndexAll() {
	fOwnedIndex.clear();
	fOwnedIndex.reserve(fOwned.size());
	for (std::size_t i = 0; i < fOwned.size(); ++i) fOwnedIndex[fOwned[i].item.Get()] = i;
	fOwnedStale = fOwned.size();
	IndexCells();
	IndexTables();
}

void TextModelImpl::AddOwned(const std::vector<OwnedAnchor>& anchors) {
	if (anchors.empty()) return;
	std::size_t first = fOwned.size();
	for (const OwnedAnchor& o : anchors) {
		auto at = std::lower_bound(fOwned.begin(), fOwned.end(), o.position,
								   [](const OwnedAnchor& a, int32 p) { return a.position < p; });
		const std::size_t index = static_cast<std::size_t>(at - fOwned.begin());
		first = std::min(first, index);
		fOwned.insert(at, o);
		fOwnedIndex[o.item.Get()] = index;
	}
	IndexOwned(first + 1);
}

RangeData TextModelImpl::ThreadRange(int32 index) const {
	if (const CellThread* cell = CellAt(index)) return RangeData(cell->start, cell->start + cell->length);
	return RangeData(0, TotalLength());
}

RangeData TextModelImpl::ParagraphRange(int32 start, int32 end) const {
	const int32 total = TotalLength();
	start = std::clamp(start, 0, total - 1);
	int32 last = std::clamp(std::max(end - 1, start), 0, total - 1);
	const RangeData first = ThreadRange(start);
	int32 from = start;
	while (from > first.Start() && !EndsParagraph(fText[static_cast<std::size_t>(from - 1)])) --from;
	const RangeData lastThread = ThreadRange(last);
	int32 to = last;
	while (to < lastThread.End() - 1 && !EndsParagraph(fText[static_cast<std::size_t>(to)])) ++to;
	return RangeData(from, to + 1);
}

IAttrReport* TextModelImpl::OverrideAt(const ClassID& attrClass, int32 index, int32* runEnd) const {
	auto it = fRuns.find(attrClass);
	if (it == fRuns.end()) {
		if (runEnd) *runEnd = TotalLength();
		return nullptr;
	}
	int32 at = 0;
	for (const AttrRun& r : it->second) {
		if (index < at + r.length) {
			if (runEnd) *runEnd = at + r.length;
			return r.value.get();
		}
		at += r.length;
	}
	if (runEnd) *runEnd = TotalLength();
	return nullptr;
}

std::vector<ClassID> TextModelImpl::OverrideClasses() const {
	std::vector<ClassID> classes;
	for (const auto& [cls, runs] : fRuns) classes.push_back(cls);
	return classes;
}

template <class Make>
void TextModelImpl::RecordUndo(Make make) {
	++fVersion;
	IDataBase* db = DataBase();
	if (!db || !CommandJournal::IsRecording()) return;
	CommandJournal::RecordUndo(
		[this, undo = make()]() mutable {
			undo();
			++fVersion;
		},
		db);
}

void TextModelImpl::Remember() {
	RecordUndo([this] {
		return [this, old = State{fText, fRuns, fCells, fOwned, fTables}] {
			fText = old.text;
			fRuns = old.runs;
			fCells = old.cells;
			fOwned = old.owned;
			fTables = old.tables;
			IndexAll();
		};
	});
}

void TextModelImpl::RememberInsertion(int32 position, int32 length) {
	// Cutting the characters out again gives the story as it was: the runs are kept normalized, and what came in
	// (text, an anchor, a table and its cells, cells) stands wholly in them.
	RecordUndo([this, position, length] { return [this, position, length] { CutText(position, position + length); }; });
}

void TextModelImpl::RememberDeletion(int32 start, int32 end) {
	// Within one thread and without structure: putting the stretch back gives the story as it was.
	RecordUndo([this, start, end] {
		return [this, start, stretch = Extract(start, end)] {
			const int32 n = static_cast<int32>(stretch.text.size());
			if (CellThread* cell = MutableCellAt(start)) cell->length += n;
			for (std::size_t i = FirstCellFrom(start + 1); i < fCells.size(); ++i) fCells[i].start += n;
			PutText(start, stretch, start);
		};
	});
}

void TextModelImpl::RememberRuns(const ClassID& attrClass) {
	// An attribute change touches one class's runs: only those are kept.
	RecordUndo([this, attrClass] {
		auto it = fRuns.find(attrClass);
		std::optional<RunList> old;
		if (it != fRuns.end()) old = it->second;
		return [this, attrClass, old = std::move(old)] {
			if (old)
				fRuns[attrClass] = *old;
			else
				fRuns.erase(attrClass);
		};
	});
}

void TextModelImpl::AttributesChanged() {
	RecordUndo([] { return [] {}; });
}

void TextModelImpl::Changed(int32 at, int32 removed, int32 inserted) {
	if (Hook()) Hook()(GetUIDRef(), at, removed, inserted);
}

void TextModelImpl::SetOverride(const ClassID& attrClass, int32 start, int32 end, IAttrReport* value) {
	start = std::clamp(start, 0, TotalLength());
	end = std::clamp(end, start, TotalLength());
	if (start == end) return;
	auto it = fRuns.find(attrClass);
	if (it == fRuns.end()) {
		if (!value) return;
		RememberRuns(attrClass);
		it = fRuns.emplace(attrClass, RunList{AttrRun{TotalLength(), {}}}).first;
	} else {
		RememberRuns(attrClass);
	}
	RunList& runs = it->second;
	std::size_t from = SplitAt(runs, start);
	std::size_t to = SplitAt(runs, end);
	for (std::size_t i = from; i < to; ++i) {
		if (value) value->AddRef();
		runs[i].value.reset(value);
	}
	Normalize(runs);
	if (AllEmpty(runs)) fRuns.erase(it);
}

TextStretch TextModelImpl::Extract(int32 start, int32 end) const {
	TextStretch stretch;
	stretch.text = fText.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
	for (const auto& [cls, runs] : fRuns) {
		RunList part;
		int32 at = 0;
		for (const AttrRun& r : runs) {
			const int32 a = std::max(at, start), b = std::min(at + r.length, end);
			if (a < b) part.push_back(AttrRun{b - a, r.value});
			at += r.length;
		}
		stretch.runs.emplace(cls, std::move(part));
	}
	const auto [first, last] = OwnedIn(start, end);
	for (std::size_t i = first; i < last; ++i)
		stretch.owned.push_back(OwnedAnchor{fOwned[i].position - start, fOwned[i].item, fOwned[i].cls});
	return stretch;
}

void TextModelImpl::PutText(int32 position, const TextStretch& stretch, int32 inheritFrom) {
	const int32 n = static_cast<int32>(stretch.text.size());
	for (auto& [cls, runs] : fRuns) {
		auto given = stretch.runs.find(cls);
		if (given != stretch.runs.end()) {
			std::size_t at = SplitAt(runs, position);
			runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(at), given->second.begin(), given->second.end());
			Normalize(runs);
		} else {
			// A longer run makes no new boundary: the runs stay as normalized as they were.
			runs[RunIndexAt(runs, inheritFrom)].length += n;
		}
	}
	for (const auto& [cls, given] : stretch.runs) {
		if (fRuns.count(cls) || AllEmpty(given)) continue;
		RunList runs{AttrRun{TotalLength(), {}}};
		std::size_t at = SplitAt(runs, position);
		runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(at), given.begin(), given.end());
		Normalize(runs);
		fRuns.emplace(cls, std::move(runs));
	}
	fText.insert(static_cast<std::size_t>(position), stretch.text);
	for (std::size_t i = OwnedIn(position, position).first; i < fOwned.size(); ++i) fOwned[i].position += n;
	for (std::size_t i = FirstTableFrom(position); i < fTables.size(); ++i) fTables[i].position += n;
	std::vector<OwnedAnchor> owned;
	for (const OwnedAnchor& o : stretch.owned) owned.push_back(OwnedAnchor{o.position + position, o.item, o.cls});
	AddOwned(owned);
}

void TextModelImpl::CutText(int32 start, int32 end) {
	const int32 n = end - start;
	if (n <= 0) return;
	for (auto it = fRuns.begin(); it != fRuns.end();) {
		RunList& runs = it->second;
		std::size_t from = SplitAt(runs, start);
		std::size_t to = SplitAt(runs, end);
		runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(from), runs.begin() + static_cast<std::ptrdiff_t>(to));
		Normalize(runs);
		it = AllEmpty(runs) ? fRuns.erase(it) : std::next(it);
	}
	fText.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(n));
	const auto [firstCut, lastCut] = OwnedIn(start, end);
	if (firstCut < lastCut) {
		for (std::size_t i = firstCut; i < lastCut; ++i) fOwnedIndex.erase(fOwned[i].item.Get());
		fOwned.erase(fOwned.begin() + static_cast<std::ptrdiff_t>(firstCut), fOwned.begin() + static_cast<std::ptrdiff_t>(lastCut));
		IndexOwned(firstCut);
	}
	for (std::size_t i = firstCut; i < fOwned.size(); ++i) fOwned[i].position -= n;
	const std::size_t firstTable = FirstTableFrom(start), afterTables = FirstTableFrom(end);
	if (firstTable < afterTables) {
		for (std::size_t i = firstTable; i < afterTables; ++i) fTableIndex.erase(fTables[i].table.Get());
		fTables.erase(fTables.begin() + static_cast<std::ptrdiff_t>(firstTable),
					  fTables.begin() + static_cast<std::ptrdiff_t>(afterTables));
		IndexTables(firstTable);
	}
	for (std::size_t i = firstTable; i < fTables.size(); ++i) fTables[i].position -= n;
	// The cell that holds the start shrinks, the cells wholly cut go, those after move.
	std::size_t first = FirstCellFrom(start);
	if (first > 0 && fCells[first - 1].start + fCells[first - 1].length >= end) fCells[first - 1].length -= n;
	std::size_t kept = first;
	for (std::size_t i = first; i < fCells.size(); ++i) {
		CellThread& c = fCells[i];
		if (c.start + c.length <= end) {
			fCellIndex.erase(c.cell.Get());  // wholly cut
			continue;
		}
		if (c.start >= end)
			c.start -= n;
		else if (c.start == start)
			c.length -= n;
		fCells[kept++] = c;
	}
	const bool cut = kept != fCells.size();
	fCells.resize(kept);
	if (cut) IndexCells(first);
}

ErrorCode TextModelImpl::CheckInsert(int32 position, const std::u32string& text) const {
	if (position < 0 || position > TotalLength() - 1) return kInvalidParameterError;
	if (std::any_of(text.begin(), text.end(), IsStructure)) return kInvalidParameterError;
	return kSuccess;
}

void TextModelImpl::Insert(int32 position, const std::u32string& text) {
	if (text.empty()) return;
	const int32 n = static_cast<int32>(text.size());
	RememberInsertion(position, n);
	const RangeData thread = ThreadRange(position);
	const int32 inheritFrom = position > thread.Start() ? position - 1 : position;
	if (CellThread* cell = MutableCellAt(position)) cell->length += n;
	for (std::size_t i = FirstCellFrom(position + 1); i < fCells.size(); ++i) fCells[i].start += n;
	TextStretch stretch;
	stretch.text = text;
	PutText(position, stretch, inheritFrom);
	Changed(position, 0, n);
}

ErrorCode TextModelImpl::CheckDelete(int32 start, int32 end) const {
	if (start < 0 || end < start || end > TotalLength() - 1) return kInvalidParameterError;
	if (start == end) return kSuccess;
	const RangeData thread = ThreadRange(start);
	if (end > thread.End()) return kInvalidParameterError;
	for (int32 i = start; i < end; ++i) {
		const char32_t c = fText[static_cast<std::size_t>(i)];
		if (c == kTextChar_TableAnchor || c == kTextChar_CellEnd) return kInvalidParameterError;
	}
	return kSuccess;
}

void TextModelImpl::Delete(int32 start, int32 end) {
	if (start >= end) return;
	RememberDeletion(start, end);
	Remove(start, end);
}

void TextModelImpl::Remove(int32 start, int32 end) {
	std::vector<UID> gone;
	const auto [first, last] = OwnedIn(start, end);
	for (std::size_t i = first; i < last; ++i) gone.push_back(fOwned[i].item);
	CutText(start, end);
	for (UID item : gone) TellOwnedItem(item, false);
	Changed(start, end - start, 0);
}

void TextModelImpl::InsertOwnedAnchor(int32 position, UID item, const ClassID& itemClass) {
	Insert(position, std::u32string(1, kTextChar_CR));  // a plain character, for its place and attributes
	fText[static_cast<std::size_t>(position)] = kTextChar_ObjectAnchor;
	AddOwned({OwnedAnchor{position, item, itemClass}});
	TellOwnedItem(item, true);
}

ErrorCode TextModelImpl::CheckInsertTable(int32 position) const {
	if (position < 0 || position > TotalLength() - 1) return kInvalidParameterError;
	if (CellAt(position)) return kInvalidParameterError;  // tables do not nest
	return kSuccess;
}

void TextModelImpl::InsertTable(int32 position, UID table, const std::vector<UID>& cells) {
	const int32 n = static_cast<int32>(cells.size()) + 1;
	RememberInsertion(position, n);
	// Not in a cell: the cells after the position move, and the new ones go in before them.
	const std::size_t at = FirstCellFrom(position + 1);
	for (std::size_t i = at; i < fCells.size(); ++i) fCells[i].start += n;
	TextStretch stretch;
	stretch.text.assign(1, kTextChar_TableAnchor);
	stretch.text.append(cells.size(), kTextChar_CellEnd);
	PutText(position, stretch, position > 0 ? position - 1 : position);
	const std::size_t tableAt = FirstTableFrom(position);
	fTables.insert(fTables.begin() + static_cast<std::ptrdiff_t>(tableAt), TableAnchor{position, table});
	IndexTables(tableAt);
	std::vector<CellThread> made;
	for (std::size_t i = 0; i < cells.size(); ++i)
		made.push_back(CellThread{position + 1 + static_cast<int32>(i), 1, cells[i], table});
	fCells.insert(fCells.begin() + static_cast<std::ptrdiff_t>(at), made.begin(), made.end());
	IndexCells(at);
	Changed(position, 0, n);
}

void TextModelImpl::InsertCells(int32 position, UID table, const std::vector<UID>& cells) {
	if (cells.empty()) return;
	const int32 n = static_cast<int32>(cells.size());
	RememberInsertion(position, n);
	// Before the cell that starts at the position: it and those after it move.
	const std::size_t at = FirstCellFrom(position);
	for (std::size_t i = at; i < fCells.size(); ++i) fCells[i].start += n;
	TextStretch stretch;
	stretch.text.assign(cells.size(), kTextChar_CellEnd);
	PutText(position, stretch, position < TotalLength() ? position : position - 1);
	std::vector<CellThread> made;
	for (std::size_t i = 0; i < cells.size(); ++i)
		made.push_back(CellThread{position + static_cast<int32>(i), 1, cells[i], table});
	fCells.insert(fCells.begin() + static_cast<std::ptrdiff_t>(at), made.begin(), made.end());
	IndexCells(at);
	Changed(position, 0, n);
}

TextModelImpl::Removal TextModelImpl::RemoveCells(const std::vector<UID>& cells) {
	std::vector<RangeData> stretches;
	for (UID cell : cells)
		if (const CellThread* c = FindCell(cell)) stretches.emplace_back(c->start, c->start + c->length);
	std::sort(stretches.begin(), stretches.end(), [](const RangeData& a, const RangeData& b) { return a.Start() < b.Start(); });
	Removal removal;
	if (stretches.empty()) return removal;
	Remember();  // one copy takes the whole removal back
	for (const RangeData& s : stretches) {
		const auto [first, last] = OwnedIn(s.Start(), s.End());
		removal.owned.insert(removal.owned.end(), fOwned.begin() + static_cast<std::ptrdiff_t>(first),
							 fOwned.begin() + static_cast<std::ptrdiff_t>(last));
	}
	// From the last stretch back, so the places of those before it hold.
	for (auto it = stretches.rbegin(); it != stretches.rend(); ++it) Remove(it->Start(), it->End());
	int32 gone = 0;
	for (const RangeData& s : stretches) {
		const int32 at = s.Start() - gone;
		if (removal.at.empty() || removal.at.back().Start() != at) removal.at.push_back(RangeData(at, at));
		gone += s.Length();
	}
	return removal;
}

TextModelImpl::Removal TextModelImpl::RemoveTable(UID table) {
	Removal removal;
	const int32 anchor = TableAnchorPosition(table);
	if (anchor < 0) return removal;
	const auto [first, last] = CellsOfTable(table);
	const int32 end = first == last ? anchor + 1 : fCells[last - 1].start + fCells[last - 1].length;
	Remember();
	const auto [firstOwned, lastOwned] = OwnedIn(anchor, end);
	removal.owned.assign(fOwned.begin() + static_cast<std::ptrdiff_t>(firstOwned),
						 fOwned.begin() + static_cast<std::ptrdiff_t>(lastOwned));
	Remove(anchor, end);
	removal.at.push_back(RangeData(anchor, anchor));
	return removal;
}

void TextModelImpl::MoveCellText(UID from, UID to) {
	const CellThread* source = FindCell(from);
	if (!source || !FindCell(to) || source->length <= 1) return;
	Remember();
	const int32 start = source->start, end = source->start + source->length - 1;
	TextStretch stretch = Extract(start, end);
	CutText(start, end);
	Changed(start, end - start, 0);
	const CellThread* target = FindCell(to);
	const int32 position = target->start + target->length - 1;
	const int32 n = static_cast<int32>(stretch.text.size());
	for (CellThread& c : fCells) {
		if (c.cell == to)
			c.length += n;
		else if (c.start > position)
			c.start += n;
	}
	PutText(position, stretch, position);
	Changed(position, 0, n);
}

void TextModelImpl::MoveCellTexts(const std::vector<std::pair<UID, UID>>& moves) {
	std::vector<std::pair<UID, TextStretch>> arriving;
	std::vector<UID> emptied;
	for (const auto& [from, to] : moves) {
		const CellThread* source = FindCell(from);
		if (!source || !FindCell(to)) continue;
		arriving.emplace_back(to, Extract(source->start, source->start + source->length - 1));
		emptied.push_back(from);
		emptied.push_back(to);
	}
	if (arriving.empty()) return;
	Remember();
	auto startOf = [this](UID cell) { return FindCell(cell)->start; };
	std::sort(emptied.begin(), emptied.end(), [&](UID a, UID b) { return startOf(a) > startOf(b); });
	emptied.erase(std::unique(emptied.begin(), emptied.end()), emptied.end());
	// Emptied from the last in the text, so that the cells before keep their places.
	for (UID cell : emptied) {
		const CellThread* c = FindCell(cell);
		const int32 start = c->start, end = c->start + c->length - 1;
		if (end <= start) continue;
		CutText(start, end);
		Changed(start, end - start, 0);
	}
	std::sort(arriving.begin(), arriving.end(), [&](const auto& a, const auto& b) { return startOf(a.first) < startOf(b.first); });
	for (const auto& [to, stretch] : arriving) {
		const CellThread* target = FindCell(to);
		const int32 position = target->start + target->length - 1;
		const int32 n = static_cast<int32>(stretch.text.size());
		if (n == 0) continue;
		for (CellThread& c : fCells) {
			if (c.cell == to)
				c.length += n;
			else if (c.start > position)
				c.start += n;
		}
		PutText(position, stretch, position);
		Changed(position, 0, n);
	}
}

void TextModelImpl::TellOwnedItem(UID item, bool anchored) const {
	SetOwnedItemStory(DataBase(), item, anchored ? StoryUID() : kInvalidUID);
}

namespace {

// The workspace defaults and style attributes that the scanner falls back on, held for one query.
struct Fallbacks {
	InterfacePtr<ITextAttributes> defaults;
	std::vector<InterfacePtr<IAttrReport>> held;
	InterfacePtr<IAttrReport> classDefault;
};

// The value of the class at the index as it comes out, not counted, and where that answer may next change.
// Without overrides: what the styles and the defaults give.
IAttrReport* Resolve(const TextModelImpl& model, const ClassID& cls, int32 index, int32* segmentEnd, Fallbacks& fb,
					 bool overrides = true) {
	int32 end = model.TotalLength(), runEnd = model.TotalLength();
	if (IAttrReport* value = overrides ? model.OverrideAt(cls, index, &runEnd) : nullptr) {
		*segmentEnd = runEnd;
		return value;
	}
	end = std::min(end, runEnd);
	IDataBase* db = model.DataBase();
	if (cls != kCharStyleAttrBoss && cls != kParaStyleAttrBoss) {
		for (ClassID styleAttr : {kCharStyleAttrBoss, kParaStyleAttrBoss}) {
			IAttrReport* applied = model.OverrideAt(styleAttr, index, &runEnd);
			end = std::min(end, runEnd);
			InterfacePtr<ITextAttrUID> style(applied, IID_ITEXTATTRUID);
			if (!style || style->Get() == kInvalidUID || !db) continue;
			InterfacePtr<IAttrReport> value(QueryStyleValue(db, style->Get(), cls));
			if (!value) continue;
			fb.held.push_back(std::move(value));
			*segmentEnd = end;
			return fb.held.back().get();
		}
	}
	*segmentEnd = end;
	if (!fb.defaults && db) {
		InterfacePtr<IDocument> document(db, db->GetRootUID(), IID_IDOCUMENT);
		if (document) fb.defaults.reset(static_cast<ITextAttributes*>(
			db->Instantiate(document->GetDocWorkSpace().GetUID(), IID_ITEXTATTRIBUTES)));
	}
	if (fb.defaults && fb.defaults->GetBossList()->ContainsAttribute(cls)) {
		fb.held.emplace_back(static_cast<IAttrReport*>(fb.defaults->GetBossList()->QueryByClassID(cls, IID_IATTRREPORT)));
		return fb.held.back().get();
	}
	if (!fb.classDefault) fb.classDefault.reset(AttributeUtils::CreateDefault(cls));
	return fb.classDefault.get();
}

int64 gScannerQueries = 0;

class ComposeScanner final : public CPMUnknown<IComposeScanner> {
public:
	using CPMUnknown::CPMUnknown;

	IAttrReport* QueryAttributeAt(const RangeData& range, const ClassID& attrClass, int32* runLength) const override {
		return Query(range.Start(), range.End(), attrClass, runLength);
	}
	IAttrReport* QueryAttributeAt(int32 start, int32 end, const ClassID& attrClass, int32* runLength) const override {
		return Query(start, end, attrClass, runLength);
	}
	IAttrReport* QueryStyleAttributeAt(int32 index, const ClassID& attrClass) const override {
		const TextModelImpl* model = TextModelImpl::Of(this);
		if (!model || index < 0 || index >= model->TotalLength()) return nullptr;
		Fallbacks fb;
		int32 segment = 0;
		IAttrReport* value = Resolve(*model, attrClass, index, &segment, fb, false);
		return value ? AttributeUtils::Copy(value) : nullptr;
	}

private:
	IAttrReport* Query(int32 start, int32 end, const ClassID& attrClass, int32* runLength) const {
		++gScannerQueries;
		const TextModelImpl* model = TextModelImpl::Of(this);
		if (runLength) *runLength = 0;
		if (!model) return nullptr;
		start = std::max(start, 0);
		end = std::clamp(end, start, model->TotalLength());
		if (start >= model->TotalLength()) return nullptr;
		Fallbacks fb;
		int32 segment = 0;
		IAttrReport* first = Resolve(*model, attrClass, start, &segment, fb);
		if (!first) return nullptr;
		// The value's run is walked by runs of the overrides and styles, never by characters.
		int32 same = std::min(segment, end) - start;
		while (segment < end) {
			int32 next = 0;
			IAttrReport* value = Resolve(*model, attrClass, segment, &next, fb);
			if (!AttributeUtils::IsEqual(value, first)) break;
			same = std::min(next, end) - start;
			segment = next;
		}
		if (runLength) *runLength = std::max(same, 0);
		return AttributeUtils::Copy(first);
	}
};

class ItemStrand final : public CPMUnknown<IItemStrand> {
public:
	using CPMUnknown::CPMUnknown;

	UID GetOwnedUID(int32 position, const ClassID& ownedClass, int32, int32) const override {
		const TextModelImpl* model = TextModelImpl::Of(this);
		if (!model) return kInvalidUID;
		const auto& owned = model->OwnedAnchors();
		auto it = std::lower_bound(owned.begin(), owned.end(), position,
								   [](const OwnedAnchor& o, int32 p) { return o.position < p; });
		if (it == owned.end() || it->position != position) return kInvalidUID;
		return ownedClass == kInvalidClass || it->cls == ownedClass ? it->item : kInvalidUID;
	}
	UIDList GetOwnedItems(int32 start, int32 end, const ClassID& ownedClass) const override {
		const TextModelImpl* model = TextModelImpl::Of(this);
		UIDList items(model ? model->DataBase() : nullptr);
		if (!model) return items;
		const auto [first, last] = model->OwnedIn(start, end);
		for (std::size_t i = first; i < last; ++i) {
			const OwnedAnchor& o = model->OwnedAnchors()[i];
			if (ownedClass == kInvalidClass || o.cls == ownedClass) items.Append(o.item);
		}
		return items;
	}
	int32 GetOwnedItemPosition(UID item) const override {
		const TextModelImpl* model = TextModelImpl::Of(this);
		return model ? model->OwnedItemPosition(item) : -1;
	}
	int32 GetOwnedItemCount() const override {
		const TextModelImpl* model = TextModelImpl::Of(this);
		return model ? static_cast<int32>(model->OwnedAnchors().size()) : 0;
	}
};

class PrimaryStoryThread final : public CPMUnknown<ITextStoryThread> {
public:
	using CPMUnknown::CPMUnknown;
	ITextModel* QueryTextModel() const override { return static_cast<ITextModel*>(QueryInterface(IID_ITEXTMODEL)); }
	UIDRef GetTextModelRef() const override { return ::GetUIDRef(this); }
	int32 GetTextStart() const override { return 0; }
	int32 GetTextEnd() const override {
		const TextModelImpl* model = TextModelImpl::Of(this);
		return model ? model->TotalLength() : 0;
	}
	int32 GetTextSpan() const override { return GetTextEnd(); }
};

class OwnedItemImpl final : public CPMUnknown<IOwnedItem> {
public:
	using CPMUnknown::CPMUnknown;

	DiskPage GetDiskPage() const override { return DiskPage(GetTextModelRef(), GetTextIndex()); }
	UIDRef GetTextModelRef() const override {
		IDataBase* db = ::GetDataBase(this);
		return fStory != kInvalidUID && db ? UIDRef(db, fStory) : UIDRef();
	}
	int32 GetTextIndex() const override {
		InterfacePtr<IItemStrand> strand(GetTextModelRef(), IID_IITEMSTRAND);
		return strand ? strand->GetOwnedItemPosition(::GetUID(this)) : -1;
	}
	ICellContent* QueryCellContent() const override {
		const int32 index = GetTextIndex();
		InterfacePtr<ITextModel> model(GetTextModelRef(), IID_ITEXTMODEL);
		if (!model || index < 0) return nullptr;
		InterfacePtr<ITextStoryThread> thread(model->QueryStoryThread(index));
		return thread ? static_cast<ICellContent*>(thread->QueryInterface(IID_ICELLCONTENT)) : nullptr;
	}

	void SetStory(UID story) {
		RememberValue(this, fStory);
		fStory = story;
	}

private:
	UID fStory = kInvalidUID;
};

class StoryList final : public CPMUnknown<IStoryList> {
public:
	using CPMUnknown::CPMUnknown;
	int32 GetStoryCount() const override { return static_cast<int32>(fStories.size()); }
	UID GetNthStoryUID(int32 n) const override {
		return n >= 0 && n < GetStoryCount() ? fStories[static_cast<std::size_t>(n)] : kInvalidUID;
	}
	void Add(UID story) {
		RememberValue(this, fStories);
		fStories.push_back(story);
	}
	void Remove(UID story) {
		RememberValue(this, fStories);
		std::erase(fStories, story);
	}

private:
	std::vector<UID> fStories;
};

}  // namespace

int64 ComposeScannerQueries() { return gScannerQueries; }
void ResetComposeScannerQueries() { gScannerQueries = 0; }

void SetOwnedItemStory(IDataBase* db, UID item, UID story) {
	if (!db) return;
	InterfacePtr<IOwnedItem> owned(db, item, IID_IOWNEDITEM);
	// Only the host's own implementation keeps a place.
	if (owned && HasImplementation(owned, IID_IOWNEDITEM, kOwnedItemImpl))
		static_cast<OwnedItemImpl*>(owned.get())->SetStory(story);
}

UID NewStory(IDataBase* db) {
	if (!db) return kInvalidUID;
	UID story = db->NewUID(kTextStoryBoss);
	InterfacePtr<IStoryList> stories(db, db->GetRootUID(), IID_ISTORYLIST);
	if (story != kInvalidUID && stories) static_cast<StoryList*>(stories.get())->Add(story);
	return story;
}

void ForgetStory(IDataBase* db, UID story) {
	if (!db) return;
	InterfacePtr<IStoryList> stories(db, db->GetRootUID(), IID_ISTORYLIST);
	if (stories) static_cast<StoryList*>(stories.get())->Remove(story);
	db->DeleteUID(story);
}

}  // namespace host

REGISTER_PMINTERFACE(host::TextModelImpl, kTextModelImpl);
REGISTER_PMINTERFACE(host::ComposeScanner, kComposeScannerImpl);
REGISTER_PMINTERFACE(host::ItemStrand, kItemStrandImpl);
REGISTER_PMINTERFACE(host::PrimaryStoryThread, kPrimaryStoryThreadImpl);
REGISTER_PMINTERFACE(host::OwnedItemImpl, kOwnedItemImpl);
REGISTER_PMINTERFACE(host::StoryList, kStoryListImpl);
