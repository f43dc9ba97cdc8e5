/*
 * Turns plain calls into host commands: an editing method creates a command, or gets one from the
 * story's ITextModelCmds, fills its data interfaces, sets its item list and hands it to Process,
 * which runs it and keeps the error code. Methods that make something read the new object back
 * from the command's item list, so they do so only after Process has succeeded. Text methods work
 * on a story, table methods on a table; CellRange and StoryOfTable lead from a table cell to the
 * story text behind it, which is how cells are filled and read. The functions at the end make
 * attributes as counted objects, and AttributesOf uses up those counts while building the lists
 * that styles and ranges take.
 */
#include "DocumentBuilder.h"

#include "CmdUtils.h"
#include "CreateObject.h"
#include "IAttrReport.h"
#include "IBoundsData.h"
#include "ICellContent.h"
#include "IDocument.h"
#include "IFrameUtils.h"
#include "IHierarchy.h"
#include "IIntData.h"
#include "IMultiColumnTextFrame.h"
#include "INewPageItemCmdData.h"
#include "INumoName.h"
#include "IStringData.h"
#include "IStyleInfo.h"
#include "ITableCommandData.h"
#include "ITableModel.h"
#include "ITextAttrBoolean.h"
#include "ITextAttrInt16.h"
#include "ITextAttrInt32.h"
#include "ITextAttrString.h"
#include "ITextAttrUID.h"
#include "ITextAttributes.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "ITextStoryThread.h"
#include "IUIDData.h"
#include "IWideStringData.h"
#include "InterfacePtr.h"
#include "NumoModelIDs.h"
#include "TableIDs.h"
#include "TextIDs.h"
#include "UtilsBoss.h"
#include "core/HostEntry.h"
#include "layout/Layout.h"

namespace testkit {

// The database is taken from the document's reference once, as a plain pointer that holds no
// count.
DocumentBuilder::DocumentBuilder(const UIDRef& document) : fDocument(document), fDB(document.GetDataBase()) {}

// The one place where commands run and where their result reaches fLastError. A nil command counts
// as kFailure, so callers may pass what a factory gave them unchecked, or pass nullptr on purpose
// to record a failure.
bool DocumentBuilder::Process(ICommand* command) {
	if (!command) {
		fLastError = kFailure;
		return false;
	}
	// The scope object lives until the return, so the whole command runs inside it.
	host::EntryScope entry;
	fLastError = CmdUtils::ProcessCommand(command);
	return fLastError == kSuccess;
}

namespace {

// The pages of the document in order.
std::vector<UID> PagesOf(const UIDRef& document) { return host::DocumentPages(document.GetDataBase()); }

}  // namespace

// Counted afresh from the database on each call, so it stays right after page commands and undo.
int32 DocumentBuilder::PageCount() const { return static_cast<int32>(PagesOf(fDocument).size()); }

bool DocumentBuilder::EnsurePages(int32 count) {
	const int32 missing = count - PageCount();
	// Pages are added but not removed: with 1 page and a count of 3, missing is 2 and one command
	// adds both; with 3 pages and a count of 1, missing is -2 and the call succeeds without a
	// command.
	if (missing <= 0) return true;
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewPageCmdBoss));
	InterfacePtr<IIntData> pages(cmd, IID_IINTDATA);
	if (!pages) return false;
	cmd->SetItemList(UIDList(fDocument));
	pages->Set(missing);
	return Process(cmd);
}

// Creates the frame first and puts the text in with a second command, so a frame with text is two
// processed commands and one without text is a single one.
UIDRef DocumentBuilder::NewTextFrame(const std::string& text, int32 columns, int32 capacity, const PMRect& bounds,
									 int32 page) {
	const std::vector<UID> pages = PagesOf(fDocument);
	// The page is checked before it indexes the vector. With 2 pages, 0 and 1 pass; -1 and 2 set
	// kInvalidParameterError and no command is made.
	if (page < 0 || page >= static_cast<int32>(pages.size())) {
		fLastError = kInvalidParameterError;
		return UIDRef();
	}
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kCreateTextFrameCmdBoss));
	InterfacePtr<INewPageItemCmdData> item(cmd, IID_INEWPAGEITEMCMDDATA);
	InterfacePtr<ICreateFrameData> frame(cmd, IID_ICREATEFRAMEDATA);
	if (!item || !frame) return UIDRef();
	K2Vector<PMPoint> points;
	// One positive side is enough for the bounds to count as given; otherwise the point list stays
	// empty and the command gets no rectangle.
	if (bounds.Width() > 0 || bounds.Height() > 0) points = {bounds.LeftTop(), bounds.RightBottom()};
	item->Set(fDB, kSplineItemBoss, pages[static_cast<std::size_t>(page)], points);
	frame->SetColumnCount(columns);
	frame->SetColumnCapacity(capacity);
	if (!Process(cmd)) return UIDRef();
	// The command's item list holds the new spline once it has been processed.
	const UIDRef spline = cmd->GetItemList()->GetRef(0);
	// When the text is refused the answer is UIDRef(), though the frame was already made by the
	// command before.
	if (!text.empty() && !AppendText(StoryOf(spline), text)) return UIDRef();
	return spline;
}

