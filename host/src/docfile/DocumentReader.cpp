/*
 * Checks a parsed JSON document and builds it in a database, mostly by running the host's own
 * commands. The order is fixed: document and pages first, then styles, then each story with its
 * frames, text and tables, because later steps look up what earlier ones made. Tables and text
 * objects that belong to participants are only noted on the way and handed over once all stories
 * stand. The first fault ends the reading with a message that names its place.
 */
#include "docfile/DocumentReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>

#include "CmdUtils.h"
#include "ICreateFrameData.h"
#include "IDocument.h"
#include "IHierarchy.h"
#include "IIntData.h"
#include "IMultiColumnTextFrame.h"
#include "INewPageItemCmdData.h"
#include "ITableCommandData.h"
#include "ITableModel.h"
#include "ITextAttrUID.h"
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
#include "docfile/StyleBlock.h"
#include "docfile/TableBlock.h"
#include "layout/Geometry.h"
#include "layout/Layout.h"
#include "text/TextModel.h"

namespace host {
namespace docfile {

namespace {

// Bounds that keep a hand-made or broken file from taking the host's memory.
constexpr int32 kMaxFrameColumns = 100;
constexpr int32 kMaxCapacity = 1 << 30;

// The members an object may hold, for the message that refuses another: "a", "b" or "c".
std::string MemberList(const std::vector<std::string>& own, const std::vector<const std::vector<std::string>*>& others) {
	std::vector<std::string> all = own;
	for (const auto* keys : others) all.insert(all.end(), keys->begin(), keys->end());
	std::string list;
	for (std::size_t i = 0; i < all.size(); ++i)
		list += (i == 0 ? "" : i + 1 == all.size() ? " or " : ", ") + Quoted(all[i]);
	return list;
}

// The members of an object that a participant reads, as a JSON object text.
std::string MembersFor(const Json& object, const std::vector<std::string>& keys) {
	// An object with none of the keys gives "{}". ReadParticipants passes that on too, so a
	// participant hears of a table or document that holds nothing for it.
	Json members = Json::object();
	for (const auto& [key, value] : object.items())
		if (HasKey(keys, key)) members[key] = value;
	return members.dump();
}

// Characters that mark tables, cell ends and objects in a story. InsertText refuses them in a
// file's texts, where they would stand for structure that does not exist.
bool IsStructureChar(char32_t c) {
	return c == kTextChar_TableAnchor || c == kTextChar_CellEnd || c == kTextChar_ObjectAnchor;
}

std::string CharName(char32_t c) {
	char buffer[16];
	std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
	return buffer;
}

// Holds the command while it runs. A null command counts as a failure, so callers have one result
// to test.
ErrorCode Process(ICommand* made) {
	InterfacePtr<ICommand> command(made);
	return command ? CmdUtils::ProcessCommand(command) : kFailure;
}

// An object in text that a participant will read later. It carries its own place and description
// for messages, since by then fAt no longer stands at the run. The index is a position in the
// story; the participant pointer leads into the caller's vector, which must not be resized
// meanwhile.
struct PendingItem {
	int32 index;
	std::string kind;
	std::string value;
	std::string where;
	const TextPlace* place;
	Participant* participant;
};

// A table already made whose participant members are still to be read. The object pointer leads
// into the parsed file, so the file must outlive the reader.
struct PendingTable {
	UIDRef table;
	std::string where;
	const Json* object;
};

// One reading of one file. The counters and pending lists are not reset, so an instance serves a
// single call of Read. ReadStory sets fStory, and the methods that place text, styles and tables
// work on that story without being told which.
class DocumentReader {
public:
	DocumentReader(const JsonFile& file, DataBase& db, std::vector<Participant>& participants)
		: fFile(file), fDB(db), fParticipants(participants) {
		// Collected once as pointers to the participants' own key lists, for CheckMembers to
		// accept beside the members the host knows.
		for (const Participant& p : fParticipants) {
			fTableKeys.push_back(&p.keys.table);
			fDocumentKeys.push_back(&p.keys.document);
		}
	}

