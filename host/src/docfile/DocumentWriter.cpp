/*
 * Turns a document database into the JSON value of its file. Control goes from the document to its
 * stories, from a story to its frames and text, and from the text to items and tables, whose cells
 * come back through the same content routine. Participants add members, items and table members
 * under names they announced beforehand; an unknown or repeated member ends the writing. A stack
 * of places follows the walk, so a fault can name the story, table and cell it arose in.
 */
#include "docfile/DocumentWriter.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "ICreateFrameData.h"
#include "IFrameList.h"
#include "IHierarchy.h"
#include "IMultiColumnTextFrame.h"
#include "IStoryList.h"
#include "ITableModel.h"
#include "ITextAttrUID.h"
#include "ITextFrameColumn.h"
#include "ITextStoryThread.h"
#include "InterfacePtr.h"
#include "TextIDs.h"
#include "core/HexText.h"
#include "db/DataBase.h"
#include "docfile/CellNames.h"
#include "docfile/DocumentFile.h"
#include "docfile/Places.h"
#include "docfile/StyleBlock.h"
#include "docfile/TableBlock.h"
#include "layout/Geometry.h"
#include "layout/Layout.h"
#include "text/TextModel.h"

namespace host {
namespace docfile {

namespace {

class DocumentWriter {
public:
	// The cast gives the non-const pointer that UIDRef, the interface queries and the style block
	// are built with here. fDB is declared before fStyles, so it is bound when fStyles takes its
	// address.
	DocumentWriter(const DataBase& db, std::vector<Participant>& participants)
		: fDB(const_cast<DataBase&>(db)), fParticipants(participants), fStyles(&fDB) {}

	Json Write() {
		Json root = Json::object();
		root["format"] = kFormatName;
		root["version"] = kFormatVersion;
		const UIDRef document(&fDB, fDB.GetRootUID());
		// The JSON object keeps the order of insertion, so the participants' document members
		// stand after the format and version and before styles, pages and stories.
		for (Participant& p : fParticipants) {
			const bool16 written = p.part->WriteDocument(document, &fText, &fError);
			Merge(root, Members(written), p.keys.document);
		}
		if (Json styles = fStyles.Write(fParticipants, fAt); !styles.empty()) root["styles"] = std::move(styles);
		// The pages must be known before the first story is written, since WritePlace looks frames
		// up in them. A document of one page gets no "pages" member.
		fPages = DocumentPages(&fDB);
		if (fPages.size() > 1) root["pages"] = fPages.size();
		Json stories = Json::array();
		InterfacePtr<IStoryList> list(document, IID_ISTORYLIST);
		for (int32 i = 0; list && i < list->GetStoryCount(); ++i) {
			// The scope lasts for one pass of the loop, so faults inside WriteStory carry "story
			// 1" for index 0.
			Places::Scope scope(fAt, "story " + std::to_string(i + 1));
			stories.push_back(WriteStory(UIDRef(&fDB, list->GetNthStoryUID(i))));
		}
		root["stories"] = std::move(stories);
		return root;
	}

private:
	// What a participant wrote: an object of its own members.
	Json Members(bool16 written) {
		// Reads fText and fError, which the participant's call has just filled, so it must run
		// before the next participant is asked. Parsing without exceptions turns malformed text
		// into a discarded value; that is no object either, so it fails in the same way as a list
		// or a number.
		if (!written) fAt.Fail(fError);
		Json members = Json::parse(fText, nullptr, false);
		if (!members.is_object()) fAt.Fail("a plug-in wrote no object of members");
		return members;
	}

	void Merge(Json& into, const Json& members, const std::vector<std::string>& keys) {
		for (const auto& [key, value] : members.items()) {
			// A name must be among the participant's announced keys and must not stand in the
			// object yet. The second check also covers names the host has already set, such as
			// "format" in the root.
			if (!HasKey(keys, key)) fAt.Fail("a plug-in wrote the unknown member " + Quoted(key));
			if (into.contains(key)) fAt.Fail("two plug-ins wrote the member " + Quoted(key));
			into[key] = value;
		}
	}

	Json WriteStory(const UIDRef& story) {
		TextModelImpl* text = TextModelImpl::Of(InterfacePtr<ITextModel>(story, IID_ITEXTMODEL));
		if (!text) fAt.Fail("the story cannot be read");
		Json result = Json::object();
		result["frames"] = WriteFrames(story);
		// The story's last character is left out of the text. WriteContent still uses its index to
		// find the paragraph style when nothing else was written.
		result["text"] = WriteContent(*text, 0, text->TotalLength() - 1, true);
		return result;
	}

