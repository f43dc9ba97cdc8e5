/*
 * Keeps a story's characters and attribute runs in fText and the places of its tables, cells and
 * owned items in fIndex, and changes the two together. An edit first records itself in fUndo, then
 * goes through PutText or CutText, and reports its extent to the edit hook. The edits do not
 * validate their arguments, so callers run the matching check first. The strand and the primary
 * thread answer from the model on their own boss, while an owned item remembers only its story and
 * asks that story's index for its position. New stories are entered in a list on the document's
 * root.
 */
#include "text/TextModel.h"

#include <algorithm>

#include "CreateObject.h"
#include "ICellContent.h"
#include "IFrameList.h"
#include "IItemStrand.h"
#include "IOwnedItem.h"
#include "IStoryList.h"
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

// One hook for all stories. As a static inside a function it is built on first use, so it can be
// set while other static objects are still being built.
TextModelImpl::EditHook& Hook() {
	static TextModelImpl::EditHook hook;
	return hook;
}

// Each of these characters goes with an entry in the index. Plain insertion refuses them, as it
// would add the character without the entry.
bool IsStructure(char32_t c) {
	return c == kTextChar_TableAnchor || c == kTextChar_CellEnd || c == kTextChar_ObjectAnchor;
}

// An object anchor is missing here on purpose of the rule: an anchored item sits inside its
// paragraph, while a table's anchor and each cell end close one.
bool EndsParagraph(char32_t c) { return c == kTextChar_CR || c == kTextChar_TableAnchor || c == kTextChar_CellEnd; }

// The stretch has no runs and no owned items, so its attributes come from the position given to
// PutText as inheritFrom.
TextStretch CharsOf(std::u32string text) {
	TextStretch stretch;
	stretch.text = std::move(text);
	return stretch;
}

}  // namespace

TextModelImpl::TextModelImpl(IPMUnknown* boss) : CPMUnknown<ITextModel>(boss) {}

// Takes any interface of the boss, which lets the strand and the thread reach their model. Null
// for another implementation, as the cast would then be wrong. The pointer holds no reference.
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
	// Out-of-range requests are cut to fit: start 4 and count 10 in a story of 6 give the last two
	// characters, and a negative count gives none.
	start = std::clamp(start, 0, total);
	count = std::clamp(count, 0, total - start);
	return WideString(fText.Substr(start, count));
}

textchar TextModelImpl::GetChar(int32 index) const {
	if (index < 0 || index >= TotalLength()) return 0;
	return fText.At(index);
}

ITextStoryThread* TextModelImpl::QueryStoryThread(int32 index) const {
	if (index < 0 || index >= TotalLength()) return nullptr;
	// Text in a cell belongs to the thread on that cell's own object; all other text belongs to
	// the thread on the story's boss.
	if (const auto cell = CellAt(index))
		return static_cast<ITextStoryThread*>(DataBase()->Instantiate(cell->cell, IID_ITEXTSTORYTHREAD));
	return static_cast<ITextStoryThread*>(QueryInterface(IID_ITEXTSTORYTHREAD));
}

ITextParcelList* TextModelImpl::QueryTextParcelList(int32 index) const {
	if (index < 0 || index >= TotalLength()) return nullptr;
	return static_cast<ITextParcelList*>(QueryInterface(IID_ITEXTPARCELLIST));
}

IFrameList* TextModelImpl::QueryFrameList() const { return static_cast<IFrameList*>(QueryInterface(IID_IFRAMELIST)); }

IPMUnknown* TextModelImpl::QueryStrand(const ClassID& strand, const PMIID& interfaceID) const {
	// Only the strand of owned items is served, and its interfaces lie on the story's boss itself.
	if (strand != kOwnedItemStrandBoss) return nullptr;
	return QueryInterface(interfaceID);
}

// A cell's range includes its cell end. Outside cells the range is the whole story, tables and
// their cells included, so being within it does not mean that a range is free of cells.
RangeData TextModelImpl::ThreadRange(int32 index) const {
	if (const auto cell = CellAt(index)) return RangeData(cell->start, cell->start + cell->length);
	return RangeData(0, TotalLength());
}