	void Read(const std::string& name) {
		const Json& root = fFile.Root();
		if (!root.is_object()) Fail(root, "the file holds " + KindOf(root) + ", not a document: an object");
		const auto format = root.find("format");
		if (format == root.end() || !format->is_string() || format->get<std::string>() != kFormatName)
			Fail(format == root.end() ? root : *format,
				 "this is no Numora document: its member \"format\" must be " + Quoted(kFormatName));
		const auto version = root.find("version");
		if (version == root.end() || !version->is_number_integer())
			Fail(version == root.end() ? root : *version,
				 "the member \"version\" must give the format's version as a whole number, " +
					 std::to_string(kFormatVersion));
		if (version->get<int64>() != kFormatVersion)
			Fail(*version, "the file is of version " + version->dump() + " of the document format; this host reads version " +
							   std::to_string(kFormatVersion));
		// Comes after the version check, so that a file of another version is refused for its
		// version and not for a member unknown here.
		CheckMembers(root, {"format", "version", "pages", "styles", "stories"}, fDocumentKeys);

		// Gives the document its first page, so a file without "pages" still has one for its
		// frames.
		MakeDocument(name);
		if (const auto pages = root.find("pages"); pages != root.end())
			AddPages(*pages, IntegerIn(*pages, "pages", 1, kMaxDocumentPages));
		// Made even when the file has no "styles", because ReadStyled looks names up in it; it
		// must be filled before the first story is read.
		fStyles.emplace(&fDB);
		if (const auto styles = root.find("styles"); styles != root.end()) fStyles->Read(fFile, *styles, fParticipants, fAt);
		if (const auto stories = root.find("stories"); stories != root.end()) {
			if (!stories->is_array()) Fail(*stories, "the member \"stories\" must be a list of stories, not " + KindOf(*stories));
			// Refused before any story is made, so an oversized list costs no work in the
			// database.
			if (stories->size() > static_cast<std::size_t>(kMaxDocumentStories))
				Fail(*stories, "the member \"stories\" holds more than " + std::to_string(kMaxDocumentStories) +
								   " stories, the most a document holds");
			int32 n = 0;
			for (const Json& story : *stories) {
				Places::Scope scope(fAt, "story " + std::to_string(++n));
				ReadStory(story);
			}
		}
		// Last, because participants are given finished tables and stories, and placing their
		// items may move text.
		ReadParticipants(root);
	}

private:
	[[noreturn]] void Fail(const Json& value, const std::string& what) const { fAt.Fail(fFile.PlaceOf(value), what); }

	// A member's whole number from low to high.
	int32 IntegerIn(const Json& value, const std::string& member, int64 low, int64 high) const {
		// The range must fit int32, as the result is cast to it at the end.
		const std::string wanted = "the member " + Quoted(member) + " must be a whole number from " +
								   std::to_string(low) + " to " + std::to_string(high);
		// A number written with a fraction, even 2.0, is not an integer here. The message shows it
		// as written where that is known, otherwise the kind of the value.
		if (!value.is_number_integer()) {
			const std::string written = fFile.WrittenNumber(value);
			Fail(value, wanted + ", not " + (written.empty() ? KindOf(value) : written));
		}
		// An unsigned value above INT64_MAX would turn negative in an int64: 18446744073709551615
		// would read as -1. Capping it keeps it on the too-high side.
		const int64 n = value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(INT64_MAX) ? INT64_MAX
																								  : value.get<int64>();
		if (n < low || n > high) Fail(value, wanted + ", not " + value.dump());
		return static_cast<int32>(n);
	}

	void CheckMembers(const Json& object, const std::vector<std::string>& own,
					  const std::vector<const std::vector<std::string>*>& others) const {
		// An unknown member is an error rather than passed over, so a misspelt name such as
		// "colums" does not silently leave the default in force.
		for (const auto& member : object.items()) {
			const std::string& key = member.key();
			if (HasKey(own, key)) continue;
			if (std::any_of(others.begin(), others.end(), [&](const auto* keys) { return HasKey(*keys, key); })) continue;
			Fail(member.value(), "unknown member " + Quoted(key) + "; here a member is " + MemberList(own, others));
		}
	}

