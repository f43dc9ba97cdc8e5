#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CPMUnknown.h"
#include "IAttrReport.h"
#include "ITextModel.h"
#include "InterfacePtr.h"
#include "K2Vector.h"
#include "RangeData.h"
#include "text/StoryIndex.h"
#include "text/StoryText.h"
#include "text/StoryUndo.h"

namespace host {

// A stretch of text taken out of a story with its overrides and owned items, to be put back elsewhere.
struct TextStretch {
	std::u32string text;
	std::map<ClassID, RunList> runs;
	std::vector<OwnedAnchor> owned;  // positions from the stretch's start
};

// The text model of a story and what the story's other interfaces read. Its roles are apart: the characters and
// their attribute runs (StoryText), the index of cells, tables and owned items (StoryIndex), and how each change is
// taken back when a command is being processed (StoryUndo); this class checks and makes the edits.
class TextModelImpl final : public CPMUnknown<ITextModel> {
public:
	explicit TextModelImpl(IPMUnknown* boss);

	int32 TotalLength() const override { return fText.Length(); }
	WideString GetText(int32 start, int32 count) const override;
	textchar GetChar(int32 index) const override;
	UIDRef GetUIDRef() const override;
	ITextStoryThread* QueryStoryThread(int32 index) const override;
	ITextParcelList* QueryTextParcelList(int32 index) const override;
	IFrameList* QueryFrameList() const override;
	IPMUnknown* QueryStrand(const ClassID& strand, const PMIID& interfaceID) const override;

	// The implementation behind any interface of a story; nil for anything else. Not counted.
	static TextModelImpl* Of(const IPMUnknown* story);

	// The whole text, made again after a change when asked for.
	const std::u32string& Text() const { return fText.Flat(); }
	// Goes up with every change, undone ones included.
	uint64 Version() const { return fVersion; }
	IDataBase* DataBase() const;
	UID StoryUID() const;

	// Structure, from the story's index: no walk over the story.
	IndexView<CellThread> Cells() const { return fIndex.Cells(); }
	std::optional<CellThread> CellAt(int32 index) const { return fIndex.CellHolding(index); }
	std::optional<CellThread> FindCell(UID cell) const { return fIndex.FindCell(cell); }
	// The cells of a table, in text order: [first, last) of Cells(); an empty range for a table not in the story.
	std::pair<std::size_t, std::size_t> CellsOfTable(UID table) const { return fIndex.CellsOfTable(table, TotalLength()); }
	IndexView<TableAnchor> TableAnchors() const { return fIndex.Tables(); }
	int32 TableAnchorPosition(UID table) const { return fIndex.TablePosition(table); }
	IndexView<OwnedAnchor> OwnedAnchors() const { return fIndex.Owned(); }
	// The position of an item's anchor, or -1.
	int32 OwnedItemPosition(UID item) const { return fIndex.OwnedPosition(item); }
	// The owned items anchored from start to end (exclusive): [first, last) of OwnedAnchors(), and those items.
	std::pair<std::size_t, std::size_t> OwnedIn(int32 start, int32 end) const { return fIndex.OwnedIn(start, end); }
	std::vector<OwnedAnchor> OwnedAnchorsIn(int32 start, int32 end) const { return fIndex.OwnedAnchorsIn(start, end); }
	// The thread that holds the index: [start, end).
	RangeData ThreadRange(int32 index) const;
	// Whole paragraphs from the one that holds start to the one that holds end - 1 (start's for an empty range).
	RangeData ParagraphRange(int32 start, int32 end) const;

	// Attributes: the override of the class at the index (not counted, nil for none) and where its run ends.
	IAttrReport* OverrideAt(const ClassID& attrClass, int32 index, int32* runEnd = nullptr) const {
		return fText.OverrideAt(attrClass, index, runEnd);
	}
	void SetOverride(const ClassID& attrClass, int32 start, int32 end, IAttrReport* value);
	std::vector<ClassID> OverrideClasses() const { return fText.OverrideClasses(); }
	// The runs of one class's overrides over the whole story, in text order; nil when the class has none. Made
	// again after a change when asked for.
	const RunList* RunsOf(const ClassID& attrClass) const;
	// What the text takes from its styles changed: the text looks different, though none of it was touched.
	void AttributesChanged() { fUndo.Nothing(); }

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
	friend class StoryUndo;

	void Changed(int32 at, int32 removed, int32 inserted);
	TextStretch Extract(int32 start, int32 end) const;
	// Puts text with its runs and owned items in at position: chars without runs take those of inheritFrom; the
	// cells move as StoryIndex::Inserted says.
	void PutText(int32 position, const TextStretch& stretch, int32 inheritFrom, bool intoCell);
	void CutText(int32 start, int32 end);
	// Cuts the text out; its owned items lose their place.
	void Remove(int32 start, int32 end);
	void TellOwnedItem(UID item, bool anchored) const;

	StoryText fText;
	StoryIndex fIndex;
	StoryUndo fUndo{*this};
	uint64 fVersion = 0;
	struct RunsAsked {
		RunList runs;
		uint64 version = 0;
	};
	mutable std::map<ClassID, RunsAsked> fRunsAsked;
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