// Widens a half-open range to whole paragraphs, their ends included. In "ab", CR, "cd", CR, the
// range 1 to 4 becomes 0 to 6. The story needs at least one character, because positions are
// clamped to the last one.
RangeData TextModelImpl::ParagraphRange(int32 start, int32 end) const {
	const int32 total = TotalLength();
	start = std::clamp(start, 0, total - 1);
	// The last character touched is the one before end, so a range that stops right after a CR
	// does not draw in the next paragraph. An empty range counts as the character at start.
	int32 last = std::clamp(std::max(end - 1, start), 0, total - 1);
	const RangeData first = ThreadRange(start);
	int32 from = start;
	while (from > first.Start() && !EndsParagraph(fText.At(from - 1))) --from;
	const RangeData lastThread = ThreadRange(last);
	// The walk stops at the thread's last character, so a paragraph in a cell does not run on into
	// the next cell.
	int32 to = last;
	while (to < lastThread.End() - 1 && !EndsParagraph(fText.At(to))) ++to;
	return RangeData(from, to + 1);
}

const RunList* TextModelImpl::RunsOf(const ClassID& attrClass) const {
	if (!fText.HasRuns(attrClass)) return nullptr;
	// The runs are kept per class and built again only when fVersion has moved on. The pointer
	// returned leads into this store, so it should not be held across an edit.
	RunsAsked& asked = fRunsAsked[attrClass];
	if (asked.version != fVersion || asked.runs.empty()) {
		asked.runs = fText.RunsOf(attrClass, 0, TotalLength());
		asked.version = fVersion;
	}
	return &asked.runs;
}

// Gives the place, the characters taken out and the characters put in: deleting 3 to 6 reports 3,
// 3, 0. Attribute changes are not reported here.
void TextModelImpl::Changed(int32 at, int32 removed, int32 inserted) {
	if (Hook()) Hook()(GetUIDRef(), at, removed, inserted);
}

void TextModelImpl::SetOverride(const ClassID& attrClass, int32 start, int32 end, IAttrReport* value) {
	start = std::clamp(start, 0, TotalLength());
	end = std::clamp(end, start, TotalLength());
	// Clearing a class that has no runs, or an empty range, ends before the undo record, so
	// nothing is kept for a change that does nothing.
	if (start == end || (!value && !fText.HasRuns(attrClass))) return;
	// An attribute change touches one class's runs over its range: only those are kept.
	fUndo.Runs(attrClass, start, end);
	fText.SetOverride(attrClass, start, end, value);
}

// Copies and leaves the story alone. Anchor positions are made relative to the stretch, and
// PutText adds the new position back.
TextStretch TextModelImpl::Extract(int32 start, int32 end) const {
	TextStretch stretch;
	stretch.text = fText.Substr(start, end - start);
	stretch.runs = fText.RunsOf(start, end);
	for (OwnedAnchor o : fIndex.OwnedAnchorsIn(start, end)) {
		o.position -= start;
		stretch.owned.push_back(o);
	}
	return stretch;
}

// With intoCell true, text at a cell's place makes that cell longer; with false, cells from the
// position on move away. Neither undo nor the hook is handled here or in CutText, so that callers
// can join several steps into one edit.
void TextModelImpl::PutText(int32 position, const TextStretch& stretch, int32 inheritFrom, bool intoCell) {
	fText.Put(position, stretch.text, inheritFrom, stretch.runs);
	fIndex.Inserted(position, static_cast<int32>(stretch.text.size()), intoCell);
	// Only after the index has shifted its old entries are the new anchors added, already at their
	// final places; added earlier, they would be shifted too.
	for (OwnedAnchor o : stretch.owned) {
		o.position += position;
		fIndex.AddOwned(o);
	}
}

void TextModelImpl::CutText(int32 start, int32 end) {
	if (end <= start) return;
	fText.Cut(start, end);
	fIndex.Cut(start, end);
}

ErrorCode TextModelImpl::CheckInsert(int32 position, const std::u32string& text) const {
	// The last position allowed is that of the story's final character, so the last paragraph end
	// stays last.
	if (position < 0 || position > TotalLength() - 1) return kInvalidParameterError;
	if (std::any_of(text.begin(), text.end(), IsStructure)) return kInvalidParameterError;
	return kSuccess;
}

