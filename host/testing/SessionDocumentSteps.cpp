// Steps on documents: new, open, save, close and front; frames, text, tables, cells and names.
#include "CmdUtils.h"
#include "DocumentBuilder.h"
#include "IDocumentCommands.h"
#include "IIntData.h"
#include "IItemStrand.h"
#include "INumoFormulaTextThread.h"
#include "INumoName.h"
#include "IStoryList.h"
#include "IStringData.h"
#include "IStyleGroupManager.h"
#include "ITableModel.h"
#include "ITableModelList.h"
#include "ITextModel.h"
#include "IWideStringData.h"
#include "NumoModelIDs.h"
#include "SessionInternal.h"
#include "TextIDs.h"
#include "UtilsBoss.h"
#include "docfile/CellNames.h"
#include "docfile/DocumentFile.h"

namespace testkit::session {

namespace {

// Each step function reads its arguments from an Args, throwing a SyntaxError when they are wrong,
// and returns a lambda that holds the parsed values and works on a Context when the line runs.
// Documents, frames and tables are therefore looked up at run time, after earlier lines have made
// them. Steps that change a document's content do so inside AllOrNothing, so a StepError thrown by
// Process, Require or SetCell takes back what the line had done so far. AddDocumentSteps ties each
// keyword to its function.
std::string DocumentName(const UIDRef& document) {
	InterfacePtr<IDocument> doc(document, IID_IDOCUMENT);
	return doc ? doc->GetName().GetUTF8String() : std::string();
}

// Takes over the reference that callers give up with forget(), so the command is released on every
// way out, the throws included. A null pointer is allowed and reported as a command that cannot be
// made.
void Process(ICommand* made, const std::string& what) {
	InterfacePtr<ICommand> command(made);
	if (!command) throw StepError{what + ": the command cannot be made"};
	const ErrorCode result = CmdUtils::ProcessCommand(command);
	if (result != kSuccess) throw StepError{what + ": " + ErrorText(result)};
}

// The builder must be the one whose call gave `done`, because the reason comes from its LastError.
// That is read in here, after the arguments are evaluated, so the call itself may stand as the
// first argument.
void Require(bool done, const DocumentBuilder& builder, const std::string& what) {
	if (!done) throw StepError{what + ": " + ErrorText(builder.LastError())};
}

// A text for the document; the characters that only the host places (the anchors of tables and objects, the ends of
// cells) and U+0000 cannot stand in it.
std::string DocumentText(Args& args, const char* what) {
	const std::string text = args.Text(what);
	// U+0000 needs a test of its own: the loop below searches with C strings, which end at a zero
	// byte.
	if (text.find('\0') != std::string::npos) throw SyntaxError{std::string(what) + " holds the character U+0000"};
	// The characters are searched for as UTF-8 bytes. The first two are single bytes below 0x80,
	// which UTF-8 never uses inside a longer character, so they cannot match in the middle of
	// another one.
	for (const auto& [bytes, name] : {std::pair<const char*, const char*>{"\x16", "U+0016"}, {"\x1D", "U+001D"},
									  {"\xEF\xBF\xBC", "U+FFFC"}})
		if (text.find(bytes) != std::string::npos)
			throw SyntaxError{std::string(what) + " holds the character " + name + ", which only the host places in text"};
	return text;
}

// The cells of the document's tables together.
int64 CellsOf(const UIDRef& document) {
	// Counts whole grids, so merged cells count as the cells they cover. A list that cannot be had
	// counts as no cells.
	int64 cells = 0;
	InterfacePtr<IStoryList> stories(document, IID_ISTORYLIST);
	for (int32 s = 0; stories && s < stories->GetStoryCount(); ++s) {
		InterfacePtr<ITableModelList> tables(document.GetDataBase(), stories->GetNthStoryUID(s), IID_ITABLEMODELLIST);
		for (int32 t = 0; tables && t < tables->GetModelCount(); ++t) {
			InterfacePtr<ITableModel> table(tables->QueryNthModel(t));
			// The product is made in 64 bits: 50000 rows of 50000 columns are 2,500,000,000 cells,
			// more than an int32 holds.
			if (table) cells += int64{table->GetTotalRows().count} * table->GetTotalCols().count;
		}
	}
	return cells;
}

void NameTable(const UIDRef& table, const std::string& name) {
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoSetContextNameCmdBoss));
	InterfacePtr<IStringData> data(cmd, IID_ISTRINGDATA);
	// Without a command there is no data interface either, so this one test covers both and the
	// command can be used below.
	if (!data) throw StepError{"the table cannot be named: the model plug-in is not loaded"};
	data->Set(PMString(name.c_str(), PMString::kNoTranslateDuringCall));
	cmd->SetItemList(UIDList(table));
	Process(cmd.forget(), "the table cannot be named " + Quote(name));
}

