#include "docfile/DocumentReader.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "CmdUtils.h"
#include "ICreateFrameData.h"
#include "IDocument.h"
#include "IHierarchy.h"
#include "IMultiColumnTextFrame.h"
#include "INewPageItemCmdData.h"
#include "ISpread.h"
#include "ISpreadList.h"
#include "ITableCommandData.h"
#include "ITableModel.h"
#include "ITextModelCmds.h"
#include "ITextStoryThread.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "TableIDs.h"
#include "TextIDs.h"
#include "db/DataBase.h"
#include "docfile/CellNames.h"
#include "docfile/DocumentFile.h"
#include "docfile/Places.h"
#include "docfile/TableBlock.h"
#include "layout/Layout.h"
#include "text/TextModel.h"

namespace host {
namespace docfile {

namespace {

// Bounds that keep a hand-made or broken file from taking the host's memory.
constexpr int32 kMaxFrameColumns = 100;
constexpr int32 kMaxCapacity = 1 << 30;

int32 IntegerIn(const Places& at, const Json& value, const std::string& what, int64 low, int64 high) {
	if (!value.is_number_integer()) at.Fail(what + " must be a whole number, not " + KindOf(value));
	const int64 n = value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(INT64_MAX) ? INT64_MAX
																							  : value.get<int64>();
	if (n < low || n > high)
		at.Fail(what + " must lie from " + std::to_string(low) + " to " + std::to_string(high) + ", not " +
				std::to_string(n));
	return static_cast<int32>(n);
}

void CheckMembers(const Places& at, const Json& object, const std::vector<std::string>& own,
				  const std::vector<const std::vector<std::string>*>& others) {
	for (const auto& member : object.items()) {
		const std::string& key = member.key();
		if (HasKey(own, key)) continue;
		if (std::any_of(others.begin(), others.end(), [&](const auto* keys) { return HasKey(*keys, key); })) continue;
		at.Fail("unknown member " + Quoted(key));
	}
}

// The members of an object that a participant reads, as a JSON object text.
std::string MembersFor(const Json& object, const std::vector<std::string>& keys) {
	Json members = Json::object();
	for (const auto& [key, value] : object.items())
		if (HasKey(keys, key)) members[key] = value;
	return members.dump();
}

bool IsStructureChar(char32_t c) {
	return c == kTextChar_TableAnchor || c == kTextChar_CellEnd || c == kTextChar_ObjectAnchor;
}

std::string CharName(char32_t c) {
	char buffer[16];
	std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
	return buffer;
}

ErrorCode Process(ICommand* made) {
	InterfacePtr<ICommand> command(made);
	return command ? CmdUtils::ProcessCommand(command) : kFailure;
}

struct PendingItem {
	int32 index;
	std::string kind;
	std::string value;
	std::string where;
	Participant* participant;
};

struct PendingTable {
	UIDRef table;
	std::string where;
	const Json* object;
};

class DocumentReader {
public:
	DocumentReader(DataBase& db, std::vector<Participant>& participants) : fDB(db), fParticipants(participants) {
		for (const Participant& p : fParticipants) {
			fTableKeys.push_back(&p.keys.table);
			fDocumentKeys.push_back(&p.keys.document);
		}
	}

	void Read(const Json& root, const std::string& name) {
		if (!root.is_object()) fAt.Fail("the file holds " + KindOf(root) + ", not a document");
		const auto format = root.find("format");
		if (format == root.end() || !format->is_string() || format->get<std::string>() != kFormatName)
			fAt.Fail("this is no Numora document: its member \"format\" must be " + Quoted(kFormatName));
		const auto version = root.find("version");
		if (version == root.end() || !version->is_number_integer())
			fAt.Fail("the member \"version\" must give the format's version as a whole number");
		if (version->get<int64>() != kFormatVersion)
			fAt.Fail("the file is of version " + version->dump() + " of the document format; this host reads version " +
					 std::to_string(kFormatVersion));
		CheckMembers(fAt, root, {"format", "version", "stories"}, fDocumentKeys);

		MakeDocument(name);
		if (const auto stories = root.find("stories"); stories != root.end()) {
			if (!stories->is_array()) fAt.Fail("the member \"stories\" must be a list, not " + KindOf(*stories));
			if (stories->size() > static_cast<std::size_t>(kMaxDocumentStories))
				fAt.Fail("the document has more than " + std::to_string(kMaxDocumentStories) + " stories");
			int32 n = 0;
			for (const Json& story : *stories) {
				Places::Scope scope(fAt, "story " + std::to_string(++n));
				ReadStory(story);
			}
		}
		ReadParticipants(root);
	}

private:
	void MakeDocument(const std::string& name) {
		if (!fDB.NewUIDAt(UID(1), kDocBoss)) fAt.Fail("the document cannot be made");
		const UID workspace = fDB.NewUID(kDocWorkspaceBoss);
		InterfacePtr<IDocument> document(&fDB, fDB.GetRootUID(), IID_IDOCUMENT);
		if (!document || workspace == kInvalidUID) fAt.Fail("the document cannot be made");
		document->SetName(PMString(name, PMString::kNoTranslateDuringCall));
		document->SetDocWorkSpace(workspace);
		MakeFirstSpread(document);
		InterfacePtr<ISpreadList> spreads(document, IID_ISPREADLIST);
		InterfacePtr<ISpread> spread(&fDB, spreads ? spreads->GetNthSpreadUID(0) : kInvalidUID, IID_ISPREAD);
		fPage = spread ? spread->GetNthPageUID(0) : kInvalidUID;
		for (Participant& p : fParticipants) p.part->BeginReading(UIDRef(&fDB, fDB.GetRootUID()));
	}

