// Steps that show what the user sees, and checks of it.
#include <algorithm>

#include "IIntData.h"
#include "INumoContext.h"
#include "IStringData.h"
#include "ITableModel.h"
#include "ITextModel.h"
#include "SessionInternal.h"
#include "TextIDs.h"
#include "docfile/CellNames.h"
#include "text/TextModel.h"

namespace testkit::session {

namespace {

// Kinds without a word of their own fall to "group". PrintWindow leaves out groups, clusters and
// tree nodes, so for those the word shows only when a session asks for a single widget.
const char* KindName(WidgetKind kind) {
	switch (kind) {
		case WidgetKind::kStaticText: return "text";
		case WidgetKind::kEditBox: return "field";
		case WidgetKind::kButton: return "button";
		case WidgetKind::kIconButton: return "icon button";
		case WidgetKind::kTriStateButton: return "toggle button";
		case WidgetKind::kRadioButton: return "radio button";
		case WidgetKind::kCheckBox: return "check box";
		case WidgetKind::kTreeView: return "list";
		case WidgetKind::kIcon: return "icon";
		case WidgetKind::kPopupMenuButton: return "pop-up button";
		case WidgetKind::kColumnHeader: return "column header";
		case WidgetKind::kDropDownList: return "drop-down list";
		case WidgetKind::kTriStateIconButton: return "toggle icon button";
		default: return "group";
	}
}

// The kinds whose state is printed as on, mixed or off. A new kind of switch must be added here,
// or WidgetLine leaves its state out.
bool HasOnOff(WidgetKind kind) {
	return kind == WidgetKind::kTriStateButton || kind == WidgetKind::kTriStateIconButton ||
		   kind == WidgetKind::kRadioButton || kind == WidgetKind::kCheckBox;
}

// Hidden and empty cells are skipped without a trace: "A", "" and "B" give "A | B". ExpectRow
// compares with this text, so another separator would break the rows that sessions expect.
std::string RowText(const RowState& row) {
	std::string text;
	for (const WidgetState& cell : row.widgets)
		if (cell.visible && !cell.text.empty()) text += (text.empty() ? "" : " | ") + cell.text;
	return text;
}

// Builds the line from left to right: label, kind, text, what is special to the kind, then only
// departures from the usual: disabled, hidden, focused. An enabled, visible widget says nothing of
// either.
std::string WidgetLine(const WidgetID& window, const WidgetState& w) {
	// Labels and other widgets the code never names carry no WidgetID of their own.
	std::string line = (w.id.IsValid() ? WidgetLabel(window, w.id) + ": " : std::string()) + KindName(w.kind);
	// A field prints its quotes even when empty, so the reader sees that it holds no text; other
	// kinds leave an empty text out.
	if (!w.text.empty() || w.kind == WidgetKind::kEditBox) line += " " + Quote(w.text);
	// 2 is on, 1 is mixed and the rest is off; ExpectState reads the same numbers.
	if (HasOnOff(w.kind)) line += w.state == 2 ? " on" : w.state == 1 ? " mixed" : " off";
	if (w.kind == WidgetKind::kTreeView) line += ", " + std::to_string(w.rowCount) + (w.rowCount == 1 ? " row" : " rows");
	if (w.kind == WidgetKind::kTreeView && w.scrolledSideways != 0)
		line += ", scrolled " + Points(w.scrolledSideways) + " to the right";
	if (w.kind == WidgetKind::kDropDownList) {
		std::string entries;
		for (const std::string& entry : w.entries) entries += (entries.empty() ? "" : ", ") + Quote(entry);
		line += " of " + (entries.empty() ? std::string("no entries") : entries);
	}
	if (w.kind == WidgetKind::kColumnHeader) {
		std::string widths;
		for (int32 width : w.widths) widths += (widths.empty() ? "" : " ") + std::to_string(width);
		line += ", widths " + widths;
		// A header that follows the rows scrolled sideways starts left of its place.
		if (w.left != 0) line += ", from " + Points(w.left);
	}
	if (!w.enabled) line += ", disabled";
	if (!w.visible) line += ", hidden";
	if (w.focused) {
		line += ", focused";
		// A negative start means there is no selection to tell. Equal ends are a caret: 3 and 3
		// print "caret at 3", while 3 and 7 print "3 to 7 selected".
		if (w.kind == WidgetKind::kEditBox && w.selectionStart >= 0)
			line += w.selectionStart == w.selectionEnd
						? ", caret at " + std::to_string(w.selectionStart)
						: ", " + std::to_string(w.selectionStart) + " to " + std::to_string(w.selectionEnd) + " selected";
	}
	return line;
}

// window must be the real ID of the window, since the labels are looked up with it. Rows count
// from 0 in the snapshot and from 1 in the output, as sessions write them.
void PrintWindow(Context& c, const WidgetID& window, const ViewSnapshot& view, const std::string& heading) {
	c.out << "  " << heading << "\n";
	for (const WidgetState& w : view.widgets) {
		// These kinds only hold other widgets; the contents of tree nodes are printed as rows
		// below their list.
		if (w.kind == WidgetKind::kGroup || w.kind == WidgetKind::kCluster || w.kind == WidgetKind::kTreeNode) continue;
		c.out << "    " << WidgetLine(window, w) << "\n";
		for (const RowState& row : w.rows)
			c.out << "      row " << row.row + 1 << ": " << RowText(row) << (row.selected ? "  (selected)" : "") << "\n";
	}
}

// The dialog in front, else the one that came up last: what it shows now, or showed when it closed.
std::optional<ViewSnapshot> DialogView(Context& c, const WidgetID& root) {
	// A window that is up is read afresh, since a stored snapshot could be out of date.
	if (c.ui.Window(root)) return c.ui.Read(root);
	const auto& dialogs = c.ui.Dialogs();
	// Runs from the newest dialog back, so the latest opening of a dialog wins, and for
	// kFrontDialog the very last one. The closing snapshot is preferred; when it has no widgets,
	// the one taken as the dialog came up stands in.
	for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
		if (root == UserInterface::kFrontDialog || it->root == root) return it->closing.widgets.empty() ? it->shown : it->closing;
	return std::nullopt;
}

// What a dialog that the session opened hands back on its boss once it has closed: its text, and with a text the
// number beside it (the Insert Function dialog's caret); nothing for a dialog still open or that hands back no text.
std::optional<std::string> HandedBack(Context& c, const WidgetID& window) {
	// Only dialogs that the session opened are in this map; for others there is no boss to ask.
	const auto it = c.openedDialogs.find(window);
	if (it == c.openedDialogs.end() || it->second->IsOpen()) return std::nullopt;
	// The pointer is null when the dialog's panel has no string interface, which means that the
	// dialog hands back no text.
	InterfacePtr<IStringData> text(it->second->GetDialogPanel(), IID_ISTRINGDATA);
	if (!text) return std::nullopt;
	std::string shown = Quote(text->GetString().GetUTF8String());
	InterfacePtr<IIntData> number(it->second->GetDialogPanel(), IID_IINTDATA);
	// ExpectHanded builds its expected text in this same form, so the two must change together.
	if (number && !text->GetString().IsEmpty()) shown += " caret " + std::to_string(number->Get());
	return shown;
}

// An untitled dialog is named by its ID in hexadecimal.
std::string DialogTitle(const ViewSnapshot& view) { return view.title.empty() ? Hex(view.root.Get()) : view.title; }

// Works in two passes: the first gathers every text, the second prints, because a column's width
// is known only once all its entries are.
void PrintTable(Context& c, const std::string& name) {
	const UIDRef table = c.Table(name);
	InterfacePtr<ITableModel> model(table, IID_ITABLEMODEL);
	const int32 rows = model->GetTotalRows().count, cols = model->GetTotalCols().count;
	// One line more than the table has rows, for the column letters, and in each line one entry
	// more than it has columns, for the row number. A table of 2 x 3 becomes 3 lines of 4 entries,
	// with the corner empty.
	std::vector<std::vector<std::string>> grid(static_cast<std::size_t>(rows) + 1);
	grid[0].push_back("");
	for (int32 col = 0; col < cols; ++col) grid[0].push_back(host::docfile::ColumnLetters(col));
	for (int32 r = 0; r < rows; ++r) {
		auto& line = grid[static_cast<std::size_t>(r) + 1];
		line.push_back(std::to_string(r + 1));
		for (int32 col = 0; col < cols; ++col) {
			const GridAddress cell(r, col);
			// A cell that a merged cell covers has no content of its own; "<" keeps its place so
			// the columns stay aligned.
			if (!model->IsAnchor(cell)) {
				line.push_back("<");
				continue;
			}
			// Quote is used for what it does to the text between the marks; the marks themselves,
			// first and last character, are cut off again.
			const std::string text = Quote(CellShown(table, cell));
			line.push_back(text.substr(1, text.size() - 2));
		}
	}
	// Measured in characters, not UTF-8 bytes: "é" is two bytes but takes one place, and counting
	// bytes would push the columns out of line.
	std::vector<std::size_t> widths(static_cast<std::size_t>(cols) + 1, 0);
	for (const auto& line : grid)
		for (std::size_t i = 0; i < line.size(); ++i)
			widths[i] = std::max(widths[i], WideString(line[i].c_str()).GetText().size());
	c.out << "  table " << Quote(name) << ", " << rows << " x " << cols << "\n";
	for (const auto& line : grid) {
		std::string out = "   ";
		// Pads to the column's width plus one: with a width of 3, "7" gets 3 - 1 + 1 = 3 blanks.
		// The subtraction cannot go below zero, as the width is the largest size in the column.
		// Blanks at the end of the line are dropped afterwards.
		for (std::size_t i = 0; i < line.size(); ++i)
			out += " " + line[i] + std::string(widths[i] - WideString(line[i].c_str()).GetText().size() + 1, ' ');
		while (!out.empty() && out.back() == ' ') out.pop_back();
		c.out << out << "\n";
	}
}

// A story's text as the user reads it, each table standing as [table NAME].
std::string StoryShown(const Context::Place& place) {
	const host::TextModelImpl* model = host::TextModelImpl::Of(InterfacePtr<ITextModel>(place.story, IID_ITEXTMODEL));
	if (!model) return std::string();
	std::u32string shown;
	// i also jumps ahead in the body, past the text of a table's cells.
	for (int32 i = place.start; i < place.end; ++i) {
		const char32_t ch = model->Text()[static_cast<std::size_t>(i)];
		if (ch != kTextChar_TableAnchor) {
			shown.push_back(ch);
			continue;
		}
		// The character says only that a table stands here; which one is found by the anchor's
		// position.
		UID table = kInvalidUID;
		for (const host::TableAnchor& anchor : model->TableAnchors())
			if (anchor.position == i) table = anchor.table;
		// Without a context or a name the table is shown as plain [table].
		InterfacePtr<INumoContext> context(place.story.GetDataBase(), table, IID_INUMOCONTEXT);
		const std::string name = context ? context->GetName().GetUTF8String() : std::string();
		shown += WideString(("[table" + (name.empty() ? std::string() : " " + name) + "]").c_str()).GetText();
		// The cells' texts lie in the same story after the anchor and must not be read as running
		// text. With the anchor at 5 and cells at 6 (length 4) and 10 (length 3), end becomes 13.
		// A table without cells leaves it at i + 1.
		int32 end = i + 1;
		for (const host::CellThread& cell : model->Cells())
			if (cell.table == table) end = std::max(end, cell.start + cell.length);
		// One less than end, because the loop adds one: 12 here goes on at 13.
		i = end - 1;
	}
	return Shown(shown);
}

// The fixed words are tried before a widget's name. Each branch reads its arguments to the end at
// once and leaves the rest to the returned action, so a mistake in wording shows while parsing and
// a missing window only when the step runs.
Action Show(Args& args) {
	if (args.Take("alerts")) {
		args.End();
		return [](Context& c) {
			c.out << "  " << c.alertTexts.size() << (c.alertTexts.size() == 1 ? " alert" : " alerts") << " so far\n";
			for (std::size_t i = 0; i < c.alertTexts.size(); ++i) c.out << "    " << i + 1 << ": " << Quote(c.alertTexts[i]) << "\n";
		};
	}
	if (args.Take("dialog")) {
		args.End();
		return [](Context& c) {
			const std::optional<ViewSnapshot> view = DialogView(c, UserInterface::kFrontDialog);
			if (!view) throw StepError{"no dialog has come up"};
			// Passes the snapshot's own root, not kFrontDialog: the names know nothing of that
			// placeholder, and the labels would not be found.
			PrintWindow(c, view->root, *view, "dialog " + Quote(DialogTitle(*view)) + (c.ui.IsDialogOpen() ? "" : " (closed)"));
		};
	}
	if (args.Take("table")) {
		const std::string name = args.Text("the table");
		args.End();
		return [name](Context& c) { PrintTable(c, name); };
	}
	if (args.Take("page")) return ShowPage(args);
	if (args.Take("menu")) return ShowMenu(args);
	if (args.Take("text")) {
		const std::string place = args.Word("the frame or cell");
		args.End();
		return [place](Context& c) { c.out << "  " << Quote(StoryShown(c.TextOf(place))) << "\n"; };
	}
	const WidgetRef window = args.Widget("what to show: a panel, dialog, alerts, table NAME or text FRAME");
	args.End();
	return [window](Context& c) {
		// A dialog can be shown after it has closed, so it goes through DialogView and not through
		// CheckWindow, which panels must pass below.
		if (window.dialog && window.IsWindow()) {
			const std::optional<ViewSnapshot> view = DialogView(c, window.window);
			if (!view) throw StepError{"no " + window.name + " dialog has come up"};
			PrintWindow(c, window.window, *view, window.name + " dialog" + (c.ui.Window(window.window) ? "" : " (closed)"));
			// Prints nothing for a dialog that is still open, that the session did not open, or
			// that has no text to hand back.
			if (const std::optional<std::string> handed = HandedBack(c, window.window))
				c.out << "    hands back " << *handed << "\n";
			return;
		}
		if (!window.IsWindow()) {
			c.Widget(window);
			const std::optional<WidgetState> state = c.ui.ReadWidget(window.window, window.widget);
			if (!state) return;
			// The line begins with the role, so only the window's part is put before it: for a
			// list with three rows "Formulas." and "list: list, 3 rows" join to "Formulas.list:
			// list, 3 rows".
			c.out << "  " << window.name.substr(0, window.name.find('.')) << "." << WidgetLine(window.window, *state) << "\n";
			for (const RowState& row : state->rows)
				c.out << "    row " << row.row + 1 << ": " << RowText(row) << (row.selected ? "  (selected)" : "") << "\n";
			return;
		}
		c.CheckWindow(window);
		PrintWindow(c, window.window, c.ui.Read(window.window), window.name + " panel");
	};
}

// The comparison is exact, case and blanks included. A difference is a CheckFailure, which carries
// both values; StepError is kept for steps that could not be carried out at all.
void Compare(const std::string& what, const std::string& expected, const std::string& actual, Context& c) {
	if (expected != actual) throw CheckFailure{what, Quote(expected), Quote(actual)};
	c.out << "  ok: " << what << " is " << Quote(actual) << "\n";
}

// Shared by the checks of one widget. A widget that cannot be read is a StepError, not a failed
// check, as there is nothing to compare.
WidgetState ReadState(Context& c, const WidgetRef& ref) {
	c.Widget(ref);
	const std::optional<WidgetState> state = c.ui.ReadWidget(ref.window, ref.widget);
	if (!state) throw StepError{ref.name + " cannot be read"};
	return *state;
}

// The word comes from the table in Expect, not from the session, so it is not checked here: what
// is none of the other six ends up as "off".
Action ExpectState(Args& args, const std::string& state) {
	const WidgetRef widget = args.Widget("the widget");
	args.End();
	return [=](Context& c) {
		const WidgetState w = ReadState(c, widget);
		bool holds = false;
		std::string actual;
		if (state == "enabled" || state == "disabled") {
			// One comparison serves both words: for "disabled" the right side is false, so the
			// check holds when w.enabled is false too.
			holds = w.enabled == (state == "enabled");
			actual = w.enabled ? "enabled" : "disabled";
		} else if (state == "visible" || state == "hidden") {
			holds = w.visible == (state == "visible");
			actual = w.visible ? "visible" : "hidden";
		} else {
			const int32 wanted = state == "on" ? 2 : state == "mixed" ? 1 : 0;
			holds = w.state == wanted;
			actual = w.state == 2 ? "on" : w.state == 1 ? "mixed" : "off";
		}
		if (!holds) throw CheckFailure{widget.name + " to be " + state, state, actual};
		c.out << "  ok: " << widget.name << " is " << state << "\n";
	};
}

Action ExpectText(Args& args) {
	const WidgetRef widget = args.Widget("the widget");
	const std::string text = args.Text("the text");
	args.End();
	return [=](Context& c) { Compare("the text of " + widget.name, text, ReadState(c, widget).text, c); };
}

Action ExpectCell(Args& args) {
	const CellsRef cells = args.Cells("the cell");
	// Refused while parsing, so the action can take the area's top left cell as the one meant.
	if (!cells.IsOneCell()) throw SyntaxError{"one cell shows a text, not " + cells.written};
	const std::string text = args.Text("the text");
	args.End();
	return [=](Context& c) {
		const UIDRef table = c.TableArea(cells);
		Compare("cell " + cells.written, text, CellShown(table, cells.area.TopLeft()), c);
	};
}

Action ExpectFormula(Args& args) {
	const CellsRef cells = args.Cells("the cell");
	if (!cells.IsOneCell()) throw SyntaxError{"one cell holds a formula, not " + cells.written};
	const bool none = args.Take("none");
	const std::string text = none ? std::string() : args.Text("the formula's text, or none");
	args.End();
	return [=](Context& c) {
		const std::optional<std::string> formula = CellFormula(c.TableArea(cells), cells.area.TopLeft());
		// Settles each case in which a side is missing. "none" without a formula passes; "none"
		// with a formula, or a text without one, fails. Only a text and a formula together reach
		// Compare.
		if (none || !formula) {
			if (none != !formula)
				throw CheckFailure{"the formula of " + cells.written, none ? "none" : Quote(text),
								   formula ? Quote(*formula) : "none"};
			c.out << "  ok: " << cells.written << " holds no formula\n";
			return;
		}
		Compare("the formula of " + cells.written, text, *formula, c);
	};
}

Action ExpectRow(Args& args) {
	const WidgetRef tree = args.Widget("the list");
	// Sessions count rows from 1. The lower bound keeps row - 1 from going below zero.
	const int32 row = args.Number("the row", 1, 1 << 30);
	const std::string text = args.Text("the row's text");
	args.End();
	return [=](Context& c) {
		c.Widget(tree);
		const int32 count = c.ui.RowCount(tree.window, tree.widget);
		// A list that is too short fails the check and tells its length, rather than ending as an
		// error of the step.
		if (row > count)
			throw CheckFailure{"row " + std::to_string(row) + " of " + tree.name, Quote(text),
							   "no such row: the list has " + std::to_string(count)};
		// The user scrolls the row into view to read it.
		std::vector<RowState> rows = c.ui.RowsInView(tree.window, tree.widget);
		// Holds rows by reference and is called anew after the scroll. An iterator from the first
		// search would dangle, since rows has been replaced by then.
		auto find = [&] {
			return std::find_if(rows.begin(), rows.end(), [&](const RowState& r) { return r.row == row - 1; });
		};
		// Scrolls only when it must, so that checking a row in view leaves the list where it
		// stands.
		if (find() == rows.end()) {
			c.ui.ScrollTree(tree.window, tree.widget, row - 1);
			rows = c.ui.RowsInView(tree.window, tree.widget);
		}
		const auto it = find();
		Compare("row " + std::to_string(row) + " of " + tree.name, text, it == rows.end() ? "" : RowText(*it), c);
	};
}

Action ExpectRows(Args& args) {
	const WidgetRef tree = args.Widget("the list");
	const int32 count = args.Number("the number of rows", 0, 1 << 30);
	args.End();
	return [=](Context& c) {
		c.Widget(tree);
		// Numbers are compared as text so that Compare can serve here too; both sides come from
		// to_string, so equal numbers give equal texts.
		Compare("the number of rows of " + tree.name, std::to_string(count),
				std::to_string(c.ui.RowCount(tree.window, tree.widget)), c);
	};
}

Action ExpectAlert(Args& args) {
	const std::string text = args.Text("the alert's text");
	args.End();
	return [=](Context& c) {
		// With no alert so far a fixed text stands in, since back() on an empty list is undefined;
		// the failure then says that none came.
		Compare("the last alert", text, c.alertTexts.empty() ? std::string("(no alert)") : c.alertTexts.back(), c);
	};
}

Action ExpectAlerts(Args& args) {
	const int32 count = args.Number("the number of alerts", 0, 1 << 30);
	args.End();
	return [=](Context& c) {
		Compare("the number of alerts", std::to_string(count), std::to_string(c.alertTexts.size()), c);
	};
}

Action ExpectDialog(Args& args) {
	const std::string text = args.Text("a text the dialog shows");
	args.End();
	return [=](Context& c) {
		const std::optional<ViewSnapshot> view = DialogView(c, UserInterface::kFrontDialog);
		if (!view) throw CheckFailure{"a dialog showing " + Quote(text), Quote(text), "no dialog has come up"};
		std::string shown = Quote(view->title);
		// The text must equal the title or the whole text of a visible widget; a part of it is not
		// enough. Texts in the rows of a list are not looked at.
		bool found = view->title == text;
		for (const WidgetState& w : view->widgets) {
			if (!w.visible || w.text.empty()) continue;
			found = found || w.text == text;
			// Collected even after a match, and used only when there was none: the failure then
			// lists all that the dialog showed.
			shown += ", " + Quote(w.text);
		}
		if (!found) throw CheckFailure{"the dialog to show " + Quote(text), Quote(text), shown};
		c.out << "  ok: the dialog shows " << Quote(text) << "\n";
	};
}

Action ExpectHanded(Args& args) {
	const WidgetRef dialog = args.Widget("the dialog");
	if (!dialog.dialog || !dialog.IsWindow()) throw SyntaxError{dialog.name + " is no dialog"};
	std::string expected = Quote(args.Text("the text it hands back"));
	// Must give the form HandedBack writes. A dialog that hands back a number with its text
	// therefore needs the caret in the step as well; without it the two texts differ.
	if (args.Take("caret")) expected += " caret " + std::to_string(args.Number("the caret's offset", 0, 1 << 30));
	args.End();
	return [=](Context& c) {
		const std::optional<std::string> actual = HandedBack(c, dialog.window);
		if (!actual) throw StepError{"no " + dialog.name + " dialog that the session opened has closed"};
		if (expected != *actual) throw CheckFailure{"what the " + dialog.name + " dialog hands back", expected, *actual};
		c.out << "  ok: the " << dialog.name << " dialog hands back " << *actual << "\n";
	};
}

Action ExpectTip(Args& args) {
	const std::string text = args.Text("the tip's text");
	args.End();
	return [=](Context& c) {
		// No tip at all means that no hover step ran, which is a mistake in the session and not a
		// failed check.
		if (!c.lastTip) throw StepError{"no hover step came before: hover WIDGET first"};
		Compare("the tip", text, *c.lastTip, c);
	};
}

Action ExpectFocus(Args& args) {
	// Left empty when the session writes "document".
	std::optional<WidgetRef> widget;
	if (!args.Take("document")) widget = args.Widget("the widget, or document");
	args.End();
	return [=](Context& c) {
		const WidgetID focused = c.ui.FocusedWidget();
		std::string actual = "document";
		// An invalid ID means that no widget has the focus, and the keys go to the document. A
		// widget without a name keeps its hexadecimal ID as the actual value.
		if (focused.IsValid()) {
			actual = Hex(focused.Get());
			for (const SessionWidgetName& name : WidgetNames())
				if (name.widget == focused && name.widget != name.window) actual = name.name;
		}
		Compare("the key focus", widget ? widget->name : "document", actual, c);
	};
}

Action ExpectStory(Args& args) {
	const std::string place = args.Word("the frame");
	const std::string text = args.Text("the text");
	args.End();
	// Tables in the story must be written as StoryShown gives them, as in "[table Costs]"; the
	// texts of their cells do not appear.
	return [=](Context& c) { Compare("the text of " + place, text, StoryShown(c.TextOf(place)), c); };
}

Action ExpectFront(Args& args) {
	const std::string name = args.Text("the document's name, or none");
	args.End();
	return [=](Context& c) {
		IDocument* front = c.host.FrontDocument();
		// With no document open the actual value is "none", which is also what a session writes to
		// expect that.
		Compare("the front document", name, front ? front->GetName().GetUTF8String() : "none", c);
	};
}

Action Expect(Args& args) {
	// Makes the seven state words share ExpectState. The inner function keeps a copy of the
	// pointer, which stays good because each word is a string literal; it must not hold a
	// reference, as the table outlives this call.
	auto state = [](const char* word) {
		return StepForm{{word}, [word](Args& a) { return ExpectState(a, word); }};
	};
	// Built at the first call and kept. A new check needs its line here to be reachable; those for
	// pages and menu items are defined with their own steps.
	static const std::vector<StepForm> forms = {
		{{"text"}, ExpectText},
		{{"cell"}, ExpectCell},
		{{"formula"}, ExpectFormula},
		{{"row"}, ExpectRow},
		{{"rows"}, ExpectRows},
		{{"alert"}, ExpectAlert},
		{{"alerts"}, ExpectAlerts},
		{{"tip"}, ExpectTip},
		{{"dialog"}, ExpectDialog},
		{{"handed"}, ExpectHanded},
		{{"focus"}, ExpectFocus},
		{{"story"}, ExpectStory},
		{{"front"}, ExpectFront},
		{{"page"}, ExpectPage},
		{{"menu-item"}, ExpectMenuItem},
		state("enabled"),
		state("disabled"),
		state("visible"),
		state("hidden"),
		state("on"),
		state("off"),
		state("mixed"),
	};
	return ParseForm(args, "expect", forms);
}

}  // namespace

// Registers just two steps; the many checks are forms of expect, told apart by the word after it.
void AddOutputSteps(std::vector<StepKind>& kinds) {
	kinds.push_back({"show", "show PANEL|DIALOG|WIDGET | show dialog | show alerts | show table NAME | show text FRAME | show page [N] | show menu [NAME]", Show});
	kinds.push_back({"expect", "expect WHAT ...", Expect});
}

}  // namespace testkit::session
