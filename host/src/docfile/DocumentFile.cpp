#include "docfile/DocumentFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "CmdUtils.h"
#include "ICreateFrameData.h"
#include "IDocument.h"
#include "IDocumentFileParticipant.h"
#include "IFrameList.h"
#include "IHierarchy.h"
#include "IK2ServiceRegistry.h"
#include "IMultiColumnTextFrame.h"
#include "INewPageItemCmdData.h"
#include "ISession.h"
#include "ISpread.h"
#include "ISpreadList.h"
#include "IStoryList.h"
#include "ITableCommandData.h"
#include "ITableModel.h"
#include "ITextFrameColumn.h"
#include "ITextModelCmds.h"
#include "ITextStoryThread.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "TableIDs.h"
#include "TextIDs.h"
#include "db/DataBase.h"
#include "documents/DocumentManager.h"
#include "layout/Layout.h"
#include "text/TextModel.h"

namespace host {
namespace docfile {

namespace {

using Json = nlohmann::ordered_json;

// Bounds that keep a hand-made or broken file from taking the host's memory.
constexpr int kMaxDepth = 64;
constexpr int32 kMaxFrameColumns = 100;
constexpr int32 kMaxCapacity = 1 << 30;
constexpr std::size_t kMaxFileBytes = std::size_t{256} << 20;

const char* const kTableKind = "table";

// ---------------------------------------------------------------------------------------------------------------
// Participants.

struct Participant {
	InterfacePtr<IDocumentFileParticipant> part;
	IDocumentFileParticipant::Keys keys;
};

std::vector<Participant> Participants() {
	std::vector<Participant> all;
	InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
	if (!registry) return all;
	for (int32 i = 0; i < registry->GetServiceProviderCount(kDocumentFileParticipantService); ++i) {
		InterfacePtr<IPMUnknown> provider(registry->QueryNthServiceProvider(kDocumentFileParticipantService, i));
		InterfacePtr<IDocumentFileParticipant> part(provider, IID_IDOCUMENTFILEPARTICIPANT);
		if (!part) continue;
		IDocumentFileParticipant::Keys keys = part->GetKeys();
		all.push_back(Participant{std::move(part), std::move(keys)});
	}
	return all;
}

bool Has(const std::vector<std::string>& keys, const std::string& key) {
	return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// ---------------------------------------------------------------------------------------------------------------
// Faults: where in the document, and what is wrong there.

struct Fault {
	std::string what;
};

class Places {
public:
	class Scope {
	public:
		Scope(Places& places, std::string place) : fPlaces(places) { fPlaces.fStack.push_back(std::move(place)); }
		~Scope() { fPlaces.fStack.pop_back(); }
		Scope(const Scope&) = delete;
		Scope& operator=(const Scope&) = delete;

	private:
		Places& fPlaces;
	};

	[[noreturn]] void Fail(const std::string& what) const { throw Fault{Where() + what}; }
	std::string Where() const {
		std::string where;
		for (const std::string& place : fStack) where += place + ": ";
		return where;
	}

private:
	std::vector<std::string> fStack;
};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string KindOf(const Json& value) {
	switch (value.type()) {
		case Json::value_t::null: return "null";
		case Json::value_t::object: return "an object";
		case Json::value_t::array: return "a list";
		case Json::value_t::string: return "a text";
		case Json::value_t::boolean: return "true or false";
		default: return "a number";
	}
}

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
		if (Has(own, key)) continue;
		if (std::any_of(others.begin(), others.end(), [&](const auto* keys) { return Has(*keys, key); })) continue;
		at.Fail("unknown member " + Quoted(key));
	}
}

// The members of an object that a participant reads, as a JSON object text.
std::string MembersFor(const Json& object, const std::vector<std::string>& keys) {
	Json members = Json::object();
	for (const auto& [key, value] : object.items())
		if (Has(keys, key)) members[key] = value;
	return members.dump();
}

std::string LineAndColumn(const std::string& text, std::size_t byte) {
	byte = std::min(byte, text.size());
	int64 line = 1, column = 1;
	for (std::size_t i = 0; i < byte; ++i) {
		if (text[i] == '\n') {
			++line;
			column = 1;
		} else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
			++column;
		}
	}
	return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// nlohmann's own nesting is bounded by memory only; so is the depth of the values a participant dumps again.
void CheckDepth(const std::string& text) {
	int depth = 0;
	bool inString = false, escaped = false;
	for (std::size_t i = 0; i < text.size(); ++i) {
		const char c = text[i];
		if (inString) {
			if (escaped) escaped = false;
			else if (c == '\\') escaped = true;
			else if (c == '"') inString = false;
			continue;
		}
		if (c == '"') inString = true;
		else if (c == '[' || c == '{') {
			if (++depth > kMaxDepth)
				throw Fault{LineAndColumn(text, i) + ": values are nested deeper than " + std::to_string(kMaxDepth) +
							" levels"};
		} else if (c == ']' || c == '}') {
			--depth;
		}
	}
}

bool IsStructureChar(char32_t c) {
	return c == kTextChar_TableAnchor || c == kTextChar_CellEnd || c == kTextChar_ObjectAnchor;
}

std::string CharName(char32_t c) {
	char buffer[16];
	std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
	return buffer;
}

// Where the block of a table's text ends: its anchor, then every cell's text with its closing character.
int32 BlockEnd(const TextModelImpl& text, UID table, int32 anchor) {
	const auto [first, last] = text.CellsOfTable(table);  // in text order: the last one ends the block
	return first == last ? anchor + 1 : text.Cells()[last - 1].start + text.Cells()[last - 1].length;
}

ErrorCode Process(ICommand* made) {
	InterfacePtr<ICommand> command(made);
	return command ? CmdUtils::ProcessCommand(command) : kFailure;
}

// ---------------------------------------------------------------------------------------------------------------
// Reading.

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

class Reader {
public:
	Reader(DataBase& db, std::vector<Participant>& participants) : fDB(db), fParticipants(participants) {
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
		item->Set(&fDB, kSplineItemBoss, fPage, {PMPoint(100, 100), PMPoint(200, 200)});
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
			if (Has(p.keys.items, kind)) {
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
		return text ? BlockEnd(*text, tableRef.GetUID(), at) : End();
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
					throw Fault{t.where + error};
		const UIDRef document(&fDB, fDB.GetRootUID());
		for (Participant& p : fParticipants)
			if (!p.part->ReadDocument(document, MembersFor(root, p.keys.document), &error)) throw Fault{error};
		// From the end of each story, so that the indexes still to come stay where they were.
		for (auto& [story, items] : fStories)
			for (auto it = items.rbegin(); it != items.rend(); ++it)
				if (!it->participant->part->ReadItem(story, it->index, it->kind, it->value, &error))
					throw Fault{it->where + error};
		for (Participant& p : fParticipants)
			if (!p.part->FinishReading(document, &error)) throw Fault{error};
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

// ---------------------------------------------------------------------------------------------------------------
// Writing.

class Writer {
public:
	Writer(const DataBase& db, std::vector<Participant>& participants)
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
			if (!Has(keys, key)) fAt.Fail("a plug-in wrote the unknown member " + Quoted(key));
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
			if (!Has(p.keys.items, *kind)) fAt.Fail("a plug-in wrote an item of an unknown kind");
			return;
		}
		char buffer[16];
		std::snprintf(buffer, sizeof buffer, "0x%X", cls.Get());
		fAt.Fail(std::string("the text holds an object of class ") + buffer + ", which no loaded plug-in writes");
	}

	// Writes the table anchored at the index; answers where its block of cells ends.
	int32 WriteTable(const TextModelImpl& text, int32 anchor, Json& runs) {
		UID tableUID = kInvalidUID;
		for (const TableAnchor& t : text.TableAnchors())
			if (t.position == anchor) tableUID = t.table;
		const int32 blockEnd = BlockEnd(text, tableUID, anchor);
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

// Lists and objects of plain values stand on one line when they are short; the rest is indented by two blanks.
bool OnOneLine(const Json& value, std::string* line) {
	if (!value.is_structured()) {
		*line = value.dump(-1, ' ', false, Json::error_handler_t::replace);
		return true;
	}
	std::string out = value.is_array() ? "[" : "{";
	bool first = true;
	for (const auto& [key, element] : value.items()) {
		std::string part;
		if (!OnOneLine(element, &part)) return false;
		if (!first) out += ", ";
		first = false;
		if (value.is_object()) out += Json(key).dump() + ": ";
		out += part;
		if (out.size() > 100) return false;
	}
	out += value.is_array() ? "]" : "}";
	*line = std::move(out);
	return true;
}

void Print(const Json& value, int indent, std::string& out) {
	std::string line;
	if (OnOneLine(value, &line)) {
		out += line;
		return;
	}
	const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
	out += value.is_array() ? "[\n" : "{\n";
	bool first = true;
	for (const auto& [key, element] : value.items()) {
		if (!first) out += ",\n";
		first = false;
		out += inner;
		if (value.is_object()) out += Json(key).dump() + ": ";
		Print(element, indent + 2, out);
	}
	out += "\n" + std::string(static_cast<std::size_t>(indent), ' ') + (value.is_array() ? "]" : "}");
}

std::string FileName(const std::string& path) {
	const std::size_t slash = path.find_last_of('/');
	return slash == std::string::npos ? path : path.substr(slash + 1);
}

class JsonDocumentFileHandler final : public DocumentFileHandler {
public:
	bool Read(const IDFile& file, DataBase& document, std::string* error) override {
		const std::string& path = file.GetPath();
		struct stat info {};
		if (::stat(path.c_str(), &info) != 0) {
			*error = path + ": " + std::strerror(errno);
			return false;
		}
		if (!S_ISREG(info.st_mode)) {
			*error = path + ": not a file";
			return false;
		}
		if (static_cast<std::size_t>(info.st_size) > kMaxFileBytes) {
			*error = path + ": the file is larger than a document can be";
			return false;
		}
		std::ifstream in(path, std::ios::binary);
		std::ostringstream bytes;
		bytes << in.rdbuf();
		if (!in && !in.eof()) {
			*error = path + ": the file cannot be read";
			return false;
		}
		return ReadDocumentText(bytes.str(), path, document, error);
	}

	bool Write(const IDFile& file, const DataBase& document, std::string* error) override {
		std::string text;
		if (!WriteDocumentText(document, &text, error)) {
			*error = file.GetPath() + ": " + *error;
			return false;
		}
		return ReplaceFile(file.GetPath(), text, error);
	}
};

const bool gInstalled = [] {
	SetDocumentFileHandler(std::make_unique<JsonDocumentFileHandler>());
	return true;
}();

}  // namespace

bool ReadDocumentText(const std::string& text, const std::string& fileName, DataBase& db, std::string* error) {
	std::vector<Participant> participants = Participants();
	try {
		CheckDepth(text);
		Json root;
		try {
			root = Json::parse(text);
		} catch (const Json::parse_error& e) {
			std::string what = e.what();
			if (const std::size_t colon = what.find(": "); colon != std::string::npos) what = what.substr(colon + 2);
			throw Fault{LineAndColumn(text, e.byte == 0 ? 0 : e.byte - 1) + ": not JSON: " + what};
		}
		Reader(db, participants).Read(root, FileName(fileName));
		return true;
	} catch (const Fault& fault) {
		*error = fileName + ": " + fault.what;
	} catch (const std::exception& e) {
		*error = fileName + ": " + e.what();
	}
	return false;
}

bool WriteDocumentText(const DataBase& db, std::string* text, std::string* error) {
	std::vector<Participant> participants = Participants();
	try {
		const Json root = Writer(db, participants).Write();
		text->clear();
		Print(root, 0, *text);
		*text += "\n";
		return true;
	} catch (const Fault& fault) {
		*error = fault.what;
	} catch (const std::exception& e) {
		*error = e.what();
	}
	return false;
}

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* error) {
	const std::size_t slash = path.find_last_of('/');
	const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
	std::string temp = folder + "/." + FileName(path) + ".saving-XXXXXX";
	const int fd = ::mkstemp(temp.data());
	if (fd < 0) {
		*error = path + ": cannot write the file: " + std::strerror(errno);
		return false;
	}
	auto fail = [&](const char* what) {
		*error = path + ": " + what + ": " + std::strerror(errno);
		::close(fd);
		::unlink(temp.c_str());
		return false;
	};
	// The new file keeps the permissions of the one it replaces; a first one gets those the user's umask allows.
	struct stat old {};
	mode_t mode;
	if (::stat(path.c_str(), &old) == 0) {
		mode = old.st_mode & 07777;
	} else {
		const mode_t mask = ::umask(0);
		::umask(mask);
		mode = 0666 & ~mask;
	}
	if (::fchmod(fd, mode) != 0) return fail("cannot write the file");
	std::size_t written = 0;
	while (written < bytes.size()) {
		const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
		if (n < 0 && errno == EINTR) continue;
		if (n <= 0) return fail("cannot write the file");
		written += static_cast<std::size_t>(n);
	}
	if (::fsync(fd) != 0) return fail("cannot write the file");
	if (::close(fd) != 0) {
		*error = path + ": cannot write the file: " + std::strerror(errno);
		::unlink(temp.c_str());
		return false;
	}
	if (::rename(temp.c_str(), path.c_str()) != 0) {
		*error = path + ": cannot replace the file: " + std::strerror(errno);
		::unlink(temp.c_str());
		return false;
	}
	return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Cell names.

std::string ColumnLetters(int32 column) {
	std::string letters;
	for (int64 n = int64{column} + 1; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), char('A' + (n - 1) % 26));
	return letters;
}

std::string CellName(const GridAddress& cell) { return ColumnLetters(cell.col) + std::to_string(cell.row + 1); }

std::string AreaName(const GridArea& area) {
	const std::string first = CellName(area.TopLeft());
	if (area.RowCount() == 1 && area.ColCount() == 1) return first;
	return first + ":" + CellName(GridAddress(area.bottomRow - 1, area.rightCol - 1));
}

std::optional<GridAddress> ParseCellName(const std::string& text) {
	std::size_t i = 0;
	int64 column = 0, row = 0;
	while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
		column = column * 26 + (std::toupper(static_cast<unsigned char>(text[i])) - 'A' + 1);
		if (column > 100000) return std::nullopt;
		++i;
	}
	if (i == 0 || i == text.size() || text[i] == '0') return std::nullopt;
	for (; i < text.size(); ++i) {
		if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
		row = row * 10 + (text[i] - '0');
		if (row > 100000000) return std::nullopt;
	}
	return GridAddress(static_cast<int32>(row - 1), static_cast<int32>(column - 1));
}

std::optional<GridArea> ParseAreaName(const std::string& text) {
	const std::size_t colon = text.find(':');
	const std::optional<GridAddress> first = ParseCellName(text.substr(0, colon));
	if (!first) return std::nullopt;
	GridAddress last = *first;
	if (colon != std::string::npos) {
		const std::optional<GridAddress> second = ParseCellName(text.substr(colon + 1));
		if (!second) return std::nullopt;
		last = *second;
	}
	return GridArea(std::min(first->row, last.row), std::min(first->col, last.col), std::max(first->row, last.row) + 1,
					std::max(first->col, last.col) + 1);
}

}  // namespace docfile
}  // namespace host