void TextModelImpl::Insert(int32 position, const std::u32string& text) {
	if (text.empty()) return;
	const int32 n = static_cast<int32>(text.size());
	fUndo.Insertion(position, n);
	const RangeData thread = ThreadRange(position);
	// New text takes the attributes of the character before it, but at a thread's start those of
	// the character after it. In a cell from 10 to 14, position 12 inherits from 11, while 10
	// inherits from itself and not from the neighbour's cell end at 9.
	PutText(position, CharsOf(text), position > thread.Start() ? position - 1 : position, true);
	Changed(position, 0, n);
}

ErrorCode TextModelImpl::CheckDelete(int32 start, int32 end) const {
	if (start < 0 || end < start || end > TotalLength() - 1) return kInvalidParameterError;
	if (start == end) return kSuccess;
	const RangeData thread = ThreadRange(start);
	// A deletion that begins in a cell may not leave it.
	if (end > thread.End()) return kInvalidParameterError;
	// The thread test is not enough outside cells, where the thread is the whole story and the
	// range could swallow a table. Object anchors are allowed, and Remove releases their items.
	for (int32 i = start; i < end; ++i) {
		const char32_t c = fText.At(i);
		if (c == kTextChar_TableAnchor || c == kTextChar_CellEnd) return kInvalidParameterError;
	}
	return kSuccess;
}

void TextModelImpl::Delete(int32 start, int32 end) {
	if (start >= end) return;
	fUndo.Deletion(start, end);
	// Remove keeps no undo record of its own, which lets RemoveCells and RemoveTable call it under
	// a single record of the whole story.
	Remove(start, end);
}

void TextModelImpl::Remove(int32 start, int32 end) {
	// The list is taken before the cut, which drops these anchors from the index; the items are
	// told afterwards that they are in no story.
	const std::vector<OwnedAnchor> gone = fIndex.OwnedAnchorsIn(start, end);
	CutText(start, end);
	for (const OwnedAnchor& o : gone) TellOwnedItem(o.item, false);
	Changed(start, end - start, 0);
}

void TextModelImpl::InsertOwnedAnchor(int32 position, UID item, const ClassID& itemClass) {
	Insert(position, std::u32string(1, kTextChar_CR));  // a plain character, for its place and attributes
	// The character is swapped and the index entry added after Insert, which would otherwise have
	// shifted the new entry. Insert's undo record already covers the one character.
	fText.SetChar(position, kTextChar_ObjectAnchor);
	fIndex.AddOwned(OwnedAnchor{position, item, itemClass});
	TellOwnedItem(item, true);
}

ErrorCode TextModelImpl::CheckInsertTable(int32 position) const {
	if (position < 0 || position > TotalLength() - 1) return kInvalidParameterError;
	if (CellAt(position)) return kInvalidParameterError;  // tables do not nest
	return kSuccess;
}

void TextModelImpl::InsertTable(int32 position, UID table, const std::vector<UID>& cells) {
	// One anchor and one cell end for each cell: a table of four cells at 10 takes 5 characters,
	// the anchor at 10 and the cell ends at 11 to 14.
	const int32 n = static_cast<int32>(cells.size()) + 1;
	fUndo.Insertion(position, n);
	std::u32string text(1, kTextChar_TableAnchor);
	text.append(cells.size(), kTextChar_CellEnd);
	// Not in a cell: the cells after the position move, and the new ones go in before them.
	PutText(position, CharsOf(std::move(text)), position > 0 ? position - 1 : position, false);
	fIndex.AddTable(position, table);
	fIndex.AddCells(position + 1, table, cells);
	Changed(position, 0, n);
}

// The position is not checked. It has to be the start of a cell or the place right after the
// table's last one, or the new cell ends would split another cell's text.
void TextModelImpl::InsertCells(int32 position, UID table, const std::vector<UID>& cells) {
	if (cells.empty()) return;
	const int32 n = static_cast<int32>(cells.size());
	fUndo.Insertion(position, n);
	// Before the cell that starts at the position: it and those after it move.
	PutText(position, CharsOf(std::u32string(cells.size(), kTextChar_CellEnd)),
			position < TotalLength() ? position : position - 1, false);
	fIndex.AddCells(position, table, cells);
	Changed(position, 0, n);
}