	void ReadStory(const Json& story) {
		if (!story.is_object()) fAt.Fail("a story must be an object, not " + KindOf(story));
		CheckMembers(fAt, story, {"frames", "text"}, {});
		UID uid = kInvalidUID;
		const auto frames = story.find("frames");
		if (frames == story.end()) {
			uid = MakeFrame(Json::object(), kInvalidUID);
		} else {
			if (!frames->is_array()) fAt.Fail("the member \"frames\" must be a list, not " + KindOf(*frames));
			int32 n = 0;
			for (const Json& frame : *frames) {
				Places::Scope scope(fAt, "frame " + std::to_string(++n));
				const UID made = MakeFrame(frame, uid);
				if (uid == kInvalidUID) uid = made;
			}
			if (uid == kInvalidUID) uid = NewStory(&fDB);
		}
		if (uid == kInvalidUID) fAt.Fail("the story cannot be made");
		fStory = UIDRef(&fDB, uid);
		fItems.clear();
		if (const auto text = story.find("text"); text != story.end()) ReadContent(*text, true);
		fStories.push_back({fStory, std::move(fItems)});
	}

	// A text frame on the first page; the first shows a new story, the others join the story's frames.
	UID MakeFrame(const Json& frame, UID story) {
		if (!frame.is_object()) fAt.Fail("a frame must be an object, not " + KindOf(frame));
		if (++fFrameCount > kMaxDocumentFrames)
			fAt.Fail("the document has more than " + std::to_string(kMaxDocumentFrames) + " frames");
		CheckMembers(fAt, frame, {"columns", "capacity"}, {});
		int32 columns = 1, capacity = ICreateFrameData::kDefaultCapacity;
		if (const auto c = frame.find("columns"); c != frame.end())
			columns = IntegerIn(fAt, *c, "the number of columns", 1, kMaxFrameColumns);
		if (const auto c = frame.find("capacity"); c != frame.end())
			capacity = IntegerIn(fAt, *c, "the capacity of a column", 1, kMaxCapacity);
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCreateTextFrameCmdBoss));
		InterfacePtr<INewPageItemCmdData> item(cmd, IID_INEWPAGEITEMCMDDATA);
		InterfacePtr<ICreateFrameData> data(cmd, IID_ICREATEFRAMEDATA);
		if (!item || !data) fAt.Fail("the frame cannot be made");
		item->Set(&fDB, kSplineItemBoss, fPage, {});  // the page's margin box
		data->SetStory(story);
		data->SetColumnCount(columns);
		data->SetColumnCapacity(capacity);
		if (CmdUtils::ProcessCommand(cmd) != kSuccess) fAt.Fail("the frame cannot be made");
		InterfacePtr<IHierarchy> spline(cmd->GetItemList()->GetRef(0), IID_IHIERARCHY);
		InterfacePtr<IMultiColumnTextFrame> made(&fDB, spline ? spline->GetChildUID(0) : kInvalidUID,
												 IID_IMULTICOLUMNTEXTFRAME);
		if (!made) fAt.Fail("the frame cannot be made");
		return made->GetTextModelUID();
	}

	int32 End() const {
		InterfacePtr<ITextModel> model(fStory, IID_ITEXTMODEL);
		return model ? model->TotalLength() - 1 : 0;
	}

	void InsertText(int32 at, const std::string& utf8) {
		std::u32string text = WideString(utf8.c_str()).GetText();
		if (utf8.find('\0') != std::string::npos) fAt.Fail("a text holds the character U+0000");
		for (char32_t c : text)
			if (IsStructureChar(c))
				fAt.Fail("a text holds the character " + CharName(c) + ", which only the host places in text");
		if (text.empty()) return;
		InterfacePtr<ITextModelCmds> commands(fStory, IID_ITEXTMODELCMDS);
		if (!commands || Process(commands->InsertCmd(at, std::make_shared<WideString>(std::move(text)))) != kSuccess)
			fAt.Fail("the text cannot be placed");
	}

