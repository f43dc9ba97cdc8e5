#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CPMUnknown.h"
#include "IAttrReport.h"
#include "ITextModel.h"
#include "InterfacePtr.h"
#include "K2Vector.h"
#include "RangeData.h"

namespace host {

// One stretch of equal override of one attribute class; no value means no override there.
struct AttrRun {
	int32 length = 0;
	InterfacePtr<IAttrReport> value;
};
using RunList = std::vector<AttrRun>;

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

// A stretch of text taken out of a story with its overrides and owned items, to be put back elsewhere.
struct TextStretch {
	std::u32string text;
	std::map<ClassID, RunList> runs;
	std::vector<OwnedAnchor> owned;  // positions from the stretch's start
};

// The text model of a story and what the story's other interfaces read: text, attribute overrides, table cells,
// owned items. Every change records how to take it back when a command is being processed.
class TextModelImpl final : public CPMUnknown<ITextModel> {
public:
	explicit TextModelImpl(IPMUnknown* boss);

	int32 TotalLength() const override { return static_cast<int32>(fText.size()); }
	WideString GetText(int32 start, int32 count) const override;
	textchar GetChar(int32 index) const override;
	UIDRef GetUIDRef() const override;
	ITextStoryThread* QueryStoryThread(int32 index) const override;
	ITextParcelList* QueryTextParcelList(int32 index) const override;
	IFrameList* QueryFrameList() const override;
	IPMUnknown* QueryStrand(const ClassID& strand, const PMIID& interfaceID) const override;

	// The implementation behind any interface of a story; nil for anything else. Not counted.
	static TextModelImpl* Of(const IPMUnknown* story);

	const std::u32string& Text() const { return fText; }
	// Goes up with every change, undone ones included.
	uint64 Version() const { return fVersion; }
	IDataBase* DataBase() const;
	UID StoryUID() const;

	// Structure. The lookups by UID and by position take no walk over the story: the model keeps an index of its
	// cells, tables and owned items in step with every edit.
	const std::vector<CellThread>& Cells() const { return fCells; }
	const CellThread* CellAt(int32 index) const;
	const CellThread* FindCell(UID cell) const;
	// The cells of a table, in text order: [first, last) of Cells(); an empty range for a table not in the story.
	std::pair<std::size_t, std::size_t> CellsOfTable(UID table) const;
	const std::vector<TableAnchor>& TableAnchors() const { return fTables; }
	int32 TableAnchorPosition(UID table) const;
	const std::vector<OwnedAnchor>& OwnedAnchors() const { return fOwned; }
	// The position of an item's anchor, or -1.
	int32 OwnedItemPosition(UID item) const;
	// The owned items anchored from start to end (exclusive): [first, last) of OwnedAnchors().
	std::pair<std::size_t, std::size_t> OwnedIn(int32 start, int32 end) const;
	// The thread that holds the index: [start, end).
	RangeData ThreadRange(int32 index) const;
	// Whole paragraphs from the one that holds start to the one that holds end - 1 (start's for an empty range).
	RangeData ParagraphRange(int32 start, int32 end) const;

	// Attributes: the override of the class at the index (not counted, nil for none) and where its run ends.
	IAttrReport* OverrideAt(const ClassID& attrClass, int32 index, int32* runEnd = nullptr) const;
	void SetOverride(const ClassID& attrClass, int32 start, int32 end, IAttrReport* value);
	std::vector<ClassID> OverrideClasses() const;
	// The runs of one class's overrides over the whole story, in text order; nil when the class has none.
	const RunList* RunsOf(const ClassID& attrClass) const {
		auto it = fRuns.find(attrClass);
		return it == fRuns.end() ? nullptr : &it->second;
	}
	// What the text takes from its styles changed: the text looks different, though none of it was touched.
	void AttributesChanged();