// Goes from the spline to its multi-column frame and from there to the text model the frame shows;
// a step that finds nothing gives UIDRef().
UIDRef DocumentBuilder::StoryOf(const UIDRef& spline) const {
	InterfacePtr<IMultiColumnTextFrame> frame(TextFrameOf(spline), IID_IMULTICOLUMNTEXTFRAME);
	return frame ? UIDRef(spline.GetDataBase(), frame->GetTextModelUID()) : UIDRef();
}

UIDRef DocumentBuilder::TextFrameOf(const UIDRef& spline) const {
	InterfacePtr<IPMUnknown> item(spline, IID_IUNKNOWN);
	return item ? UIDRef(spline.GetDataBase(), Utils<IFrameUtils>()->GetTextFrameUID(item)) : UIDRef();
}

bool DocumentBuilder::SetFrameBounds(const UIDRef& spline, const PMRect& bounds) {
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kSetBoundsCmdBoss));
	InterfacePtr<IBoundsData> data(cmd, IID_IBOUNDSDATA);
	if (!data) return false;
	data->Set(bounds);
	cmd->SetItemList(UIDList(spline));
	return Process(cmd);
}

bool DocumentBuilder::ThreadFrames(const UIDRef& from, const UIDRef& to) {
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kThreadTextFramesCmdBoss));
	if (!cmd) return false;
	// The order of the list carries the direction: the frame that comes first in the thread, then
	// the one that follows it.
	cmd->SetItemList(UIDList(fDB, {from.GetUID(), to.GetUID()}));
	return Process(cmd);
}

bool DocumentBuilder::InsertText(const UIDRef& story, int32 position, const std::string& text) {
	InterfacePtr<ITextModelCmds> cmds(story, IID_ITEXTMODELCMDS);
	if (!cmds) return false;
	// The text passes through c_str(), so it ends at its first zero character, if it holds one.
	InterfacePtr<ICommand> cmd(cmds->InsertCmd(position, std::make_shared<WideString>(text.c_str())));
	return Process(cmd);
}

bool DocumentBuilder::AppendText(const UIDRef& story, const std::string& text) {
	InterfacePtr<ITextModel> model(story, IID_ITEXTMODEL);
	// The last character of a story is its final paragraph end, so text goes in before it: in a
	// story of length 3 it is inserted at index 2.
	return model && InsertText(story, model->TotalLength() - 1, text);
}

bool DocumentBuilder::ReplaceText(const UIDRef& story, int32 start, int32 end, const std::string& text) {
	InterfacePtr<ITextModelCmds> cmds(story, IID_ITEXTMODELCMDS);
	if (!cmds) return false;
	// The command wants a length where this method takes an end: start 4 and end 7 replace 3
	// characters, and an equal start and end remove none.
	InterfacePtr<ICommand> cmd(cmds->ReplaceCmd(start, end - start, std::make_shared<WideString>(text.c_str())));
	return Process(cmd);
}

UIDRef DocumentBuilder::PlaceTable(const UIDRef& story, int32 rows, int32 cols,
								   const std::vector<std::vector<std::string>>& texts, int32 position) {
	InterfacePtr<ITextModel> model(story, IID_ITEXTMODEL);
	if (!model) return UIDRef();
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTableCommandBoss));
	InterfacePtr<ITableCommandData> data(cmd, IID_ITABLECOMMANDDATA);
	if (!data) return UIDRef();
	// A negative position becomes the index before the story's final paragraph end, the same place
	// AppendText uses.
	data->Set(ITableCommandData::kInsertTable, position < 0 ? model->TotalLength() - 1 : position, 0, rows, cols);
	cmd->SetItemList(UIDList(story));
	if (!Process(cmd)) return UIDRef();
	const UIDRef table = cmd->GetItemList()->GetRef(0);
	// Both the table's size and the size of texts bound the loops, so short rows are allowed and
	// surplus texts are ignored: a 2 x 3 table given one row of two texts fills only (0, 0) and
	// (0, 1). Empty texts cost no command. The first cell that fails ends the filling with
	// UIDRef(), while the table and the cells filled so far stay.
	for (int32 r = 0; r < rows && r < static_cast<int32>(texts.size()); ++r)
		for (int32 c = 0; c < cols && c < static_cast<int32>(texts[static_cast<std::size_t>(r)].size()); ++c)
			if (!texts[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].empty() &&
				!SetCellText(table, GridAddress(r, c), texts[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]))
				return UIDRef();
	return table;
}