	// Text of the story's own thread (tables allowed) or of a cell, as one run or a list of runs; *at follows the
	// text as it grows. Returns where the content ends.
	int32 ReadContent(const Json& content, bool tables, int32 at = -1) {
		if (at < 0) at = End();
		if (content.is_array()) {
			int32 n = 0;
			for (const Json& run : content) {
				if (run.is_array()) fAt.Fail("run " + std::to_string(n + 1) + " is a list; runs are texts or objects");
				Places::Scope scope(fAt, "run " + std::to_string(++n));
				at = ReadRun(run, tables, at);
			}
			return at;
		}
		return ReadRun(content, tables, at);
	}

	int32 ReadRun(const Json& run, bool tables, int32 at) {
		if (run.is_null()) return at;
		if (run.is_string()) {
			const std::string text = run.get<std::string>();
			const int32 before = End();
			InsertText(at, text);
			return at + (End() - before);
		}
		if (!run.is_object()) fAt.Fail("text must be a text, an object or a list of them, not " + KindOf(run));
		if (run.size() != 1)
			fAt.Fail("an object in text has one member, named after its kind (\"table\", or an item such as "
					 "\"formula\")");
		const std::string kind = run.begin().key();
		if (kind == kTableKind) {
			if (!tables) fAt.Fail("a table cannot stand in a table's cell");
			return ReadTable(run.begin().value(), at);
		}
		for (Participant& p : fParticipants)
			if (HasKey(p.keys.items, kind)) {
				fItems.push_back(PendingItem{at, kind, run.begin().value().dump(), fAt.Where(), &p});
				return at;
			}
		fAt.Fail("an object of kind " + Quoted(kind) + ", which no loaded plug-in reads");
	}

	int32 ReadTable(const Json& table, int32 at) {
		Places::Scope scope(fAt, "table " + std::to_string(++fTableCount));
		if (!table.is_object()) fAt.Fail("a table must be an object, not " + KindOf(table));
		CheckMembers(fAt, table, {"rows", "columns", "header", "footer", "merged", "cells"}, fTableKeys);
		const auto rowsMember = table.find("rows"), colsMember = table.find("columns");
		if (rowsMember == table.end() || colsMember == table.end())
			fAt.Fail("a table gives its size in the members \"rows\" and \"columns\"");
		const int32 rows = IntegerIn(fAt, *rowsMember, "the number of rows", 1, 10000);
		const int32 cols = IntegerIn(fAt, *colsMember, "the number of columns", 1, 10000);
		fCells += int64{rows} * cols;
		if (fCells > kMaxDocumentCells)
			fAt.Fail("the document's tables hold more than " + std::to_string(kMaxDocumentCells) + " cells");

		InterfacePtr<ICommand> insert(CmdUtils::CreateCommand(kTableCommandBoss));
		InterfacePtr<ITableCommandData> data(insert, IID_ITABLECOMMANDDATA);
		if (!data) fAt.Fail("the table cannot be made");
		data->Set(ITableCommandData::kInsertTable, at, 0, rows, cols);
		insert->SetItemList(UIDList(fStory));
		if (CmdUtils::ProcessCommand(insert) != kSuccess) fAt.Fail("the table cannot be made");
		const UIDRef tableRef = insert->GetItemList()->GetRef(0);
		InterfacePtr<ITableModel> model(tableRef, IID_ITABLEMODEL);
		if (!model) fAt.Fail("the table cannot be made");

		int32 header = 0, footer = 0;
		if (const auto h = table.find("header"); h != table.end())
			header = IntegerIn(fAt, *h, "the number of header rows", 0, rows);
		if (const auto f = table.find("footer"); f != table.end())
			footer = IntegerIn(fAt, *f, "the number of footer rows", 0, rows);
		if (header + footer > rows) fAt.Fail("header and footer rows together are more than the table's rows");
		if (header + footer > 0 && !TableCommand(tableRef, ITableCommandData::kSetHeaderFooter, header, footer, {}))
			fAt.Fail("the header and footer rows cannot be set");

		if (const auto merged = table.find("merged"); merged != table.end()) {
			if (!merged->is_array()) fAt.Fail("the member \"merged\" must be a list, not " + KindOf(*merged));
			for (const Json& area : *merged) {
				if (!area.is_string()) fAt.Fail("merged cells are named as a text such as \"A1:B2\", not " + KindOf(area));
				const std::string name = area.get<std::string>();
				const std::optional<GridArea> cells = ParseAreaName(name);
				if (!cells) fAt.Fail(Quoted(name) + " names no cells");
				if (cells->bottomRow > rows || cells->rightCol > cols)
					fAt.Fail("the merged cells " + name + " reach outside the table");
				if (cells->RowCount() * cells->ColCount() < 2) fAt.Fail("the merged cells " + name + " are one cell");
				if (!TableCommand(tableRef, ITableCommandData::kMergeCells, 0, 0, *cells))
					fAt.Fail("the cells " + name + " cannot be merged: they overlap other merged cells");
			}
		}

		if (const auto cells = table.find("cells"); cells != table.end()) {
			if (!cells->is_array()) fAt.Fail("the member \"cells\" must be a list of rows, not " + KindOf(*cells));
			if (static_cast<int64>(cells->size()) > rows)
				fAt.Fail("the table has " + std::to_string(rows) + " rows and its cells give " +
						 std::to_string(cells->size()));
			int32 r = 0;
			for (const Json& row : *cells) {
				Places::Scope rowScope(fAt, "row " + std::to_string(r + 1));
				if (!row.is_array()) fAt.Fail("a row must be a list of cells, not " + KindOf(row));
				if (static_cast<int64>(row.size()) > cols)
					fAt.Fail("the table has " + std::to_string(cols) + " columns and the row gives " +
							 std::to_string(row.size()) + " cells");
				int32 c = 0;
				for (const Json& cell : row) {
					const GridAddress address(r, c++);
					if (cell.is_null() || (cell.is_string() && cell.get_ref<const std::string&>().empty())) continue;
					Places::Scope cellScope(fAt, "cell " + CellName(address));
					if (!model->IsAnchor(address))
						fAt.Fail("the cell lies in the merged cells from " +
								 CellName(model->GetCellAnchor(address)) + " and has no text of its own");
					InterfacePtr<IPMUnknown> content(model->QueryCellContentBoss(address));
					InterfacePtr<ITextStoryThread> thread(content, IID_ITEXTSTORYTHREAD);
					if (!thread) fAt.Fail("the cell has no text");
					ReadContent(cell, false, thread->GetTextStart());
				}
				++r;
			}
		}
		fTables.push_back(PendingTable{tableRef, fAt.Where(), &table});
		TextModelImpl* text = TextModelImpl::Of(InterfacePtr<ITextModel>(fStory, IID_ITEXTMODEL));
		return text ? TableBlockEnd(*text, tableRef.GetUID(), at) : End();
	}