// A cell's text as a user enters it: a text that starts with "=" is a formula, made by the model; the formulas the
// cell held go first.
void SetCell(const UIDRef& table, const GridAddress& cell, const std::string& text) {
	// Must run inside AllOrNothing, as Row and Cell do. Deleting the old formula, replacing the
	// text and making the new formula are separate changes, so a refused formula would otherwise
	// leave the cell emptied.
	InterfacePtr<ITableModel> model(table, IID_ITABLEMODEL);
	const std::string name = host::docfile::CellName(cell);
	// Only the anchor of merged cells takes a text. With A1:B2 merged, a text for B2 is refused
	// and the message points to A1.
	if (!model || !model->IsAnchor(cell))
		throw StepError{"the cell " + name + " lies in the merged cells from " +
						host::docfile::CellName(model ? model->GetCellAnchor(cell) : GridAddress()) +
						", which hold its text"};
	DocumentBuilder builder(table);
	const UIDRef story = builder.StoryOfTable(table);
	// These positions hold only until the story's text changes, so the range is asked for again
	// after each change below.
	RangeData range = builder.CellRange(table, cell);
	InterfacePtr<ITextModel> textModel(story, IID_ITEXTMODEL);
	InterfacePtr<IItemStrand> strand(
		static_cast<IItemStrand*>(textModel ? textModel->QueryStrand(kOwnedItemStrandBoss, IID_IITEMSTRAND) : nullptr));
	const UIDList formulas = strand ? strand->GetOwnedItems(range.Start(), range.End(), kNumoFormulaBoss) : UIDList();
	// Only the very first character counts: "=A1" is a formula, while " =A1" with a blank in front
	// is plain text.
	const bool formula = !text.empty() && text[0] == '=';
	// A cell that is one formula and nothing else gets the new text as that formula's, as the Formulas panel does.
	if (formula && formulas.Length() == 1) {
		InterfacePtr<INumoFormulaTextThread> thread(formulas.GetRef(0), IID_INUMOFORMULATEXTTHREAD);
		// The formula must span the whole cell. If the cell runs from 40 to 46 and the formula
		// from 43 to 46, other text stands before it, and the cell is cleared and filled anew
		// below.
		if (thread && thread->GetStart() == range.Start() && thread->GetEnd() == range.End()) {
			InterfacePtr<ICommand> modify(CmdUtils::CreateCommand(kNumoModifyFormulaCmdBoss));
			InterfacePtr<IWideStringData> formulaText(modify, IID_IWIDESTRINGDATA);
			if (!formulaText) throw StepError{"no formula can be changed: the model plug-in is not loaded"};
			// The formula's text goes to the model without the leading "=".
			formulaText->Set(WideString(text.substr(1).c_str()));
			modify->SetItemList(formulas);
			Process(modify.forget(), "the formula " + Quote(text) + " of " + name + " is refused");
			return;
		}
	}
	if (!formulas.IsEmpty()) {
		InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kNumoDeleteFormulaCmdBoss));
		// A command that could not be made is only skipped here; Process gets the null pointer and
		// reports it.
		if (remove) remove->SetItemList(formulas);
		Process(remove.forget(), "the formula of " + name + " cannot be deleted");
		// Deleting a formula can change the length of the text, and the old end could then reach
		// beyond the cell.
		range = builder.CellRange(table, cell);
	}
	// For a formula the cell is only emptied here, so that the formula made below becomes its
	// whole content.
	Require(builder.ReplaceText(story, range.Start(), range.End(), formula ? std::string() : text), builder,
			"the text of " + name + " cannot be set");
	if (!formula) return;
	InterfacePtr<ICommand> make(CmdUtils::CreateCommand(kNumoNewFormulaCmdBoss));
	InterfacePtr<IIntData> index(make, IID_IINTDATA);
	InterfacePtr<IWideStringData> formulaText(make, IID_IWIDESTRINGDATA);
	if (!index || !formulaText) throw StepError{"no formula can be made: the model plug-in is not loaded"};
	// The replacement has moved the end of the cell, so the place for the formula comes from a
	// fresh range.
	index->Set(builder.CellRange(table, cell).End());
	formulaText->Set(WideString(text.substr(1).c_str()));
	make->SetItemList(UIDList(story));
	Process(make.forget(), "the formula " + Quote(text) + " of " + name + " is refused");
}