TextModelImpl::Removal TextModelImpl::RemoveCells(const std::vector<UID>& cells) {
	std::vector<RangeData> stretches;
	// Cells that the story does not know are skipped; if none is left, the story and its undo
	// record stay untouched.
	for (UID cell : cells)
		if (const auto c = FindCell(cell)) stretches.emplace_back(c->start, c->start + c->length);
	std::sort(stretches.begin(), stretches.end(), [](const RangeData& a, const RangeData& b) { return a.Start() < b.Start(); });
	// A cell named twice goes once.
	stretches.erase(std::unique(stretches.begin(), stretches.end()), stretches.end());
	Removal removal;
	if (stretches.empty()) return removal;
	fUndo.Whole();  // one copy takes the whole removal back
	for (const RangeData& s : stretches) {
		const std::vector<OwnedAnchor> owned = OwnedAnchorsIn(s.Start(), s.End());
		removal.owned.insert(removal.owned.end(), owned.begin(), owned.end());
	}
	// From the last stretch back, so the places of those before it hold.
	for (auto it = stretches.rbegin(); it != stretches.rend(); ++it) Remove(it->Start(), it->End());
	// Gives the places of the gaps in the text as it is afterwards, with touching gaps joined.
	// Taking out 10 to 13, 13 to 15 and 20 to 24 gives 10 and 15: the second starts at 13 less 3,
	// again 10, and the third at 20 less 5.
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
	// A table without cells is only its anchor. Otherwise it reaches to the end of its last cell:
	// with the anchor at 4 and a last cell at 9 of length 3, the characters 4 to 12 go.
	int32 end = anchor + 1;
	if (first != last) {
		const CellThread lastCell = Cells()[last - 1];
		end = lastCell.start + lastCell.length;
	}
	fUndo.Whole();
	// Read before Remove, after which the index no longer knows these items.
	removal.owned = OwnedAnchorsIn(anchor, end);
	Remove(anchor, end);
	removal.at.push_back(RangeData(anchor, anchor));
	return removal;
}

void TextModelImpl::MoveCellText(UID from, UID to) {
	const auto source = FindCell(from);
	// A length of 1 is the cell end alone, so there is nothing to move.
	if (!source || !FindCell(to) || source->length <= 1) return;
	fUndo.Whole();
	// The cell end stays behind, so the source remains a cell, only empty.
	const int32 start = source->start, end = source->start + source->length - 1;
	TextStretch stretch = Extract(start, end);
	CutText(start, end);
	Changed(start, end - start, 0);
	// Looked up again, as the cut moves the target when it lies after the source. The text goes in
	// before the target's cell end, behind what the cell already holds.
	const auto target = FindCell(to);
	const int32 position = target->start + target->length - 1;
	PutText(position, stretch, position, true);
	Changed(position, 0, static_cast<int32>(stretch.text.size()));
}