	Json WriteFrames(const UIDRef& story) {
		Json frames = Json::array();
		InterfacePtr<IFrameList> list(story, IID_IFRAMELIST);
		UID last = kInvalidUID;
		for (int32 i = 0; list && i < list->GetFrameCount(); ++i) {
			InterfacePtr<ITextFrameColumn> column(list->QueryNthFrame(i));
			// The list holds columns, not frames. Neighbouring columns of one frame are folded
			// into one entry: columns of frames 40, 40, 40, 52 give two entries. This relies on
			// the columns of a frame following each other in the list.
			if (!column || column->GetMultiColumnTextFrameUID() == last) continue;
			last = column->GetMultiColumnTextFrameUID();
			InterfacePtr<IMultiColumnTextFrame> frame(&fDB, last, IID_IMULTICOLUMNTEXTFRAME);
			Json entry = Json::object();
			// Values a reader can assume are left out: one column and the default capacity. The
			// capacity comes from the frame's first column.
			if (frame && frame->GetColumnCount() != 1) entry["columns"] = frame->GetColumnCount();
			if (column->GetCapacity() != ICreateFrameData::kDefaultCapacity) entry["capacity"] = column->GetCapacity();
			WritePlace(frame, entry);
			frames.push_back(std::move(entry));
		}
		return frames;
	}

	// Whole points as whole numbers, as a hand would write them.
	static Json Edge(PMReal v) { return v == std::floor(v) ? Json(static_cast<int64>(v)) : Json(v); }

	// Where the frame's spline stands, as far as it is not the first page's margin box, which a file without it means.
	void WritePlace(IMultiColumnTextFrame* frame, Json& entry) {
		// Climbs from the frame to its spline and from there to the spline's parent, which is
		// compared with the pages. A missing link gives kInvalidUID, and a parent that is not in
		// the list yields no "page" member.
		InterfacePtr<IHierarchy> h(frame, IID_IHIERARCHY);
		const UID spline = h ? h->GetParentUID() : kInvalidUID;
		InterfacePtr<IHierarchy> splineH(&fDB, spline, IID_IHIERARCHY);
		const auto page = std::find(fPages.begin(), fPages.end(), splineH ? splineH->GetParentUID() : kInvalidUID);
		// Pages count from 1 in the file: the page at index 2 is written as 3, and the first page
		// is left out.
		if (page != fPages.end() && page != fPages.begin()) entry["page"] = page - fPages.begin() + 1;
		const PMRect bounds = SplineBoundsOnPage(&fDB, spline);
		if (bounds != PMRect() && bounds != kMarginBox)
			entry["bounds"] = Json::array({Edge(bounds.left), Edge(bounds.top), Edge(bounds.right), Edge(bounds.bottom)});
	}

	// The runs of text from start to end of one thread: texts, tables (in the story's own thread) and items; text of
	// a paragraph or character style stands in a "style" object.
	Json WriteContent(const TextModelImpl& text, int32 start, int32 end, bool tables) {
		// Works in two passes: the items of the range are fetched from the participants first,
		// because an item may hide text that stands before its anchor; then the characters are
		// walked and sorted into styled runs.
		const std::u32string& chars = text.Text();
		// The items first: the text each shows before its anchor is left out.
		std::map<int32, Json> items;
		std::vector<RangeData> shown;
		const auto& owned = text.OwnedAnchors();
		// The binary search and the early end of the loop need the owned anchors in ascending
		// position. The range is half open, so an anchor at `end` is not taken.
		for (auto item = std::lower_bound(owned.begin(), owned.end(), start,
										  [](const OwnedAnchor& a, int32 at) { return a.position < at; });
			 item != owned.end() && item->position < end; ++item) {
			// Owned objects standing on another character, such as a table anchor, are not offered
			// to the participants as items.
			if (chars[static_cast<std::size_t>(item->position)] != kTextChar_ObjectAnchor) continue;
			std::string kind, value;
			int32 before = 0;
			WriteItem(UIDRef(&fDB, item->item), item->cls, &kind, &value, &before);
			Json object = Json::object();
			object[kind] = Json::parse(value, nullptr, false);
			if (object[kind].is_discarded()) fAt.Fail("a plug-in wrote an item that is not JSON");
			items.emplace(item->position, std::move(object));
			// An item at 12 that shows 5 characters hides 7 to 11, while the anchor at 12 is still
			// written. With a start of 9, the hidden range is cut to 9 to 11 so that it does not
			// reach into text before this thread.
			if (before > 0) shown.push_back(RangeData(std::max(start, item->position - before), item->position));
		}
		Styled styled(*this, text);
		auto hidden = shown.begin();
		for (int32 i = start; i < end; ++i) {
			const char32_t c = chars[static_cast<std::size_t>(i)];
			if (c == kTextChar_TableAnchor && tables) {
				// Closing first puts the text before the table into `runs` ahead of the table,
				// which WriteTable appends directly.
				styled.Close();
				// WriteTable answers the first index after the block of cells; one is taken off
				// because the loop adds it again. Without this jump the cells' text would be
				// written a second time as story text.
				i = WriteTable(text, i, styled.runs) - 1;
				continue;
			}
			while (hidden != shown.end() && hidden->End() <= i) ++hidden;
			// The hidden ranges come in the order of their anchors, so one cursor moving forwards
			// is enough.
			if (hidden != shown.end() && hidden->Start() <= i) continue;
			// The style is set before the anchor is handled, so an item joins the group of the
			// style at its own anchor.
			styled.At(i);
			if (c == kTextChar_ObjectAnchor) {
				// An anchor that lost its item is left out.
				if (auto item = items.find(i); item != items.end()) styled.Add(std::move(item->second));
				continue;
			}
			styled.pending.push_back(c);
		}
		styled.Close();
		// The paragraph style of a paragraph whose text wrote nothing (an empty cell) stands alone.
		if (end < text.TotalLength() && styled.runs.empty()) {
			// The character at `end` lies outside the range but carries the paragraph's style. The
			// null run opens a group without adding a value, so Close writes a style object
			// without "text". If neither style has a name, nothing is added and the result is an
			// empty text.
			styled.At(end);
			styled.Add(Json());
			styled.Close();
		}
		// The value takes the simplest form: no run gives an empty text, one run stands by itself,
		// and several form a list.
		if (styled.runs.empty()) return "";
		if (styled.runs.size() == 1) return styled.runs[0];
		return styled.runs;
	}