Action New(Args& args) {
	// The name may be left out; the host then gets an empty one, and the line printed below shows
	// what the document is really called.
	const std::string name = args.AtEnd() ? std::string() : args.Text("the document's name");
	args.End();
	return [name](Context& c) {
		const UIDRef made = c.host.NewDocument(name);
		c.out << "  document " << Quote(DocumentName(made)) << " is in front\n";
	};
}

Action Open(Args& args) {
	const std::string file = args.Text("the file");
	args.End();
	return [file](Context& c) {
		UIDRef opened;
		Utils<IDocumentCommands> commands;
		// The path is resolved when the line runs. A failure is explained by the message of the
		// same commands object that tried to open the file.
		if (commands->Open(&opened, IDFile(c.Path(file))) != kSuccess)
			throw StepError{commands->GetLastErrorMessage().GetUTF8String()};
		c.out << "  document " << Quote(DocumentName(opened)) << " is in front\n";
	};
}

Action Save(Args& args) {
	const std::string file = args.AtEnd() ? std::string() : args.Text("the file");
	args.End();
	return [file](Context& c) {
		const UIDRef document = c.Front();
		InterfacePtr<IDocument> doc(document, IID_IDOCUMENT);
		// Without a file the document goes back to the one it has. A document that has none is
		// refused before anything is written.
		const IDFile target = file.empty() ? doc->GetDocFile() : IDFile(c.Path(file));
		if (target.IsEmpty()) throw StepError{"the document was never saved: name the file to save it to"};
		Utils<IDocumentCommands> commands;
		if (commands->Save(document, target) != kSuccess) throw StepError{commands->GetLastErrorMessage().GetUTF8String()};
		// A file given in the session is printed as it was written there, so the output does not
		// depend on where the session's folder lies. Without one the full path is printed.
		c.out << "  saved " << Quote(DocumentName(document)) << " to " << (file.empty() ? target.GetPath() : file) << "\n";
	};
}

Action Close(Args& args) {
	args.End();
	return [](Context& c) {
		const UIDRef document = c.Front();
		// The name is read now because the document cannot be asked for it once it is closed.
		const std::string name = DocumentName(document);
		if (Utils<IDocumentCommands>()->Close(document) != kSuccess) throw StepError{"the document cannot be closed"};
		// Comes after the check, so a document that refuses to close keeps the names of its
		// frames.
		c.ForgetFrames(document);
		// Null when the closed document was the last one open.
		IDocument* front = c.host.FrontDocument();
		c.out << "  closed " << Quote(name) << "; "
			  << (front ? "document " + Quote(front->GetName().GetUTF8String()) + " is in front" : "no document is open")
			  << "\n";
	};
}

Action Front(Args& args) {
	const std::string name = args.Text("the document's name");
	args.End();
	return [name](Context& c) { c.host.BringToFront(c.Document(name)); };
}