	void MakeDocument(const std::string& name) {
		// The document object takes UID 1 of the new database and is fetched below as its root, so
		// the database must not hold anything there yet.
		if (!fDB.NewUIDAt(UID(1), kDocBoss)) Fail(fFile.Root(), "the document cannot be made");
		const UID workspace = fDB.NewUID(kDocWorkspaceBoss);
		InterfacePtr<IDocument> document(&fDB, fDB.GetRootUID(), IID_IDOCUMENT);
		if (!document || workspace == kInvalidUID) Fail(fFile.Root(), "the document cannot be made");
		document->SetName(PMString(name, PMString::kNoTranslateDuringCall));
		document->SetDocWorkSpace(workspace);
		MakeFirstSpread(document);
		// Lists the page made with the first spread; AddPages lists them again when it has added
		// more.
		fPages = DocumentPages(&fDB);
		// Participants start once the document object exists and before pages, styles or stories
		// are read from the file.
		for (Participant& p : fParticipants) p.part->BeginReading(UIDRef(&fDB, fDB.GetRootUID()));
	}

	// The pages after the first, which every document has.
	void AddPages(const Json& member, int32 count) {
		if (count > 1) {
			InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewPageCmdBoss));
			InterfacePtr<IIntData> pages(cmd, IID_IINTDATA);
			if (!pages) Fail(member, "the pages cannot be made");
			cmd->SetItemList(UIDList(&fDB, {fDB.GetRootUID()}));
			// The first page is already there: a count of 3 adds 2.
			pages->Set(count - 1);
			if (CmdUtils::ProcessCommand(cmd) != kSuccess) Fail(member, "the pages cannot be made");
		}
		// The list read in MakeDocument lacks the new pages, and MakeFrame checks "page" against
		// its size.
		fPages = DocumentPages(&fDB);
	}

	// A frame's bounds on its page: [left, top, right, bottom] in points, on the pasteboard, at least a point wide
	// and high.
	PMRect BoundsIn(const Json& value) const {
		const std::string wanted = "the member \"bounds\" must be a list of four numbers, [left, top, right, bottom]";
		if (!value.is_array() || value.size() != 4) Fail(value, wanted + ", not " + (value.is_array() ? value.dump() : KindOf(value)));
		PMReal edges[4];
		for (std::size_t i = 0; i < 4; ++i) {
			if (!value[i].is_number()) Fail(value[i], wanted + "; it holds " + KindOf(value[i]));
			edges[i] = value[i].get<PMReal>();
			// Checked edge by edge, so the message can point at the one number that is wrong; the
			// relation between edges is checked afterwards.
			if (!std::isfinite(edges[i]) || std::abs(edges[i]) > kMaxItemExtent)
				Fail(value[i], "a frame's edges lie on the pasteboard, from -" + std::to_string(int64(kMaxItemExtent)) +
								   " to " + std::to_string(int64(kMaxItemExtent)) + " points, not " + value[i].dump());
		}
		const PMRect bounds(edges[0], edges[1], edges[2], edges[3]);
		if (!IsValidItemBounds(bounds))
			Fail(value, "a frame's right edge stands at least a point right of its left edge, and its bottom a point "
						"below its top, not " + value.dump());
		return bounds;
	}

	// Makes the story through its frames, then fills it with text. The items met in the text are
	// gathered in fItems and stored with the story at the end.
	void ReadStory(const Json& story) {
		if (!story.is_object()) Fail(story, "a story must be an object, not " + KindOf(story));
		CheckMembers(story, {"frames", "text"}, {});
		UID uid = kInvalidUID;
		const auto frames = story.find("frames");
		// No "frames" member and an empty list differ: without the member the story gets one
		// default frame, while an empty list makes a story that no frame shows.
		if (frames == story.end()) {
			uid = MakeFrame(Json::object(), kInvalidUID);
		} else {
			if (!frames->is_array()) Fail(*frames, "the member \"frames\" must be a list of frames, not " + KindOf(*frames));
			int32 n = 0;
			for (const Json& frame : *frames) {
				Places::Scope scope(fAt, "frame " + std::to_string(++n));
				// The first call passes kInvalidUID and so makes the story; later frames pass the
				// UID it returned and join that story.
				const UID made = MakeFrame(frame, uid);
				if (uid == kInvalidUID) uid = made;
			}
			if (uid == kInvalidUID) uid = NewStory(&fDB);
		}
		if (uid == kInvalidUID) Fail(story, "the story cannot be made");
		fStory = UIDRef(&fDB, uid);
		// The previous story's items were moved out, which leaves the vector in no particular
		// state.
		fItems.clear();
		if (const auto text = story.find("text"); text != story.end()) ReadContent(*text, true);
		fStories.push_back({fStory, std::move(fItems)});
	}