	// Runs of one thread grouped by the styles of their text.
	struct Styled {
		// Text passes through three stages: At and the caller collect characters in `pending`,
		// Flush turns them into one text in `group`, and Close wraps the group in its style and
		// moves it to `runs`. The caller must Close at the end, or the last group is lost.
		Styled(const DocumentWriter& writer, const TextModelImpl& text)
			: fWriter(writer), fParagraph(text.RunsOf(kParaStyleAttrBoss)), fCharacter(text.RunsOf(kCharStyleAttrBoss)) {}

		// The text from here on has the styles of the character at the index.
		void At(int32 index) {
			const UID paragraph = fParagraph.At(index), character = fCharacter.At(index);
			if (paragraph == fKeyParagraph && character == fKeyCharacter) return;
			// The group must be closed under the old keys, because Close takes the style names
			// from them.
			Close();
			fKeyParagraph = paragraph;
			fKeyCharacter = character;
		}
		void Add(Json run) {
			Flush();
			// A null run adds no value but still marks the group as open, which lets a style be
			// written without text.
			if (!run.is_null()) group.push_back(std::move(run));
			fOpen = true;
		}
		void Close() {
			Flush();
			// A second Close in a row adds nothing, so callers may close without checking. The
			// keys survive, so text after a table continues in the same style without a change
			// being noticed.
			if (!fOpen && group.empty()) return;
			const std::string paragraph = fWriter.fStyles.NameOf(1, fKeyParagraph);
			const std::string character = fWriter.fStyles.NameOf(0, fKeyCharacter);
			// A group without style names adds its values to the runs directly; otherwise they go
			// into one style object. A lone value stands there as itself: "abc" in a paragraph
			// style Body gives {"paragraph": "Body", "text": "abc"}.
			if (paragraph.empty() && character.empty()) {
				for (Json& run : group) runs.push_back(std::move(run));
			} else {
				Json style = Json::object();
				if (!paragraph.empty()) style["paragraph"] = paragraph;
				if (!character.empty()) style["character"] = character;
				if (!group.empty()) style["text"] = group.size() == 1 ? std::move(group[0]) : std::move(group);
				Json run = Json::object();
				run[kStyleKind] = std::move(style);
				runs.push_back(std::move(run));
			}
			// The group may have been moved from, so it needs a new empty list before the next
			// push_back.
			group = Json::array();
			fOpen = false;
		}
		void Flush() {
			if (pending.empty()) return;
			group.push_back(WideString(pending).GetUTF8String());
			pending.clear();
			fOpen = true;
		}

		Json runs = Json::array();
		Json group = Json::array();
		std::u32string pending;

	private:
		// The style a run list gives the characters, read forwards.
		class Cursor {
		public:
			explicit Cursor(const RunList* runs) : fRuns(runs) {}
			// Indexes must not go down between calls, since the cursor cannot step back. With runs
			// of length 5 and 3, index 4 is in the first, index 5 moves to the second with fStart
			// 5, and index 8 lies past both and gives kInvalidUID.
			UID At(int32 index) {
				if (!fRuns) return kInvalidUID;
				while (fRun < fRuns->size() && fStart + (*fRuns)[fRun].length <= index) fStart += (*fRuns)[fRun++].length;
				if (fRun >= fRuns->size()) return kInvalidUID;
				InterfacePtr<ITextAttrUID> value((*fRuns)[fRun].value.get(), IID_ITEXTATTRUID);
				return value ? value->Get() : kInvalidUID;
			}