Action Frame(Args& args) {
	const std::string label = args.Word("the frame's name");
	// Both signs have a meaning where a frame is named: "#2" is the second frame of the document,
	// and a point separates a table from its cell in places that take either, as in the style
	// step.
	if (label.empty() || label[0] == '#' || label.find('.') != std::string::npos)
		throw SyntaxError{"a frame's name starts with no # and holds no point"};
	int32 columns = 1, capacity = ICreateFrameData::kDefaultCapacity;
	std::string text;
	PMRect bounds;
	// The parts may come in any order, and a part given twice keeps its last value. The loop runs
	// to the last token, so End is not needed.
	while (!args.AtEnd()) {
		if (args.Take("at")) {
			// The numbers go into variables first because C++ leaves the order in which call
			// arguments are evaluated open, and the tokens must be taken left to right. "at 36 50
			// 200 300" gives the edges left 36, top 50, right 236 and bottom 350.
			const int32 left = args.Number("the left edge", -100000, 100000), top = args.Number("the top edge", -100000, 100000);
			const int32 width = args.Number("the width", 1, 100000), height = args.Number("the height", 1, 100000);
			bounds = PMRect(left, top, left + width, top + height);
		} else if (args.Take("columns")) columns = args.Number("the number of columns", 1, 100);
		else if (args.Take("capacity")) capacity = args.Number("the capacity of a column", 1, 1 << 30);
		else if (args.PeekQuoted()) text = DocumentText(args, "the frame's text");
		else throw SyntaxError{"a frame takes columns N, capacity N, at LEFT TOP WIDTH HEIGHT and a quoted text"};
	}
	return [=](Context& c) {
		const UIDRef document = c.Front();
		// A label stands for one frame of the document, so a second frame of that name is refused
		// before anything is made.
		if (c.HasFrame(label)) throw StepError{"the document has a frame named " + Quote(label) + " already"};
		AllOrNothing([&] {
			DocumentBuilder builder(document);
			const UIDRef spline = builder.NewTextFrame(text, columns, capacity, bounds);
			Require(spline.GetDataBase() != nullptr, builder, "the frame cannot be made");
			// Comes last, so the label is given only to a frame that was really made.
			c.NameFrame(label, spline);
		});
	};
}

Action Thread(Args& args) {
	const std::string from = args.Word("the first frame"), to = args.Word("the frame that follows it");
	args.End();
	return [=](Context& c) {
		// Both frames are looked up before the changes start, so an unknown name fails without
		// touching the document.
		const UIDRef first = c.Frame(from), second = c.Frame(to);
		AllOrNothing([&] {
			DocumentBuilder builder(c.Front());
			Require(builder.ThreadFrames(first, second), builder,
					"the frame " + Quote(to) + " cannot follow " + Quote(from));
		});
	};
}

Action Text(Args& args) {
	const std::string frame = args.Word("the frame");
	const std::string text = DocumentText(args, "the text");
	args.End();
	return [=](Context& c) {
		const UIDRef spline = c.Frame(frame);
		AllOrNothing([&] {
			DocumentBuilder builder(c.Front());
			// The text goes to the end of the frame's story. Threaded frames share one story, so
			// naming either of them adds to the same text.
			Require(builder.AppendText(builder.StoryOf(spline), text), builder, "the text cannot be placed");
		});
	};
}