// Unlike MoveCellText, this replaces what the target cells held. All texts are copied out before
// the first change, so two cells can swap their texts.
void TextModelImpl::MoveCellTexts(const std::vector<std::pair<UID, UID>>& moves) {
	std::vector<std::pair<UID, TextStretch>> arriving;
	std::vector<UID> emptied;
	for (const auto& [from, to] : moves) {
		const auto source = FindCell(from);
		if (!source || !FindCell(to)) continue;
		arriving.emplace_back(to, Extract(source->start, source->start + source->length - 1));
		emptied.push_back(from);
		emptied.push_back(to);
	}
	if (arriving.empty()) return;
	fUndo.Whole();
	// Each cell's start is looked up once, not in every comparison of the sort: a look-up walks a block of marks.
	std::vector<std::pair<int32, UID>> byStart;
	byStart.reserve(emptied.size());
	for (UID cell : emptied) byStart.emplace_back(FindCell(cell)->start, cell);
	std::sort(byStart.begin(), byStart.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
	// In a swap both cells are listed twice, as source and as target; each is to be emptied once.
	byStart.erase(std::unique(byStart.begin(), byStart.end()), byStart.end());
	// Emptied from the last in the text, so that the cells before keep their places.
	for (const auto& [before, cell] : byStart) {
		const auto c = FindCell(cell);
		const int32 start = c->start, end = c->start + c->length - 1;
		if (end <= start) continue;
		CutText(start, end);
		Changed(start, end - start, 0);
	}
	// Filled from the first in the text; emptied cells keep their order, so their order then holds.
	std::vector<std::pair<int32, std::size_t>> arrivingByStart;
	arrivingByStart.reserve(arriving.size());
	// The index breaks ties, so two texts for the same cell are joined in the order of the moves.
	for (std::size_t i = 0; i < arriving.size(); ++i) arrivingByStart.emplace_back(FindCell(arriving[i].first)->start, i);
	std::sort(arrivingByStart.begin(), arrivingByStart.end());
	for (const auto& [before, i] : arrivingByStart) {
		const auto& [to, stretch] = arriving[i];
		// Looked up anew each time, since every text filled in before has moved the cells after
		// it.
		const auto target = FindCell(to);
		const int32 position = target->start + target->length - 1;
		const int32 n = static_cast<int32>(stretch.text.size());
		if (n == 0) continue;
		PutText(position, stretch, position, true);
		Changed(position, 0, n);
	}
}

void TextModelImpl::TellOwnedItem(UID item, bool anchored) const {
	SetOwnedItemStory(DataBase(), item, anchored ? StoryUID() : kInvalidUID);
}

namespace {

class ItemStrand final : public CPMUnknown<IItemStrand> {
public:
	using CPMUnknown::CPMUnknown;

	UID GetOwnedUID(int32 position, const ClassID& ownedClass, int32, int32) const override {
		const TextModelImpl* model = TextModelImpl::Of(this);
		if (!model) return kInvalidUID;
		// A range of one position holds at most the anchor there. In these look-ups kInvalidClass
		// stands for items of any class.
		const auto [first, last] = model->OwnedIn(position, position + 1);
		if (first == last) return kInvalidUID;
		const OwnedAnchor o = model->OwnedAnchors()[first];
		return ownedClass == kInvalidClass || o.cls == ownedClass ? o.item : kInvalidUID;
	}
	UIDList GetOwnedItems(int32 start, int32 end, const ClassID& ownedClass) const override {
		const TextModelImpl* model = TextModelImpl::Of(this);
		UIDList items(model ? model->DataBase() : nullptr);
		if (!model) return items;
		for (const OwnedAnchor& o : model->OwnedAnchorsIn(start, end))
			if (ownedClass == kInvalidClass || o.cls == ownedClass) items.Append(o.item);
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

// The thread for text outside cells, though it spans the whole story and so also counts the
// characters of tables.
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
	// The position is asked of the story's index each time, so edits need not update the items. An
	// item in no story gives -1, which InsertOwnedItemCmd takes as free to be anchored.
	int32 GetTextIndex() const override {
		InterfacePtr<IItemStrand> strand(GetTextModelRef(), IID_IITEMSTRAND);
		return strand ? strand->GetOwnedItemPosition(::GetUID(this)) : -1;
	}
	// Goes from the item's position to the thread there and asks that thread's object for cell
	// content. For an item outside tables the thread is on the story's boss, whose definition
	// lists no such interface, so the answer is null.
	ICellContent* QueryCellContent() const override {
		const int32 index = GetTextIndex();
		InterfacePtr<ITextModel> model(GetTextModelRef(), IID_ITEXTMODEL);
		if (!model || index < 0) return nullptr;
		InterfacePtr<ITextStoryThread> thread(model->QueryStoryThread(index));
		return thread ? static_cast<ICellContent*>(thread->QueryInterface(IID_ICELLCONTENT)) : nullptr;
	}

	void SetStory(UID story) {
		// The old value has to be remembered before it is overwritten, or there would be nothing
		// to go back to. The story list does the same before it changes.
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
	// The story is returned even when the root has no story list; it is then simply not listed.
	if (story != kInvalidUID && stories) static_cast<StoryList*>(stories.get())->Add(story);
	return story;
}

void ForgetStory(IDataBase* db, UID story) {
	if (!db) return;
	InterfacePtr<IStoryList> stories(db, db->GetRootUID(), IID_ISTORYLIST);
	// Taken off the list before the object is deleted, so the list does not name a story that is
	// gone.
	if (stories) static_cast<StoryList*>(stories.get())->Remove(story);
	db->DeleteUID(story);
}

}  // namespace host
REGISTER_PMINTERFACE(host::TextModelImpl, kTextModelImpl);
REGISTER_PMINTERFACE(host::ItemStrand, kItemStrandImpl);
REGISTER_PMINTERFACE(host::PrimaryStoryThread, kPrimaryStoryThreadImpl);
REGISTER_PMINTERFACE(host::OwnedItemImpl, kOwnedItemImpl);
REGISTER_PMINTERFACE(host::StoryList, kStoryListImpl);