	// Edits; the checks come first and the edits trust them.
	ErrorCode CheckInsert(int32 position, const std::u32string& text) const;
	void Insert(int32 position, const std::u32string& text);
	ErrorCode CheckDelete(int32 start, int32 end) const;
	void Delete(int32 start, int32 end);
	void InsertOwnedAnchor(int32 position, UID item, const ClassID& itemClass);
	// Tables: a table's anchor and its empty cells (row by row) at a position of the primary thread.
	ErrorCode CheckInsertTable(int32 position) const;
	void InsertTable(int32 position, UID table, const std::vector<UID>& cells);
	// Empty cells of a table put before the cell thread that starts at position (or at the table's end).
	void InsertCells(int32 position, UID table, const std::vector<UID>& cells);
	// What taking cells or a table out of the story took: the owned items anchored there, in text order, and where
	// the text went (empty ranges, as the story stands afterwards; one for each stretch taken).
	struct Removal {
		std::vector<OwnedAnchor> owned;
		K2Vector<RangeData> at;
	};
	// Takes the cells out with their text; owned items in them lose their place.
	Removal RemoveCells(const std::vector<UID>& cells);
	// Takes a table's anchor and its cells out with their text.
	Removal RemoveTable(UID table);
	// Moves the text of one cell (less its closing character) to the end of another's.
	void MoveCellText(UID from, UID to);
	// Moves the texts of cells (less their closing characters, with their attributes and owned items) into other
	// cells at once: each target gets what its source held before any moved; a source that is no target ends empty.
	void MoveCellTexts(const std::vector<std::pair<UID, UID>>& moves);

	// Told of every edit: the story, where, how many characters went, how many came.
	using EditHook = std::function<void(const UIDRef& story, int32 at, int32 removed, int32 inserted)>;
	static void SetEditHook(EditHook hook);

private:
	struct State {
		std::u32string text;
		std::map<ClassID, RunList> runs;
		std::vector<CellThread> cells;
		std::vector<OwnedAnchor> owned;
		std::vector<TableAnchor> tables;
	};
	// Before a change: records how to take it back. Remember keeps the whole story; an insertion (characters put in
	// that nothing else changed) and a deletion within one thread keep only what they change.
	void Remember();
	// Counts a change and, inside a command, records the undo that make gives.
	template <class Make>
	void RecordUndo(Make make);
	void RememberInsertion(int32 position, int32 length);
	void RememberDeletion(int32 start, int32 end);
	void RememberRuns(const ClassID& attrClass);
	void Changed(int32 at, int32 removed, int32 inserted);
	TextStretch Extract(int32 start, int32 end) const;
	// Puts text and its runs in at position; chars without runs take those of inheritFrom.
	void PutText(int32 position, const TextStretch& stretch, int32 inheritFrom);
	void CutText(int32 start, int32 end);
	// Cuts the text out; its owned items lose their place.
	void Remove(int32 start, int32 end);
	void TellOwnedItem(UID item, bool anchored) const;
	// Brings the indexes up to date: the owned items from an index of fOwned on (when next looked up), all cells, all
	// tables.
	void IndexOwned(std::size_t from);
	void IndexCells();
	void IndexCells(std::size_t from);
	void IndexTables();
	void IndexTables(std::size_t from);
	// The first cell (table) that starts at the position or after it.
	std::size_t FirstCellFrom(int32 position) const;
	std::size_t FirstTableFrom(int32 position) const;
	CellThread* MutableCellAt(int32 index);
	void IndexAll();
	// Puts owned anchors into fOwned in text order.
	void AddOwned(const std::vector<OwnedAnchor>& anchors);

	std::u32string fText;
	std::map<ClassID, RunList> fRuns;
	std::vector<CellThread> fCells;  // in text order
	std::vector<OwnedAnchor> fOwned;  // in text order
	std::vector<TableAnchor> fTables;  // in text order
	// UID → index in fOwned, fCells, fTables.
	// Entries from fOwnedStale on may be stale.
	mutable std::unordered_map<uint32, std::size_t> fOwnedIndex;
	mutable std::size_t fOwnedStale = 0;
	std::unordered_map<uint32, std::size_t> fCellIndex;
	std::unordered_map<uint32, std::size_t> fTableIndex;
	uint64 fVersion = 0;
};

// Fills in the ITextChangeData of a command (a text or table command) whose change succeeded: the text changed over
// the ranges, as the story stands afterwards, and the owned items whose anchors went.
void TellTextChanged(const IPMUnknown* command, K2Vector<RangeData> ranges, std::vector<OwnedAnchor> removed = {});
// The same for a command that changed how the text of the ranges looks: the attribute classes whose values changed.
void TellAttributesChanged(const IPMUnknown* command, K2Vector<RangeData> ranges, std::vector<ClassID> classes);

// The place of an owned item, kept by the item (kOwnedItemImpl); the story's item strand tells it.
void SetOwnedItemStory(IDataBase* db, UID item, UID story);

// How many attribute queries the compose scanners have answered since the host started (tests read it).
int64 ComposeScannerQueries();
void ResetComposeScannerQueries();

// A new, empty story of the document's database, in its story list; kInvalidUID for no document's database.
UID NewStory(IDataBase* db);
// Takes a story out of the list and the database.
void ForgetStory(IDataBase* db, UID story);

}  // namespace host