Action Table(Args& args) {
	const std::string name = args.Text("the table's name");
	const std::string size = args.Word("the size, as 4x3");
	const std::size_t x = size.find_first_of("xX");
	int32 rows = 0, cols = 0;
	try {
		// Args takes its first token for the keyword and skips it, so an empty token goes in
		// front. "4x3" becomes "", "4" and "3". Without an x both parts are empty, and Number
		// refuses them.
		Args sizes({Token{}, Token{size.substr(0, x == std::string::npos ? 0 : x), false},
					Token{x == std::string::npos ? std::string() : size.substr(x + 1), false}});
		rows = sizes.Number("the number of rows", 1, 10000);
		cols = sizes.Number("the number of columns", 1, 10000);
	} catch (const SyntaxError&) {
		// Stands in for every error of the two numbers, those out of range as well: "4x", "0x3"
		// and "4x3x2" all end here, and the message quotes the size as written.
		throw SyntaxError{"the size is written ROWSxCOLUMNS, as 4x3, not " + Quote(size)};
	}
	if (!args.Take("in")) throw SyntaxError{"the table's frame follows the word in"};
	const std::string frame = args.Word("the frame");
	args.End();
	return [=](Context& c) {
		const UIDRef spline = c.Frame(frame);
		// One line could ask for more memory than there is, and a document with more cells would not open again.
		if (CellsOf(c.Front()) + int64{rows} * cols > host::docfile::kMaxDocumentCells)
			throw StepError{"the document's tables would hold more than " +
							std::to_string(host::docfile::kMaxDocumentCells) + " cells, more than a document file holds"};
		AllOrNothing([&] {
			DocumentBuilder builder(c.Front());
			const UIDRef table = builder.PlaceTable(builder.StoryOf(spline), rows, cols);
			Require(table.GetDataBase() != nullptr, builder, "the table cannot be placed");
			// Naming belongs to the same action as placing, so a refused name takes the new table
			// away again.
			NameTable(table, name);
		});
	};
}

Action Row(Args& args) {
	const std::string table = args.Text("the table");
	// Rows count from 1 in a session and from 0 in the grid, hence the row - 1 below.
	const int32 row = args.Number("the row", 1, 10000);
	std::vector<std::string> texts;
	while (!args.AtEnd()) texts.push_back(DocumentText(args, "a cell's text"));
	if (texts.empty()) throw SyntaxError{"missing the texts of the row's cells"};
	return [=](Context& c) {
		CellsRef cells;
		cells.table = table;
		// The area's end is exclusive: three texts for row 2 give GridArea(1, 0, 2, 3), which is
		// row 1 and columns 0 to 2 of the grid.
		cells.area = GridArea(row - 1, 0, row, static_cast<int32>(texts.size()));
		cells.written = host::docfile::AreaName(cells.area);
		// Checks the area against the table's size, so more texts than columns are refused before
		// the first cell changes.
		const UIDRef tableRef = c.TableArea(cells);
		// All cells are one action: when the third text is refused, the first two cells get their
		// old content back.
		AllOrNothing([&] {
			for (std::size_t i = 0; i < texts.size(); ++i)
				SetCell(tableRef, GridAddress(row - 1, static_cast<int32>(i)), texts[i]);
		});
	};
}

Action Cell(Args& args) {
	const CellsRef cells = args.Cells("the cell");
	// The cells are parsed as an area, so a range such as Prices.A1:B2 reads well up to here and
	// is refused only now.
	if (!cells.IsOneCell()) throw SyntaxError{"one cell takes a text, not " + cells.written};
	const std::string text = DocumentText(args, "the cell's text");
	args.End();
	return [=](Context& c) {
		const UIDRef table = c.TableArea(cells);
		AllOrNothing([&] { SetCell(table, cells.area.TopLeft(), text); });
	};
}

Action Merge(Args& args) {
	const CellsRef cells = args.Cells("the cells");
	args.End();
	return [=](Context& c) {
		// Makes sure that the area lies in the table before the merge begins.
		const UIDRef table = c.TableArea(cells);
		AllOrNothing([&] {
			DocumentBuilder builder(c.Front());
			Require(builder.MergeCells(table, cells.area), builder, "the cells " + cells.written + " cannot be merged");
		});
	};
}