// Looks the cell's range up on each call, because filling one cell can shift the text of others in
// the same story. The range leaves out the cell's closing character, so replacing it keeps that
// character in place.
bool DocumentBuilder::SetCellText(const UIDRef& table, const GridAddress& cell, const std::string& text) {
	const RangeData range = CellRange(table, cell);
	const UIDRef story = StoryOfTable(table);
	// A negative start means that CellRange found no such cell.
	if (!story.GetDataBase() || range.Start() < 0) return false;
	return ReplaceText(story, range.Start(), range.End(), text);
}

bool DocumentBuilder::MergeCells(const UIDRef& table, const GridArea& area) {
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTableCommandBoss));
	InterfacePtr<ITableCommandData> data(cmd, IID_ITABLECOMMANDDATA);
	if (!data) return false;
	// The cells to merge travel in the area alone; the numbers before it are left at 0.
	data->Set(ITableCommandData::kMergeCells, 0, 0, 0, 0, area);
	cmd->SetItemList(UIDList(table));
	return Process(cmd);
}

bool DocumentBuilder::NameTable(const UIDRef& table, const std::string& name) {
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoSetContextNameCmdBoss));
	InterfacePtr<IStringData> data(cmd, IID_ISTRINGDATA);
	// Processing nullptr records kFailure and answers false, so LastError() also shows that the
	// command could not be set up.
	if (!data) return Process(nullptr);
	// The name is marked as not to be translated, so it is kept as given and not looked up as a
	// string key.
	data->Set(PMString(name.c_str(), PMString::kNoTranslateDuringCall));
	cmd->SetItemList(UIDList(table));
	return Process(cmd);
}

UID DocumentBuilder::AddName(const UIDRef& context, const std::string& name, const std::string& formula,
							 const std::string& comment) {
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoAddNameCmdBoss));
	InterfacePtr<INumoName> data(cmd, IID_INUMONAME);
	InterfacePtr<IWideStringData> text(cmd, IID_IWIDESTRINGDATA);
	// The comma operator runs Process for its effect on fLastError, then returns kInvalidUID.
	if (!data || !text) return Process(nullptr), kInvalidUID;
	data->SetName(PMString(name.c_str(), PMString::kNoTranslateDuringCall));
	data->SetComment(PMString(comment.c_str(), PMString::kNoTranslateDuringCall));
	text->Set(WideString(formula.c_str()));
	// The context goes in as the item list; after success the same list is read for the new name's
	// UID.
	cmd->SetItemList(UIDList(context));
	return Process(cmd) ? cmd->GetItemList()->First() : kInvalidUID;
}

bool DocumentBuilder::NewFormula(const UIDRef& story, int32 index, const std::string& text) {
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoNewFormulaCmdBoss));
	InterfacePtr<IIntData> at(cmd, IID_IINTDATA);
	InterfacePtr<IWideStringData> data(cmd, IID_IWIDESTRINGDATA);
	if (!at || !data) return Process(nullptr);
	at->Set(index);
	data->Set(WideString(text.c_str()));
	cmd->SetItemList(UIDList(story));
	return Process(cmd);
}

bool DocumentBuilder::InsertRows(const UIDRef& table, int32 at, int32 count) {
	return ChangeRows(table, ITableCommandData::kInsertRows, at, count);
}

bool DocumentBuilder::DeleteRows(const UIDRef& table, int32 at, int32 count) {
	return ChangeRows(table, ITableCommandData::kDeleteRows, at, count);
}

// Inserting and deleting differ only in the operation code; the row index and count go to the
// command unchecked, so the host decides whether they fit the table.
bool DocumentBuilder::ChangeRows(const UIDRef& table, ITableCommandData::Operation change, int32 at, int32 count) {
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTableCommandBoss));
	InterfacePtr<ITableCommandData> data(cmd, IID_ITABLECOMMANDDATA);
	if (!data) return false;
	data->Set(change, at, count);
	cmd->SetItemList(UIDList(table));
	return Process(cmd);
}