		private:
			const RunList* fRuns;
			std::size_t fRun = 0;
			int32 fStart = 0;
		};

		const DocumentWriter& fWriter;
		Cursor fParagraph, fCharacter;
		UID fKeyParagraph = kInvalidUID, fKeyCharacter = kInvalidUID;
		// True while the group has to be written, even if it holds no values.
		bool fOpen = false;
	};

	// Asks the participants in order, and the first that writes the item settles it. A refusal
	// stops the writing at once, while other answers pass the item on. If nobody takes it, the
	// writing fails instead of dropping the object silently.
	void WriteItem(const UIDRef& item, const ClassID& cls, std::string* kind, std::string* value, int32* before) {
		for (Participant& p : fParticipants) {
			const IDocumentFileParticipant::ItemAnswer answer = p.part->WriteItem(item, kind, value, before, &fError);
			if (answer == IDocumentFileParticipant::kRefused) fAt.Fail(fError);
			if (answer != IDocumentFileParticipant::kWritten) continue;
			if (!HasKey(p.keys.items, *kind)) fAt.Fail("a plug-in wrote an item of an unknown kind");
			return;
		}
		fAt.Fail("the text holds an object of class " + Hex(cls.Get()) + ", which no loaded plug-in writes");
	}

	// Writes the table anchored at the index; answers where its block of cells ends.
	int32 WriteTable(const TextModelImpl& text, int32 anchor, Json& runs) {
		UID tableUID = kInvalidUID;
		for (const TableAnchor& t : text.TableAnchors())
			if (t.position == anchor) tableUID = t.table;
		const int32 blockEnd = TableBlockEnd(text, tableUID, anchor);
		const UIDRef tableRef(&fDB, tableUID);
		InterfacePtr<ITableModel> model(tableRef, IID_ITABLEMODEL);
		// Tables are numbered through the whole document in the order they are written, not afresh
		// in each story.
		Places::Scope scope(fAt, "table " + std::to_string(++fTableCount));
		if (!model) fAt.Fail("the table cannot be read");

		Json table = Json::object();
		for (Participant& p : fParticipants) {
			const bool16 written = p.part->WriteTable(tableRef, &fText, &fError);
			Merge(table, Members(written), p.keys.table);
		}
		const int32 rows = model->GetTotalRows().count, cols = model->GetTotalCols().count;
		table["rows"] = rows;
		table["columns"] = cols;
		if (model->GetHeaderRows().count > 0) table["header"] = model->GetHeaderRows().count;
		if (model->GetFooterRows().count > 0) table["footer"] = model->GetFooterRows().count;
		Json merged = Json::array();
		Json cells = Json::array();
		for (int32 r = 0; r < rows; ++r) {
			Json row = Json::array();
			for (int32 c = 0; c < cols; ++c) {
				const GridAddress address(r, c);
				// A cell covered by a merged area is written as null, so a row has as many values
				// as the table has columns. If the first two of three cells are merged, the row
				// reads ["a", null, "c"].
				if (!model->IsAnchor(address)) {
					row.push_back(nullptr);
					continue;
				}
				const GridArea area = model->GetCellArea(address);
				if (area.RowCount() * area.ColCount() > 1) merged.push_back(AreaName(area));
				InterfacePtr<IPMUnknown> content(model->QueryCellContentBoss(address));
				InterfacePtr<ITextStoryThread> thread(content, IID_ITEXTSTORYTHREAD);
				// The scope comes before the check so that the message names the cell.
				Places::Scope cellScope(fAt, "cell " + CellName(address));
				if (!thread) fAt.Fail("the cell has no text");
				// As with a story, the thread's last character is left out and serves for the
				// paragraph style of an empty cell. The false argument keeps the walk from
				// treating a table anchor inside the cell as a table of the story.
				row.push_back(WriteContent(text, thread->GetTextStart(), thread->GetTextEnd() - 1, false));
			}
			cells.push_back(std::move(row));
		}
		if (!merged.empty()) table["merged"] = std::move(merged);
		table["cells"] = std::move(cells);
		Json run = Json::object();
		run[kTableKind] = std::move(table);
		runs.push_back(std::move(run));
		return blockEnd;
	}

	DataBase& fDB;
	std::vector<Participant>& fParticipants;
	StyleBlock fStyles;
	Places fAt;
	// Shared by the participants' document and table calls; the content is valid until the next
	// such call.
	std::string fText, fError;
	std::vector<UID> fPages;
	int32 fTableCount = 0;
};

}  // namespace

// A new writer for each call starts with no places on the stack and numbers the tables from 1.
Json WriteDocument(const DataBase& db, std::vector<Participant>& participants) {
	return DocumentWriter(db, participants).Write();
}

}  // namespace docfile
}  // namespace host