Action Name(Args& args) {
	const std::string name = args.Text("the name");
	// Passed on exactly as written. Unlike SetCell, this step takes no "=" off the front.
	const std::string formula = args.Text("its formula");
	std::string table, comment;
	while (!args.AtEnd()) {
		if (args.Take("in")) table = args.Text("the table");
		else if (args.Take("comment")) comment = args.Text("the comment");
		else throw SyntaxError{"a name takes in TABLE and comment TEXT"};
	}
	return [=](Context& c) {
		// The item the command works on decides where the name belongs: to the table given with
		// "in", else to the document in front.
		const UIDRef context = table.empty() ? c.Front() : c.Table(table);
		AllOrNothing([&] {
			InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoAddNameCmdBoss));
			InterfacePtr<INumoName> data(cmd, IID_INUMONAME);
			InterfacePtr<IWideStringData> text(cmd, IID_IWIDESTRINGDATA);
			// Both interfaces are tested before use, which also covers a command that could not be
			// made.
			if (!data || !text) throw StepError{"no name can be made: the model plug-in is not loaded"};
			data->SetName(PMString(name.c_str(), PMString::kNoTranslateDuringCall));
			data->SetComment(PMString(comment.c_str(), PMString::kNoTranslateDuringCall));
			text->Set(WideString(formula.c_str()));
			cmd->SetItemList(UIDList(context));
			Process(cmd.forget(), "the name " + Quote(name) + " is refused");
		});
	};
}

// The paragraphs of a frame's story or of a cell take a paragraph style, made in the document when it has none of
// that name.
Action Style(Args& args) {
	const std::string name = args.Text("the paragraph style");
	const std::string place = args.Word("the frame or the cell");
	args.End();
	return [=](Context& c) {
		// The place is resolved to a story and a range before the changes. Making a style leaves
		// the text alone, so the range still fits when the style is applied.
		const Context::Place text = c.TextOf(place);
		AllOrNothing([&] {
			DocumentBuilder builder(c.Front());
			InterfacePtr<IDocument> document(c.Front(), IID_IDOCUMENT);
			InterfacePtr<IParaStyleGroupManager> styles(document ? document->GetDocWorkSpace() : UIDRef(),
														IID_IPARASTYLEGROUPMANAGER);
			const UID found = styles ? styles->FindByName(PMString(name.c_str(), PMString::kNoTranslateDuringCall))
									 : kInvalidUID;
			// A new style is made inside the action, so it goes again when it cannot be applied.
			// Without a style manager nothing is found, and the builder is asked for a new style
			// too.
			const UIDRef style = found != kInvalidUID ? UIDRef(c.Front().GetDataBase(), found) : builder.NewParagraphStyle(name);
			Require(style.GetUID() != kInvalidUID, builder, "the paragraph style " + Quote(name) + " cannot be made");
			Require(builder.ApplyStyle(text.story, RangeData(text.start, text.end), style), builder,
					"the paragraph style " + Quote(name) + " cannot be given to " + place);
		});
	};
}

}  // namespace

// A step can be used in a session only through its entry here. The usage text is written by hand
// and must be kept in line with what the parse function accepts.
void AddDocumentSteps(std::vector<StepKind>& kinds) {
	kinds.push_back({"new", "new [NAME]", New});
	kinds.push_back({"open", "open FILE", Open});
	kinds.push_back({"save", "save [FILE]", Save});
	kinds.push_back({"close", "close", Close});
	kinds.push_back({"front", "front NAME", Front});
	kinds.push_back({"frame", "frame NAME [columns N] [capacity N] [at LEFT TOP WIDTH HEIGHT] [TEXT]", Frame});
	kinds.push_back({"thread", "thread FRAME NEXT-FRAME", Thread});
	kinds.push_back({"text", "text FRAME TEXT", Text});
	kinds.push_back({"table", "table NAME ROWSxCOLUMNS in FRAME", Table});
	kinds.push_back({"row", "row TABLE N TEXT...", Row});
	kinds.push_back({"cell", "cell TABLE.CELL TEXT", Cell});
	kinds.push_back({"merge", "merge TABLE.CELL:CELL", Merge});
	kinds.push_back({"name", "name NAME FORMULA [in TABLE] [comment TEXT]", Name});
	kinds.push_back({"style", "style NAME FRAME|TABLE.CELL", Style});
}

}  // namespace testkit::session