bool DocumentBuilder::SetHeaderFooter(const UIDRef& table, int32 header, int32 footer) {
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTableCommandBoss));
	InterfacePtr<ITableCommandData> data(cmd, IID_ITABLECOMMANDDATA);
	if (!data) return false;
	// Header and footer counts use the two arguments that carry rows and columns when a table is
	// inserted.
	data->Set(ITableCommandData::kSetHeaderFooter, 0, 0, header, footer);
	cmd->SetItemList(UIDList(table));
	return Process(cmd);
}

bool DocumentBuilder::ApplyAttributes(const UIDRef& story, const RangeData& range,
									  const std::shared_ptr<AttributeBossList>& attributes) {
	InterfacePtr<ITextModelCmds> cmds(story, IID_ITEXTMODELCMDS);
	if (!cmds) return false;
	// The range is passed as start and length, and the attributes go to the character strand, so
	// they follow characters and not whole paragraphs.
	InterfacePtr<ICommand> cmd(cmds->ApplyCmd(range.Start(), range.Length(), attributes, kCharAttrStrandBoss));
	return Process(cmd);
}

UIDRef DocumentBuilder::NewCharStyle(const std::string& name, const AttributeBossList& attributes) {
	return NewStyle(0, name, attributes);
}

UIDRef DocumentBuilder::NewParagraphStyle(const std::string& name, const AttributeBossList& attributes) {
	return NewStyle(1, name, attributes);
}

UIDRef DocumentBuilder::NewCellStyle(const std::string& name, const AttributeBossList& attributes) {
	return NewStyle(2, name, attributes);
}

// The kind picks what is made: 0 a character style, 1 a paragraph style, 2 a cell style. The three
// public methods differ only in this number.
UIDRef DocumentBuilder::NewStyle(int32 kindOfStyle, const std::string& name, const AttributeBossList& attributes) {
	InterfacePtr<IDocument> document(fDocument, IID_IDOCUMENT);
	if (!document) return UIDRef();
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNewStyleCmdBoss));
	InterfacePtr<IIntData> kind(cmd, IID_IINTDATA);
	InterfacePtr<IStringData> styleName(cmd, IID_ISTRINGDATA);
	InterfacePtr<ITextAttributes> styleAttributes(cmd, IID_ITEXTATTRIBUTES);
	if (!kind || !styleName || !styleAttributes) return UIDRef();
	kind->Set(kindOfStyle);
	styleName->Set(PMString(name.c_str(), PMString::kNoTranslateDuringCall));
	styleAttributes->ApplyAttributes(&attributes);
	// Styles belong to the document's workspace, so that is the command's target; after success
	// the item list gives the new style.
	cmd->SetItemList(UIDList(document->GetDocWorkSpace()));
	if (!Process(cmd)) return UIDRef();
	return cmd->GetItemList()->GetRef(0);
}

bool DocumentBuilder::ApplyStyle(const UIDRef& story, const RangeData& range, const UIDRef& style) {
	InterfacePtr<ITextModelCmds> cmds(story, IID_ITEXTMODELCMDS);
	// The style's own class decides both the attribute and the strand, and the two must agree. A
	// style that is not a kParaStyleBoss is applied as a character style.
	const bool paragraph = fDB && fDB->GetClass(style.GetUID()) == kParaStyleBoss;
	const ClassID applied = paragraph ? kParaStyleAttrBoss : kCharStyleAttrBoss;
	if (!cmds) return false;
	// NewUIDAttribute returns a counted object and AttributesOf releases it, so nothing is left to
	// release here.
	InterfacePtr<ICommand> cmd(cmds->ApplyCmd(range.Start(), range.Length(),
											  AttributesOf({NewUIDAttribute(applied, style.GetUID())}),
											  paragraph ? kParaAttrStrandBoss : kCharAttrStrandBoss));
	return Process(cmd);
}

bool DocumentBuilder::EditStyle(const UIDRef& style, const AttributeBossList& attributes) {
	InterfacePtr<IStyleInfo> info(style, IID_ISTYLEINFO);
	InterfacePtr<IDocument> document(fDocument, IID_IDOCUMENT);
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kEditTextStyleCmdBoss));
	InterfacePtr<IUIDData> target(cmd, IID_IUIDDATA);
	InterfacePtr<IStyleInfo> wanted(cmd, IID_ISTYLEINFO);
	InterfacePtr<ITextAttributes> given(cmd, IID_ITEXTATTRIBUTES);
	if (!info || !document || !target || !wanted || !given) return false;
	target->Set(style);
	// The style's present parent and name are copied into the command, so that the edit asks for
	// new attributes only and neither renames the style nor changes what it is based on.
	wanted->SetBasedOn(info->GetBasedOn());
	wanted->SetName(info->GetName(), info->GetName().IsTranslatable());
	given->ApplyAttributes(&attributes);
	cmd->SetItemList(UIDList(document->GetDocWorkSpace()));
	return Process(cmd);
}

