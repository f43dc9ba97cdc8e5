#include "docfile/DocumentWriter.h"

#include <algorithm>

#include "ICreateFrameData.h"
#include "IFrameList.h"
#include "IMultiColumnTextFrame.h"
#include "IStoryList.h"
#include "ITableModel.h"
#include "ITextFrameColumn.h"
#include "ITextStoryThread.h"
#include "InterfacePtr.h"
#include "TextIDs.h"
#include "core/HexText.h"
#include "db/DataBase.h"
#include "docfile/CellNames.h"
#include "docfile/DocumentFile.h"
#include "docfile/Places.h"
#include "docfile/TableBlock.h"
#include "text/TextModel.h"

namespace host {
namespace docfile {

namespace {

class DocumentWriter {
public:
	DocumentWriter(const DataBase& db, std::vector<Participant>& participants)
		: fDB(const_cast<DataBase&>(db)), fParticipants(participants) {}

	Json Write() {
		Json root = Json::object();
		root["format"] = kFormatName;
		root["version"] = kFormatVersion;
		const UIDRef document(&fDB, fDB.GetRootUID());
		for (Participant& p : fParticipants) {
			const bool16 written = p.part->WriteDocument(document, &fText, &fError);
			Merge(root, Members(written), p.keys.document);
		}
		Json stories = Json::array();
		InterfacePtr<IStoryList> list(document, IID_ISTORYLIST);
		for (int32 i = 0; list && i < list->GetStoryCount(); ++i) {
			Places::Scope scope(fAt, "story " + std::to_string(i + 1));
			stories.push_back(WriteStory(UIDRef(&fDB, list->GetNthStoryUID(i))));
		}
		root["stories"] = std::move(stories);
		return root;
	}

private:
	// What a participant wrote: an object of its own members.
	Json Members(bool16 written) {
		if (!written) fAt.Fail(fError);
		Json members = Json::parse(fText, nullptr, false);
		if (!members.is_object()) fAt.Fail("a plug-in wrote no object of members");
		return members;
	}

	void Merge(Json& into, const Json& members, const std::vector<std::string>& keys) {
		for (const auto& [key, value] : members.items()) {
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
		result["text"] = WriteContent(*text, 0, text->TotalLength() - 1, true);
		return result;
	}

	Json WriteFrames(const UIDRef& story) {
		Json frames = Json::array();
		InterfacePtr<IFrameList> list(story, IID_IFRAMELIST);
		UID last = kInvalidUID;
		for (int32 i = 0; list && i < list->GetFrameCount(); ++i) {
			InterfacePtr<ITextFrameColumn> column(list->QueryNthFrame(i));
			if (!column || column->GetMultiColumnTextFrameUID() == last) continue;
			last = column->GetMultiColumnTextFrameUID();
			InterfacePtr<IMultiColumnTextFrame> frame(&fDB, last, IID_IMULTICOLUMNTEXTFRAME);
			Json entry = Json::object();
			if (frame && frame->GetColumnCount() != 1) entry["columns"] = frame->GetColumnCount();
			if (column->GetCapacity() != ICreateFrameData::kDefaultCapacity) entry["capacity"] = column->GetCapacity();
			frames.push_back(std::move(entry));
		}
		return frames;
	}

	// The runs of text from start to end of one thread: texts, tables (in the story's own thread) and items.
	Json WriteContent(const TextModelImpl& text, int32 start, int32 end, bool tables) {
		Json runs = Json::array();
		std::u32string pending;
		auto flush = [&] {
			if (!pending.empty()) runs.push_back(WideString(pending).GetUTF8String());
			pending.clear();
		};
		const std::u32string& chars = text.Text();
		const auto& owned = text.OwnedAnchors();
		auto item = std::lower_bound(owned.begin(), owned.end(), start,
									 [](const OwnedAnchor& a, int32 at) { return a.position < at; });
		for (int32 i = start; i < end; ++i) {
			const char32_t c = chars[static_cast<std::size_t>(i)];
			if (c == kTextChar_TableAnchor && tables) {
				flush();
				i = WriteTable(text, i, runs) - 1;
				continue;
			}
			if (c == kTextChar_ObjectAnchor) {
				while (item != owned.end() && item->position < i) ++item;
				if (item == owned.end() || item->position != i) continue;  // an anchor that lost its item
				std::string kind, value;
				int32 before = 0;
				WriteItem(UIDRef(&fDB, item->item), item->cls, &kind, &value, &before);
				pending.erase(pending.size() - std::min<std::size_t>(pending.size(), static_cast<std::size_t>(std::max(before, 0))));
				flush();
				Json object = Json::object();
				object[kind] = Json::parse(value, nullptr, false);
				if (object[kind].is_discarded()) fAt.Fail("a plug-in wrote an item that is not JSON");
				runs.push_back(std::move(object));
				continue;
			}
			pending.push_back(c);
		}
		flush();
		if (runs.empty()) return "";
		if (runs.size() == 1) return runs[0];
		return runs;
	}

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
				if (!model->IsAnchor(address)) {
					row.push_back(nullptr);
					continue;
				}
				const GridArea area = model->GetCellArea(address);
				if (area.RowCount() * area.ColCount() > 1) merged.push_back(AreaName(area));
				InterfacePtr<IPMUnknown> content(model->QueryCellContentBoss(address));
				InterfacePtr<ITextStoryThread> thread(content, IID_ITEXTSTORYTHREAD);
				Places::Scope cellScope(fAt, "cell " + CellName(address));
				if (!thread) fAt.Fail("the cell has no text");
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
	Places fAt;
	std::string fText, fError;
	int32 fTableCount = 0;
};

}  // namespace

Json WriteDocument(const DataBase& db, std::vector<Participant>& participants) {
	return DocumentWriter(db, participants).Write();
}

}  // namespace docfile
}  // namespace host