	bool TableCommand(const UIDRef& table, ITableCommandData::Operation operation, int32 rows, int32 cols,
					  const GridArea& area) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTableCommandBoss));
		InterfacePtr<ITableCommandData> data(cmd, IID_ITABLECOMMANDDATA);
		if (!data) return false;
		data->Set(operation, 0, 0, rows, cols, area);
		cmd->SetItemList(UIDList(table));
		return CmdUtils::ProcessCommand(cmd) == kSuccess;
	}

	void ReadParticipants(const Json& root) {
		std::string error;
		for (const PendingTable& t : fTables)
			for (Participant& p : fParticipants)
				if (!p.part->ReadTable(t.table, MembersFor(*t.object, p.keys.table), &error))
					Places::FailAt(t.where, error);
		const UIDRef document(&fDB, fDB.GetRootUID());
		for (Participant& p : fParticipants)
			if (!p.part->ReadDocument(document, MembersFor(root, p.keys.document), &error)) fAt.Fail(error);
		// From the end of each story, so that the indexes still to come stay where they were.
		for (auto& [story, items] : fStories)
			for (auto it = items.rbegin(); it != items.rend(); ++it)
				if (!it->participant->part->ReadItem(story, it->index, it->kind, it->value, &error))
					Places::FailAt(it->where, error);
		for (Participant& p : fParticipants)
			if (!p.part->FinishReading(document, &error)) fAt.Fail(error);
	}

	DataBase& fDB;
	std::vector<Participant>& fParticipants;
	std::vector<const std::vector<std::string>*> fTableKeys, fDocumentKeys;
	Places fAt;
	UID fPage = kInvalidUID;
	UIDRef fStory;
	std::vector<PendingItem> fItems;
	std::vector<std::pair<UIDRef, std::vector<PendingItem>>> fStories;
	std::vector<PendingTable> fTables;
	int32 fTableCount = 0;
	int32 fFrameCount = 0;
	int64 fCells = 0;
};

}  // namespace

void ReadDocument(const Json& root, const std::string& name, DataBase& db, std::vector<Participant>& participants) {
	DocumentReader(db, participants).Read(root, name);
}

}  // namespace docfile
}  // namespace host