// Reads the whole length, so the result includes the final paragraph end and, for a story with
// tables, whatever characters the model keeps for them.
std::string DocumentBuilder::Text(const UIDRef& story) const {
	InterfacePtr<ITextModel> model(story, IID_ITEXTMODEL);
	return model ? model->GetText(0, model->TotalLength()).GetUTF8String() : std::string();
}

std::string DocumentBuilder::CellText(const UIDRef& table, const GridAddress& cell) const {
	const RangeData range = CellRange(table, cell);
	InterfacePtr<ITextModel> model(StoryOfTable(table), IID_ITEXTMODEL);
	return model ? model->GetText(range.Start(), range.Length()).GetUTF8String() : std::string();
}

RangeData DocumentBuilder::CellRange(const UIDRef& table, const GridAddress& cell) const {
	InterfacePtr<ITableModel> model(table, IID_ITABLEMODEL);
	// The address is checked before the model is asked for its anchor; an address outside the
	// table gives the default range, which SetCellText recognises by its start.
	if (!model || !model->IsValid(cell)) return RangeData();
	// Going through the anchor lets each address inside a merged cell lead to the one content that
	// the cell has.
	InterfacePtr<IPMUnknown> content(model->QueryCellContentBoss(model->GetCellAnchor(cell)));
	InterfacePtr<ITextStoryThread> thread(content, IID_ITEXTSTORYTHREAD);
	// A thread from 10 to 15 gives the range 10 to 14, four characters without the closing one; an
	// empty cell from 10 to 11 gives 10 to 10, length 0.
	return thread ? RangeData(thread->GetTextStart(), thread->GetTextEnd() - 1) : RangeData();
}

UIDRef DocumentBuilder::StoryOfTable(const UIDRef& table) const {
	InterfacePtr<ITableModel> model(table, IID_ITABLEMODEL);
	return model ? model->GetStoryRef() : UIDRef();
}

namespace {
template <class I, class T>
IAttrReport* NewAttribute(const ClassID& cls, const PMIID& iid, const T& value) {
	InterfacePtr<IAttrReport> attr(static_cast<IAttrReport*>(CreateObject(cls, IID_IATTRREPORT)));
	InterfacePtr<I> v(attr, iid);
	// A class without the value interface ends here, and attr releases the new object on the way
	// out.
	if (!v) return nullptr;
	v->Set(value);
	// Gives up the pointer without releasing it, so the caller now owns the count.
	return attr.forget();
}
}  // namespace

std::shared_ptr<AttributeBossList> AttributesOf(std::initializer_list<const IPMUnknown*> attributes) {
	auto list = std::make_shared<AttributeBossList>();
	for (const IPMUnknown* a : attributes) {
		list->ApplyAttribute(a);
		// Released only after the list has taken the attribute, as this may be the last reference.
		// This makes it possible to write new attributes directly in the braces of a call, but an
		// attribute passed in must not be used afterwards unless the caller holds another count.
		if (a) a->Release();
	}
	return list;
}

// This and the functions below fix the matching pair of value interface and IID for NewAttribute;
// the caller picks a class that has that interface.
IAttrReport* NewInt16Attribute(const ClassID& cls, int16 value) {
	return NewAttribute<ITextAttrInt16>(cls, IID_ITEXTATTRINT16, value);
}
IAttrReport* NewInt32Attribute(const ClassID& cls, int32 value) {
	return NewAttribute<ITextAttrInt32>(cls, IID_ITEXTATTRINT32, value);
}
IAttrReport* NewBooleanAttribute(const ClassID& cls, bool16 value) {
	return NewAttribute<ITextAttrBoolean>(cls, IID_ITEXTATTRBOOLEAN, value);
}
IAttrReport* NewStringAttribute(const ClassID& cls, const std::string& value) {
	return NewAttribute<ITextAttrString>(cls, IID_ITEXTATTRSTRING, PMString(value.c_str(), PMString::kNoTranslateDuringCall));
}
IAttrReport* NewUIDAttribute(const ClassID& cls, UID value) { return NewAttribute<ITextAttrUID>(cls, IID_ITEXTATTRUID, value); }

}  // namespace testkit