	// A text frame on its page (the first, in the margin box, for a frame that does not say); the first shows a new story, the others join the story's frames.
	UID MakeFrame(const Json& frame, UID story) {
		if (!frame.is_object()) Fail(frame, "a frame must be an object, not " + KindOf(frame));
		// Counted over the whole document, the default frame of a story without "frames" included.
		if (++fFrameCount > kMaxDocumentFrames)
			Fail(frame, "the document has more than " + std::to_string(kMaxDocumentFrames) + " frames, the most it holds");
		CheckMembers(frame, {"columns", "capacity", "page", "bounds"}, {});
		int32 columns = 1, capacity = ICreateFrameData::kDefaultCapacity, page = 1;
		if (const auto c = frame.find("columns"); c != frame.end()) columns = IntegerIn(*c, "columns", 1, kMaxFrameColumns);
		if (const auto c = frame.find("capacity"); c != frame.end()) capacity = IntegerIn(*c, "capacity", 1, kMaxCapacity);
		// Pages count from 1 in the file, and only pages that already exist can be named.
		if (const auto p = frame.find("page"); p != frame.end())
			page = IntegerIn(*p, "page", 1, static_cast<int64>(fPages.size()));
		K2Vector<PMPoint> points;  // none: the page's margin box
		if (const auto b = frame.find("bounds"); b != frame.end()) {
			const PMRect bounds = BoundsIn(*b);
			points = {bounds.LeftTop(), bounds.RightBottom()};
		}
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCreateTextFrameCmdBoss));
		InterfacePtr<INewPageItemCmdData> item(cmd, IID_INEWPAGEITEMCMDDATA);
		InterfacePtr<ICreateFrameData> data(cmd, IID_ICREATEFRAMEDATA);
		if (!item || !data) Fail(frame, "the frame cannot be made");
		// The page number becomes an index: page 1 is fPages[0]. With no points given, the command
		// chooses the bounds.
		item->Set(&fDB, kSplineItemBoss, fPages.empty() ? kInvalidUID : fPages[static_cast<std::size_t>(page - 1)], points);
		data->SetStory(story);
		data->SetColumnCount(columns);
		data->SetColumnCapacity(capacity);
		if (CmdUtils::ProcessCommand(cmd) != kSuccess) Fail(frame, "the frame cannot be made");
		// The command leaves the new spline item in its item list; the text frame is that item's
		// first child and knows the story it shows.
		InterfacePtr<IHierarchy> spline(cmd->GetItemList()->GetRef(0), IID_IHIERARCHY);
		InterfacePtr<IMultiColumnTextFrame> made(&fDB, spline ? spline->GetChildUID(0) : kInvalidUID,
												 IID_IMULTICOLUMNTEXTFRAME);
		if (!made) Fail(frame, "the frame cannot be made");
		return made->GetTextModelUID();
	}

	// The position before the story's last character, where new content is added: a story of
	// length 1 gives 0. InsertText never goes behind that character when it is given this
	// position.
	int32 End() const {
		InterfacePtr<ITextModel> model(fStory, IID_ITEXTMODEL);
		return model ? model->TotalLength() - 1 : 0;
	}

	// Both checks run before the insertion, so a refused text leaves the story unchanged.
	void InsertText(int32 at, const Json& run) {
		const std::string& utf8 = run.get_ref<const std::string&>();
		std::u32string text = WideString(utf8.c_str()).GetText();
		if (utf8.find('\0') != std::string::npos)
			Fail(run, "a text holds the character U+0000; any other character but U+0016, U+001D and U+FFFC may stand");
		for (char32_t c : text)
			if (IsStructureChar(c))
				Fail(run, "a text holds the character " + CharName(c) +
							  ", which only the host places in text; any other character but U+0000 may stand");
		if (text.empty()) return;
		InterfacePtr<ITextModelCmds> commands(fStory, IID_ITEXTMODELCMDS);
		if (!commands || Process(commands->InsertCmd(at, std::make_shared<WideString>(std::move(text)))) != kSuccess)
			Fail(run, "the text cannot be placed");
	}

	// Text of the story's own thread (tables allowed) or of a cell, as one run or a list of runs; *at follows the
	// text as it grows. Returns where the content ends.
	int32 ReadContent(const Json& content, bool tables, int32 at = -1) {
		// A negative position means the end of the story, as ReadStory asks for; cells and styled
		// text give their own.
		if (at < 0) at = End();
		if (content.is_array()) {
			int32 n = 0;
			for (const Json& run : content) {
				// Lists do not nest. This stands before the scope opens, with n + 1 for the
				// number, as n still counts the runs before it.
				if (run.is_array()) Fail(run, "run " + std::to_string(n + 1) + " is a list; runs are texts or objects");
				Places::Scope scope(fAt, "run " + std::to_string(++n));
				// Each run starts where the one before it ended, which keeps the runs in file
				// order even when text follows behind them, as in a cell.
				at = ReadRun(run, tables, at);
			}
			return at;
		}
		return ReadRun(content, tables, at);
	}

	// Places one run and returns the position after it. A null adds nothing, and an object is told
	// apart by the name of its single member.
	int32 ReadRun(const Json& run, bool tables, int32 at) {
		if (run.is_null()) return at;
		if (run.is_string()) {
			// The length is measured by how much the story grew, not by the string's bytes. With
			// at = 5 and an end of 8, "abc" moves the end to 11, so the run ends at 5 + 3 = 8.
			const int32 before = End();
			InsertText(at, run);
			const int32 end = at + (End() - before);
			Unstyle(run, at, end);
			return end;
		}
		if (!run.is_object()) Fail(run, "text must be a text, an object or a list of them, not " + KindOf(run));
		if (run.size() != 1)
			Fail(run, "an object in text has one member, named after its kind (\"table\", or an item such as "
					  "\"formula\")");
		const std::string kind = run.begin().key();
		// The host's own kinds come first, so a participant that listed "style" or "table" among
		// its items would not be asked for them.
		if (kind == kStyleKind) return ReadStyled(run.begin().value(), tables, at);
		if (kind == kTableKind) {
			if (!tables) Fail(run, "a table cannot stand in a table's cell, nor in styled text, only in a story's text");
			return ReadTable(run.begin().value(), at);
		}
		for (Participant& p : fParticipants)
			if (HasKey(p.keys.items, kind)) {
				// Nothing is inserted yet, so the position stays. In ["ab", {"formula": ...},
				// "cd"] read from 0, the item is noted at 2 and "cd" also starts at 2.
				fItems.push_back(PendingItem{at, kind, run.begin().value().dump(), fAt.Where(), fFile.PlaceOf(run), &p});
				return at;
			}
		Fail(run, "an object of kind " + Quoted(kind) + ", which no loaded plug-in reads; here an object is a \"table\"" +
					  [&] {
						  std::string kinds;
						  for (const Participant& p : fParticipants)
							  for (const std::string& k : p.keys.items) kinds += " or " + Quoted(k);
						  return kinds;
					  }());
	}

	// Text comes in with the styles of the text before it; text the file gives no style has none (a styled run
	// gives its own text its styles once it is read).
	void Unstyle(const Json& run, int32 start, int32 end) {
		TextModelImpl* text = TextModelImpl::Of(InterfacePtr<ITextModel>(fStory, IID_ITEXTMODEL));
		// An empty range, or a story with neither paragraph nor character styles so far, has
		// nothing to take away, and no command is run.
		if (!text || end <= start || (!text->RunsOf(kParaStyleAttrBoss) && !text->RunsOf(kCharStyleAttrBoss))) return;
		auto classes = std::make_shared<AttributeBossList>();
		for (ClassID cls : {kParaStyleAttrBoss, kCharStyleAttrBoss})
			classes->ApplyAttribute(InterfacePtr<IAttrReport>(AttributeUtils::CreateDefault(cls)));
		InterfacePtr<ITextModelCmds> commands(fStory, IID_ITEXTMODELCMDS);
		if (!commands || Process(commands->ClearOverridesCmd(start, end - start, classes, kCharAttrStrandBoss)) != kSuccess)
			Fail(run, "the text cannot be placed");
	}

	// Text that has a paragraph style (the paragraphs it touches take it) or a character style.
	int32 ReadStyled(const Json& styled, bool tables, int32 at) {
		if (!styled.is_object()) Fail(styled, "a style of text is an object, not " + KindOf(styled));
		CheckMembers(styled, {"paragraph", "character", "text"}, {});
		// Index 1 is the paragraph style and index 0 the character style; both stay invalid when
		// not named.
		UID styles[2] = {kInvalidUID, kInvalidUID};
		for (int32 kind : {0, 1}) {
			const auto named = styled.find(StyleBlock::kKinds[kind]);
			if (named == styled.end()) continue;
			if (!named->is_string()) Fail(*named, "a style of text is named by a text, not " + KindOf(*named));
			// Names are resolved before the text is read, so an unknown style is reported without
			// placing its text.
			styles[kind] = fStyles->Find(kind, named->get<std::string>());
			if (styles[kind] == kInvalidUID)
				Fail(*named, "no " + std::string(StyleBlock::kKinds[kind]) + " style is named " + Quoted(named->get<std::string>()));
		}
		const auto text = styled.find("text");
		// Tables stand outside styled text: their cells' texts have styles of their own.
		const int32 end = text == styled.end() ? at : ReadContent(*text, false, at);
		// Applied after the text is in, since InsertText's callers clear the styles of each new
		// run. The paragraph style goes on first, then the character style.
		for (int32 kind : {1, 0}) {
			if (styles[kind] == kInvalidUID) continue;
			InterfacePtr<IAttrReport> style(AttributeUtils::CreateDefault(kind == 1 ? kParaStyleAttrBoss : kCharStyleAttrBoss));
			InterfacePtr<ITextAttrUID> value(style, IID_ITEXTATTRUID);
			InterfacePtr<ITextModelCmds> commands(fStory, IID_ITEXTMODELCMDS);
			if (!value || !commands) Fail(styled, "the style cannot be given to the text");
			value->Set(styles[kind]);
			auto list = std::make_shared<AttributeBossList>();
			list->ApplyAttribute(style);
			// The range is exactly what ReadContent placed; without a "text" member end equals at
			// and the length is 0.
			if (Process(commands->ApplyCmd(at, end - at, list, kind == 1 ? kParaAttrStrandBoss : kCharAttrStrandBoss)) != kSuccess)
				Fail(styled, "the style cannot be given to the text");
		}
		return end;
	}

	int32 ReadTable(const Json& table, int32 at) {
		// Tables are numbered through the whole document, not within each story, so messages give
		// a table one number.
		Places::Scope scope(fAt, "table " + std::to_string(++fTableCount));
		if (!table.is_object()) Fail(table, "a table must be an object, not " + KindOf(table));
		CheckMembers(table, {"rows", "columns", "header", "footer", "merged", "cells"}, fTableKeys);
		const auto rowsMember = table.find("rows"), colsMember = table.find("columns");
		if (rowsMember == table.end() || colsMember == table.end())
			Fail(table, "a table gives its size in the members \"rows\" and \"columns\", whole numbers from 1 to 10000");
		const int32 rows = IntegerIn(*rowsMember, "rows", 1, 10000);
		const int32 cols = IntegerIn(*colsMember, "columns", 1, 10000);
		// Added up over all tables and checked before this one is made: a single table of 500 by
		// 400 cells reaches the limit of 200000 exactly.
		fCells += int64{rows} * cols;
		if (fCells > kMaxDocumentCells)
			Fail(table, "the document's tables hold more than " + std::to_string(kMaxDocumentCells) +
							" cells, the most a document holds");

		InterfacePtr<ICommand> insert(CmdUtils::CreateCommand(kTableCommandBoss));
		InterfacePtr<ITableCommandData> data(insert, IID_ITABLECOMMANDDATA);
		if (!data) Fail(table, "the table cannot be made");
		data->Set(ITableCommandData::kInsertTable, at, 0, rows, cols);
		// The story goes in as the command's item; after processing, the item list holds the new
		// table instead.
		insert->SetItemList(UIDList(fStory));
		if (CmdUtils::ProcessCommand(insert) != kSuccess) Fail(table, "the table cannot be made");
		const UIDRef tableRef = insert->GetItemList()->GetRef(0);
		InterfacePtr<ITableModel> model(tableRef, IID_ITABLEMODEL);
		if (!model) Fail(table, "the table cannot be made");

		int32 header = 0, footer = 0;
		if (const auto h = table.find("header"); h != table.end()) header = IntegerIn(*h, "header", 0, rows);
		if (const auto f = table.find("footer"); f != table.end()) footer = IntegerIn(*f, "footer", 0, rows);
		// Each count alone may be up to the number of rows, so their sum needs its own check: 2
		// header and 2 footer rows do not fit a table of 3.
		if (header + footer > rows)
			Fail(table, "header and footer rows together are more than the table's " + std::to_string(rows) + " rows");
		if (header + footer > 0 && !TableCommand(tableRef, ITableCommandData::kSetHeaderFooter, header, footer, {}))
			Fail(table, "the header and footer rows cannot be set");

		// Merged before the cells are filled, because the loop below asks the model which cells
		// are anchors and may hold text.
		if (const auto merged = table.find("merged"); merged != table.end()) {
			if (!merged->is_array())
				Fail(*merged, "the member \"merged\" must be a list of areas such as \"A1:B2\", not " + KindOf(*merged));
			for (const Json& area : *merged) {
				if (!area.is_string()) Fail(area, "merged cells are named as a text such as \"A1:B2\", not " + KindOf(area));
				const std::string name = area.get<std::string>();
				const std::optional<GridArea> cells = ParseAreaName(name);
				if (!cells) Fail(area, Quoted(name) + " names no cells; merged cells are named as \"A1:B2\"");
				// The area's ends are excluded, so "A1:B2" has bottomRow 2 and rightCol 2 and just
				// fits a 2 by 2 table.
				if (cells->bottomRow > rows || cells->rightCol > cols)
					Fail(area, "the merged cells " + name + " reach outside the table's " + std::to_string(rows) +
								   " rows and " + std::to_string(cols) + " columns");
				// Comes after the bounds check, which keeps the product no greater than the
				// table's own number of cells.
				if (cells->RowCount() * cells->ColCount() < 2)
					Fail(area, "the merged cells " + name + " are one cell; merged cells are two or more");
				if (!TableCommand(tableRef, ITableCommandData::kMergeCells, 0, 0, *cells))
					Fail(area, "the cells " + name + " cannot be merged: they overlap other merged cells");
			}
		}

		if (const auto cells = table.find("cells"); cells != table.end()) {
			if (!cells->is_array()) Fail(*cells, "the member \"cells\" must be a list of rows, not " + KindOf(*cells));
			// Only too many rows are refused; rows or cells the file leaves out at the end stay
			// empty.
			if (static_cast<int64>(cells->size()) > rows)
				Fail(*cells, "the table has " + std::to_string(rows) + " rows and its cells give " +
								 std::to_string(cells->size()));
			int32 r = 0;
			for (const Json& row : *cells) {
				Places::Scope rowScope(fAt, "row " + std::to_string(r + 1));
				if (!row.is_array()) Fail(row, "a row must be a list of cells, not " + KindOf(row));
				if (static_cast<int64>(row.size()) > cols)
					Fail(row, "the table has " + std::to_string(cols) + " columns and the row gives " +
								  std::to_string(row.size()) + " cells");
				int32 c = 0;
				for (const Json& cell : row) {
					// The column advances before the skip below, so an empty cell still takes up
					// its place in the row.
					const GridAddress address(r, c++);
					// Comes before the anchor check, which lets a row spell out cells covered by a
					// merge: with "A1:B2" merged, B1 may be null or "".
					if (cell.is_null() || (cell.is_string() && cell.get_ref<const std::string&>().empty())) continue;
					Places::Scope cellScope(fAt, "cell " + CellName(address));
					if (!model->IsAnchor(address))
						Fail(cell, "the cell lies in the merged cells from " + CellName(model->GetCellAnchor(address)) +
									   " and has no text of its own: it is null or \"\"");
					// The start of the cell's text is asked for anew each time, since text placed
					// in earlier cells may have moved it.
					InterfacePtr<IPMUnknown> content(model->QueryCellContentBoss(address));
					InterfacePtr<ITextStoryThread> thread(content, IID_ITEXTSTORYTHREAD);
					if (!thread) Fail(cell, "the cell has no text");
					ReadContent(cell, false, thread->GetTextStart());
				}
				++r;
			}
		}
		// Noted once the table is complete; the description is taken now, while fAt still stands
		// at this table.
		fTables.push_back(PendingTable{tableRef, fAt.Where(), &table});
		TextModelImpl* text = TextModelImpl::Of(InterfacePtr<ITextModel>(fStory, IID_ITEXTMODEL));
		// The next run must start behind the whole table with its cells' text, not behind the
		// anchor at which it was inserted.
		return text ? TableBlockEnd(*text, tableRef.GetUID(), at) : End();
	}

	// Runs a command on an existing table. What rows and cols mean depends on the operation:
	// header and footer counts for kSetHeaderFooter, zeros for kMergeCells, which uses the area.
	// The caller words the message for false.
	bool TableCommand(const UIDRef& table, ITableCommandData::Operation operation, int32 rows, int32 cols,
					  const GridArea& area) {
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTableCommandBoss));
		InterfacePtr<ITableCommandData> data(cmd, IID_ITABLECOMMANDDATA);
		if (!data) return false;
		data->Set(operation, 0, 0, rows, cols, area);
		cmd->SetItemList(UIDList(table));
		return CmdUtils::ProcessCommand(cmd) == kSuccess;
	}

	// A participant's refusal stands where the value it was given does: a table's members at the table, the
	// document's at the first of them the file holds.
	void ReadParticipants(const Json& root) {
		// Hands over in a fixed order: all tables, the document's members, the items of each
		// story, and then the end of reading. The stored places serve for the messages, as fAt has
		// left the tables and runs by now.
		std::string error;
		for (const PendingTable& t : fTables)
			for (Participant& p : fParticipants)
				if (!p.part->ReadTable(t.table, MembersFor(*t.object, p.keys.table), &error))
					Places::FailAt(FirstMemberPlace(*t.object, p.keys.table), t.where, error);
		const UIDRef document(&fDB, fDB.GetRootUID());
		// Called for each participant, whether or not the file holds any of its members.
		for (Participant& p : fParticipants)
			if (!p.part->ReadDocument(document, MembersFor(root, p.keys.document), &error))
				fAt.Fail(FirstMemberPlace(root, p.keys.document), error);
		// From the end of each story, so that the indexes still to come stay where they were.
		for (auto& [story, items] : fStories)
			for (auto it = items.rbegin(); it != items.rend(); ++it)
				if (!it->participant->part->ReadItem(story, it->index, it->kind, it->value, &error))
					Places::FailAt(it->place, it->where, error);
		// A last chance to refuse, once every table and item has been handed over; the fault is
		// reported at the participant's document members.
		for (Participant& p : fParticipants)
			if (!p.part->FinishReading(document, &error)) fAt.Fail(FirstMemberPlace(root, p.keys.document), error);
	}

	// Where the first of the members an object holds stands; the object's own place when it holds none of them.
	const TextPlace* FirstMemberPlace(const Json& object, const std::vector<std::string>& keys) const {
		// The order is that in which the JSON object lists its members, not the order of the keys.
		for (const auto& [key, value] : object.items())
			if (HasKey(keys, key)) return fFile.PlaceOf(value);
		return fFile.PlaceOf(object);
	}

	// Kept by reference, like the database and participants below: all three must live until Read
	// returns, and the pending lists point into the file and the participants.
	const JsonFile& fFile;
	DataBase& fDB;
	std::vector<Participant>& fParticipants;
	std::vector<const std::vector<std::string>*> fTableKeys, fDocumentKeys;
	// Empty until Read has made the document, since it works on that database.
	std::optional<StyleBlock> fStyles;
	Places fAt;
	// Page n of the file is element n - 1.
	std::vector<UID> fPages;
	UIDRef fStory;
	// The current story's items in the order they were met, which ReadParticipants then walks
	// backwards.
	std::vector<PendingItem> fItems;
	std::vector<std::pair<UIDRef, std::vector<PendingItem>>> fStories;
	std::vector<PendingTable> fTables;
	int32 fTableCount = 0;
	int32 fFrameCount = 0;
	int64 fCells = 0;
};

}  // namespace

// Needs a new, empty database. A fault leaves as an exception, and whatever was built up to then
// stays in the database.
void ReadDocument(const JsonFile& file, const std::string& name, DataBase& db, std::vector<Participant>& participants) {
	DocumentReader(file, db, participants).Read(name);
}

}  // namespace docfile
}  // namespace host
