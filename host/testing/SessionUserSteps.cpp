// Steps of the user: selecting in the document, panels, the key focus, typing, keys, clicks, list rows, menu
// actions and answers to dialogs and alerts.
#include <algorithm>
#include <cctype>

#include "IControlView.h"
#include "ITextModel.h"
#include "SessionInternal.h"
#include "UserMenus.h"
#include "UserSelection.h"
#include "WidgetIDs.h"

namespace testkit::session {

namespace {

// The cast matters because std::tolower is undefined for negative values other than EOF, and a
// plain char can hold one for bytes beyond ASCII.
std::string Lower(std::string text) {
	for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	return text;
}

// "Shift", "Cmd+Option" ...
Modifiers ParseModifiers(const std::string& text, std::string* rest = nullptr) {
	// With rest given, only the words before the last separating plus are modifiers and the
	// remainder goes back as the key's name: "Shift+Cmd+a" sets shift and cmd and leaves "a".
	// Without rest, the last word must be a modifier too.
	Modifiers modifiers;
	std::size_t start = 0;
	while (true) {
		const std::size_t plus = text.find('+', start);
		// A plus at the very end is not a separator, so the plus character can itself be a key: in
		// "Cmd++" the first plus ends the word Cmd, the second is the last character, and "+" is
		// left as the name.
		if (plus == std::string::npos || plus + 1 == text.size()) break;
		const std::string word = Lower(text.substr(start, plus - start));
		if (word == "shift") modifiers.shift = true;
		else if (word == "cmd" || word == "command") modifiers.cmd = true;
		else if (word == "option" || word == "alt") modifiers.option = true;
		else if (word == "control" || word == "ctrl") modifiers.control = true;
		else throw SyntaxError{"no modifier key is called " + Quote(text.substr(start, plus - start))};
		start = plus + 1;
	}
	// The remainder keeps its letter case, since it may be a single character to press; only the
	// modifier words are lowered.
	if (rest) {
		*rest = text.substr(start);
	} else {
		const std::string word = Lower(text.substr(start));
		if (word == "shift") modifiers.shift = true;
		else if (word == "cmd" || word == "command") modifiers.cmd = true;
		else if (word == "option" || word == "alt") modifiers.option = true;
		else if (word == "control" || word == "ctrl") modifiers.control = true;
		else throw SyntaxError{"no modifier key is called " + Quote(text.substr(start))};
	}
	return modifiers;
}

// Without the word "with" nothing is taken, so a leftover argument is still there for the caller's
// args.End() to meet.
Modifiers TrailingModifiers(Args& args) {
	if (!args.Take("with")) return Modifiers();
	return ParseModifiers(args.Word("the modifier keys, as Shift or Shift+Cmd"));
}

// Stops a script from doing what a user could not. The verb in doing only completes the message,
// and a widget both hidden and disabled is reported as hidden.
void RequireUsable(Context& c, const WidgetRef& ref, const char* doing) {
	IControlView* view = c.Widget(ref);
	if (!view->IsVisible()) throw StepError{ref.name + " is hidden: the user cannot " + doing + " it"};
	if (!view->IsEnabled()) throw StepError{ref.name + " is disabled: the user cannot " + doing + " it"};
}

// What the user sees of a usable widget of the kind (a list, a column header ...); the step cannot be carried out on
// another.
WidgetState RequireUsableKind(Context& c, const WidgetRef& ref, const char* doing, WidgetKind kind, const char* noun) {
	// Usability comes before the kind, so a hidden widget of the wrong kind is reported as hidden.
	RequireUsable(c, ref, doing);
	std::optional<WidgetState> state = c.ui.ReadWidget(ref.window, ref.widget);
	if (!state || state->kind != kind) throw StepError{ref.name + " is no " + noun};
	return std::move(*state);
}

// Rows are counted from 1, as the user sees them.
int32 CheckRow(Context& c, const WidgetRef& tree, int32 row) {
	// The list itself has to be visible and enabled before its rows are counted, so callers that
	// check a row need no RequireUsable of their own for the list.
	RequireUsable(c, tree, "click");
	const int32 count = c.ui.RowCount(tree.window, tree.widget);
	// Only the upper bound is tested, because the parsers already demand a row of at least 1. In a
	// list of 3 rows, row 3 becomes index 2 and row 4 throws.
	if (row > count)
		throw StepError{tree.name + " has " + std::to_string(count) + " rows: there is no row " + std::to_string(row)};
	return row - 1;
}

// The user selects in the document by clicking into it: the key focus leaves the panels first, and when the widget
// that has it does not let it go, the click is lost.
bool ClickIntoDocument(Context& c) {
	// FocusDocument is tried only when a widget holds the focus. A refusal is no StepError: the
	// line is printed, the caller returns without selecting and the session goes on with the
	// selection it had.
	if (!c.ui.FocusedWidget().IsValid() || c.ui.FocusDocument()) return true;
	c.out << "  the widget with the key focus keeps it: the click into the document is lost\n";
	return false;
}

// Like the other parsers here, this one reads its arguments at once and returns a lambda that does
// the work later. Syntax errors therefore come from parsing and step errors from running, and the
// lambdas capture by value because the parser's locals are gone by then.
Action SelectNothing(Args& args) {
	args.End();
	return [](Context& c) {
		const UIDRef document = c.Front();
		if (ClickIntoDocument(c)) UserSelection(document).SelectNothing();
	};
}

Action SelectCells(Args& args) {
	const CellsRef cells = args.Cells("the cells");
	args.End();
	return [cells](Context& c) {
		// The cells are looked up before the click, so a lookup that throws leaves the key focus
		// where it was.
		const UIDRef table = c.TableArea(cells);
		if (!ClickIntoDocument(c)) return;
		if (!UserSelection(c.Front()).SelectCells(table, cells.area))
			throw StepError{"the cells " + cells.written + " cannot be selected"};
	};
}

// Takes a quoted text to search for, a pair of character positions, or nothing, which selects the
// whole text of the frame or cell.
Action SelectText(Args& args) {
	const std::string place = args.Word("the frame or cell");
	std::optional<std::string> search;
	// -1 means that no positions were given; written ones start at 0.
	int32 from = -1, to = -1;
	if (args.PeekQuoted()) {
		search = args.Text("the text to select");
	} else if (!args.AtEnd()) {
		from = args.Number("the first character", 0, 1 << 30);
		to = args.Number("the character after the last", 0, 1 << 30);
		// Equal positions pass and give an empty range.
		if (to < from) throw SyntaxError{"the selection ends before it starts"};
	}
	args.End();
	return [=](Context& c) {
		// The place covers a stretch of its story, and the written positions count from the start
		// of that stretch. For a cell whose text starts at 40, positions 2 and 5 become 42 and 45
		// in the story.
		Context::Place text = c.TextOf(place);
		int32 start = text.start, end = text.end;
		if (search) {
			// The search runs over UTF-8 bytes while the story is indexed in WideString
			// characters. In "é1" the 1 is found at byte 2 although only one character precedes
			// it, so the text before the match is measured as a WideString, and so is the length
			// of the match.
			const std::string shown = WideString(StoryText(text.story, text.start, text.end)).GetUTF8String();
			const std::size_t at = shown.find(*search);
			// An empty search is refused explicitly, because find would report it at offset 0.
			// When the text occurs several times, the first occurrence is taken.
			if (search->empty() || at == std::string::npos)
				throw StepError{"the text of " + place + " holds no " + Quote(*search)};
			start = text.start + WideString(shown.substr(0, at).c_str()).Length();
			end = start + WideString(search->c_str()).Length();
		} else if (from >= 0) {
			// Testing the end is enough, since parsing made sure that the start does not lie
			// behind it. A position equal to the length is allowed: it is the place after the last
			// character.
			if (text.start + to > text.end)
				throw StepError{"the text of " + place + " has " + std::to_string(text.end - text.start) + " characters"};
			start = text.start + from;
			end = text.start + to;
		}
		if (!ClickIntoDocument(c)) return;
		if (!UserSelection(c.Front()).SelectText(text.story, start, end))
			throw StepError{"the text cannot be selected"};
	};
}

// "end" and no position at all both leave at as -1, which puts the caret behind the last
// character.
Action PlaceCaret(Args& args) {
	const std::string place = args.Word("the frame or cell");
	int32 at = -1;
	if (!args.AtEnd() && !args.Take("end")) at = args.Number("the place of the caret", 0, 1 << 30);
	args.End();
	return [=](Context& c) {
		const Context::Place text = c.TextOf(place);
		// A position equal to the length passes and means the same as "end": with 10 characters,
		// 10 is accepted and 11 throws.
		if (at >= 0 && text.start + at > text.end)
			throw StepError{"the text of " + place + " has " + std::to_string(text.end - text.start) + " characters"};
		if (!ClickIntoDocument(c)) return;
		if (!UserSelection(c.Front()).PlaceCaret(text.story, at < 0 ? text.end : text.start + at))
			throw StepError{"the caret cannot be placed there"};
	};
}

Action SelectFrames(Args& args) {
	std::vector<std::string> frames;
	while (!args.AtEnd()) frames.push_back(args.Word("a frame"));
	if (frames.empty()) throw SyntaxError{"missing the frames"};
	return [frames](Context& c) {
		// All the frames are resolved first, so a lookup that throws on the third name has neither
		// moved the focus nor selected the first two.
		std::vector<UIDRef> splines;
		for (const std::string& f : frames) splines.push_back(c.Frame(f));
		if (!ClickIntoDocument(c)) return;
		if (!UserSelection(c.Front()).SelectFrames(splines)) throw StepError{"the frames cannot be selected"};
	};
}

// Selects exactly the written rows, or with "none" passes an empty list to clear the selection.
Action SelectRows(Args& args) {
	const WidgetRef tree = args.Widget("the list");
	std::vector<int32> rows;
	if (args.Take("none")) {
		args.End();
	} else {
		while (!args.AtEnd()) rows.push_back(args.Number("a row", 1, 1 << 30));
		// Leaving the rows out is an error, so that a forgotten number does not silently deselect
		// everything.
		if (rows.empty()) throw SyntaxError{"missing the rows, or none"};
	}
	return [=](Context& c) {
		std::vector<int32> indexes;
		for (int32 row : rows) indexes.push_back(CheckRow(c, tree, row));
		// CheckRow tests the list once for each row; with "none" that loop does not run, so the
		// list is tested here instead.
		if (rows.empty()) RequireUsable(c, tree, "click");
		c.ui.SelectRows(tree.window, tree.widget, indexes);
	};
}

Action Select(Args& args) {
	// The word after "select" picks the parser for the remaining arguments. Singular and plural
	// share one parser, so "row" may be followed by several rows as well.
	static const std::vector<StepForm> forms = {
		{{"cell", "cells"}, SelectCells},
		{{"text"}, SelectText},
		{{"caret"}, PlaceCaret},
		{{"frame", "frames"}, SelectFrames},
		{{"row", "rows"}, SelectRows},
		{{"nothing"}, SelectNothing},
	};
	return ParseForm(args, "select", forms);
}

Action Panel(Args& args) {
	enum { kShow, kHide, kClose } what;
	if (args.Take("show")) what = kShow;
	else if (args.Take("hide")) what = kHide;
	else if (args.Take("close")) what = kClose;
	else throw SyntaxError{"a panel is shown, hidden or closed: panel show NAME"};
	const WidgetRef panel = args.Widget("the panel");
	// A WidgetRef can also name a widget inside a window or a dialog, and neither can be shown,
	// hidden or closed as a panel.
	if (!panel.IsWindow() || panel.dialog) throw SyntaxError{panel.name + " is no panel"};
	args.End();
	return [=](Context& c) {
		// Hiding a panel that is not shown is a failed step rather than a silent success; showing
		// has no such test.
		if (what == kHide && !c.ui.IsPanelShown(panel.window)) throw StepError{"the " + panel.name + " panel is not shown"};
		const bool done = what == kShow ? c.ui.ShowPanel(panel.window)
						  : what == kHide ? c.ui.HidePanel(panel.window)
										  : c.ui.ClosePanel(panel.window);
		if (!done)
			throw StepError{"the " + panel.name + " panel cannot be " +
							(what == kShow ? "shown" : what == kHide ? "hidden" : "closed: it was never shown")};
	};
}

Action Focus(Args& args) {
	if (args.Take("document")) {
		args.End();
		return [](Context& c) {
			// A widget that keeps the focus is only noted in the output here. Typing into a named
			// widget treats the refusal as an error, because the text would otherwise go somewhere
			// else.
			if (!c.ui.FocusDocument()) c.out << "  the widget with the key focus keeps it\n";
		};
	}
	const WidgetRef widget = args.Widget("the widget");
	args.End();
	return [=](Context& c) {
		RequireUsable(c, widget, "click into");
		if (!c.ui.Focus(widget.window, widget.widget)) c.out << "  " << widget.name << " did not get the key focus\n";
	};
}

void RequireFocus(Context& c) {
	if (!c.ui.FocusedWidget().IsValid()) throw StepError{"no widget has the key focus: focus one first"};
}

Action Type(Args& args) {
	std::optional<WidgetRef> widget;
	// A quoted first argument is the text itself, meant for the widget that already has the focus.
	// A widget name therefore has to be written without quotes.
	if (!args.PeekQuoted()) widget = args.Widget("the widget");
	const std::string text = args.Text("the text to type");
	args.End();
	return [=](Context& c) {
		if (widget) {
			RequireUsable(c, *widget, "type into");
			if (!c.ui.Focus(widget->window, widget->widget))
				throw StepError{widget->name + " does not take the key focus"};
		}
		// Checked in both forms: without a named widget it is the only guard, and with one it
		// confirms that the focus really arrived.
		RequireFocus(c);
		c.ui.Type(text);
	};
}

// In a parsed list of presses exactly one of key and c is set; c is 0 when the press is a named
// key.
struct Press {
	std::optional<UserInterface::Key> key;
	textchar c = 0;
	Modifiers modifiers;
};

Action Key(Args& args) {
	static const std::pair<const char*, UserInterface::Key> kKeys[] = {
		{"return", UserInterface::Key::kReturn}, {"enter", UserInterface::Key::kEnter},
		{"escape", UserInterface::Key::kEscape}, {"tab", UserInterface::Key::kTab},
		{"backspace", UserInterface::Key::kBackspace}, {"delete", UserInterface::Key::kDelete},
		{"left", UserInterface::Key::kLeft}, {"right", UserInterface::Key::kRight},
		{"home", UserInterface::Key::kHome}, {"end", UserInterface::Key::kEnd},
	};
	std::vector<Press> presses;
	while (!args.AtEnd()) {
		const std::string written = args.Word("a key");
		std::string name;
		Press press;
		press.modifiers = ParseModifiers(written, &name);
		for (const auto& [keyName, key] : kKeys)
			if (Lower(name) == keyName) press.key = key;
		// The length is measured as a WideString, so a character of several UTF-8 bytes can still
		// count as one. Named keys win over characters, and the character keeps its case: "Cmd+a"
		// and "Cmd+A" pass different characters with the same modifiers.
		const WideString character(name.c_str());
		if (!press.key && character.Length() == 1) press.c = character[0];
		if (!press.key && !press.c)
			throw SyntaxError{"no key is called " + Quote(name) +
							  "; keys are Return, Enter, Escape, Tab, Backspace, Delete, Left, Right, Home, End and "
							  "single characters, with Shift+, Cmd+, Option+ or Control+ in front"};
		presses.push_back(press);
	}
	if (presses.empty()) throw SyntaxError{"missing the key"};
	return [presses](Context& c) {
		// With no widget in front, Escape goes to the layout: it empties the place gun.
		const bool layout = std::all_of(presses.begin(), presses.end(),
										[](const Press& p) { return p.key == UserInterface::Key::kEscape; });
		// Escapes alone may go out without a focused widget. A single other key brings the demand
		// back: "Escape Left" with no focus throws before anything is pressed. The focus is tested
		// once, not between the presses.
		if (!layout || c.ui.FocusedWidget().IsValid()) RequireFocus(c);
		for (const Press& p : presses) {
			if (p.key) c.ui.PressKey(*p.key, p.modifiers);
			else c.ui.PressChar(p.c, p.modifiers);
		}
	};
}

// Serves both click and doubleclick; clicks is 1 or 2.
Action Click(Args& args, int clicks) {
	if (args.Take("row")) {
		const WidgetRef tree = args.Widget("the list");
		const int32 row = args.Number("the row", 1, 1 << 30);
		Modifiers modifiers;
		std::optional<WidgetRef> part;
		// Taking "with" consumes the word and makes this condition fail, so the next branch reads
		// the modifiers right after it. A click on a row thus names either a widget of the row or
		// modifiers, not both.
		if (!args.AtEnd() && !args.Take("with")) part = args.Widget("a widget of the row");
		else if (!args.AtEnd()) modifiers = ParseModifiers(args.Word("the modifier keys, as Shift or Shift+Cmd"));
		args.End();
		return [=](Context& c) {
			const int32 index = CheckRow(c, tree, row);
			if (part) {
				// Only the widget's ID is used from part, not its window: the row index tells
				// which of the equal widgets in the rows is meant.
				const bool done = clicks == 2 ? c.ui.DoubleClickRow(tree.window, tree.widget, index, part->widget)
											  : c.ui.ClickRowWidget(tree.window, tree.widget, index, part->widget);
				if (!done) throw StepError{"row " + std::to_string(row) + " of " + tree.name + " has no " + part->name + " to click"};
				return;
			}
			if (clicks == 2) c.ui.DoubleClickRow(tree.window, tree.widget, index);
			else c.ui.ClickRow(tree.window, tree.widget, index, modifiers);
		};
	}
	const WidgetRef widget = args.Widget("the widget");
	const Modifiers modifiers = TrailingModifiers(args);
	args.End();
	return [=](Context& c) {
		RequireUsable(c, widget, "click");
		if (clicks == 2) c.ui.DoubleClick(widget.window, widget.widget, modifiers);
		else c.ui.Click(widget.window, widget.widget, modifiers);
	};
}

// A right-click on a row, a widget, or into cells of the document (which it selects first): a context menu pops up
// when the place has one, and stays in front for the next step.
Action RightClick(Args& args) {
	// The widget form is the default because it has no keyword of its own; "row" and "cell" or
	// "cells" are tried first.
	enum { kRow, kCells, kWidget } what = kWidget;
	WidgetRef tree, widget;
	CellsRef cells;
	int32 row = 0;
	if (args.Take("row")) {
		what = kRow;
		tree = args.Widget("the list");
		row = args.Number("the row", 1, 1 << 30);
	} else if (args.Take("cell") || args.Take("cells")) {
		what = kCells;
		cells = args.Cells("the cells");
	} else {
		widget = args.Widget("the widget, row LIST N or cells TABLE.CELL");
	}
	args.End();
	return [=](Context& c) {
		if (what == kRow) {
			c.ui.RightClickRow(tree.window, tree.widget, CheckRow(c, tree, row));
		} else if (what == kCells) {
			const UIDRef table = c.TableArea(cells);
			// When the click is lost, no menu is asked for either, so neither of the lines about a
			// menu is printed.
			if (!ClickIntoDocument(c)) return;
			if (!UserSelection(c.Front()).SelectCells(table, cells.area))
				throw StepError{"the cells " + cells.written + " cannot be selected"};
			// The call names no cells, so the selection must already be made when it runs.
			UserMenus::RightClickTable();
		} else {
			RequireUsable(c, widget, "right-click");
			c.ui.RightClick(widget.window, widget.widget);
		}
		if (std::optional<MenuView> menu = UserMenus::PopUp())
			c.out << "  the menu " << Quote(menu->title) << " pops up\n";
		else
			c.out << "  no menu pops up\n";
	};
}

// Expanding and collapsing a row of a list: a click on its expander, when the row is not that way already.
Action Expand(Args& args, bool expand) {
	const WidgetRef tree = args.Widget("the list");
	const int32 row = args.Number("the row", 1, 1 << 30);
	args.End();
	return [=](Context& c) {
		const int32 index = CheckRow(c, tree, row);
		// RowsInView tells only of rows in view, so the row is scrolled there before its state is
		// read.
		if (!c.ui.ScrollTree(tree.window, tree.widget, index)) throw StepError{"row " + std::to_string(row) + " cannot be scrolled to"};
		const std::vector<RowState> rows = c.ui.RowsInView(tree.window, tree.widget);
		const auto it = std::find_if(rows.begin(), rows.end(), [&](const RowState& r) { return r.row == index; });
		// A row counts as expandable when its expander widget is present and visible. The test
		// against end() comes first, which keeps the later reads through it valid.
		const bool expandable = it != rows.end() && std::any_of(it->widgets.begin(), it->widgets.end(), [](const WidgetState& w) {
			return w.id == kTreeNodeExpanderWidgetID && w.visible;
		});
		if (!expandable)
			throw StepError{"row " + std::to_string(row) + " of " + tree.name + " has nothing to " + (expand ? "expand" : "collapse")};
		// ToggleRow flips the state, so calling it on a row that is already as wanted would do the
		// opposite of the step.
		if (it->expanded == expand) {
			c.out << "  row " << row << " is " << (expand ? "expanded" : "collapsed") << " already\n";
			return;
		}
		c.ui.ToggleRow(tree.window, tree.widget, index);
	};
}

// scroll LIST by POINTS: the rows scrolled sideways, to the right when positive, as far as the widest row in view
// goes; prints how far they are scrolled then.
Action Scroll(Args& args) {
	const WidgetRef tree = args.Widget("the list");
	if (!args.Take("by")) throw SyntaxError{"scroll LIST by POINTS"};
	// The distance is relative to where the rows stand now; a negative one moves them to the left.
	const int32 by = args.Number("the points the rows go, to the right", -(1 << 16), 1 << 16);
	args.End();
	return [=](Context& c) {
		RequireUsableKind(c, tree, "scroll", WidgetKind::kTreeView, "list");
		c.ui.ScrollTreeSideways(tree.window, tree.widget, by);
		// The position is read back because the rows may stop before the full distance; the
		// printed value is where they really are.
		const std::optional<WidgetState> after = c.ui.ReadWidget(tree.window, tree.widget);
		c.out << "  " << tree.name << " is scrolled " << Points(after ? after->scrolledSideways : 0) << " to the right\n";
	};
}

// drag rows LIST N... to row LIST M | to WIDGET [with MODS]: the rows are selected and the first of them dragged.
Action Drag(Args& args) {
	if (args.Take("header")) {
		const WidgetRef header = args.Widget("the column header");
		const int32 column = args.Number("the column whose right border is dragged", 1, 1 << 16);
		if (!args.Take("by")) throw SyntaxError{"drag header HEADER COLUMN by POINTS"};
		const int32 by = args.Number("the points the border goes, to the right", -(1 << 16), 1 << 16);
		args.End();
		return [=](Context& c) {
			// The kind is checked first because the column widths used below are those of a column
			// header.
			const WidgetState state = RequireUsableKind(c, header, "drag", WidgetKind::kColumnHeader, "column header");
			if (column > static_cast<int32>(state.widths.size()))
				throw StepError{header.name + " has " + std::to_string(state.widths.size()) + " columns"};
			// The right border of a column lies at the sum of the widths up to and including it.
			// With widths 40, 60 and 30, column 2 has its border at 100, and "by 15" drags it to
			// 115, at half the header's height.
			PMReal border = 0;
			for (int32 i = 0; i < column; ++i) border += state.widths[static_cast<std::size_t>(i)];
			const PMReal y = c.Widget(header)->GetBBox().Height() / 2;
			c.ui.DragMouse(header.window, header.widget, PMPoint(border, y), {PMPoint(border + by, y)});
		};
	}
	if (!args.Take("rows") && !args.Take("row")) throw SyntaxError{"drag what: rows or header"};
	const WidgetRef tree = args.Widget("the list");
	std::vector<int32> rows;
	while (!args.AtEnd() && !args.Take("to")) rows.push_back(args.Number("a row", 1, 1 << 30));
	// The loop above stops at "to" and consumes it, so the target comes next. No rows before it is
	// an error, as there would be nothing to drag.
	if (rows.empty()) throw SyntaxError{"missing the rows to drag"};
	std::optional<int32> toRow;
	WidgetRef target;
	if (args.Take("row")) {
		const WidgetRef list = args.Widget("the list dropped on");
		// Both drag calls take a single window for source and target, and DragRows a single list,
		// so another list is refused already while parsing.
		if (list.window != tree.window || list.widget != tree.widget) throw SyntaxError{"rows are dropped on rows of their own list"};
		toRow = args.Number("the row dropped on", 1, 1 << 30);
	} else {
		target = args.Widget("where the rows go: row LIST N or a widget");
		if (target.window != tree.window || target.IsWindow()) throw SyntaxError{"rows are dropped on a widget of their own window"};
	}
	const Modifiers modifiers = TrailingModifiers(args);
	args.End();
	return [=](Context& c) {
		std::vector<int32> indexes;
		for (int32 row : rows) indexes.push_back(CheckRow(c, tree, row));
		DragOutcome outcome;
		// In a list of 5 rows, a drop on row 6 is accepted and passed on as index 5, while row 7
		// throws.
		if (toRow) {
			// One past the last row drops below the rows.
			if (*toRow > c.ui.RowCount(tree.window, tree.widget) + 1)
				throw StepError{tree.name + " has no row " + std::to_string(*toRow) + " to drop on"};
			outcome = c.ui.DragRows(tree.window, tree.widget, indexes, *toRow - 1, modifiers);
		} else {
			// Only the lookup matters, not the pointer: the target is resolved before the drag
			// begins, and DragRowsTo takes its ID.
			c.Widget(target);
			outcome = c.ui.DragRowsTo(tree.window, tree.widget, indexes, target.widget, modifiers);
		}
		// The outcome is printed whatever it is; this step does not throw because of it.
		c.out << "  " << host::dragdrop::Describe(outcome) << "\n";
	};
}

// The mouse rests on a widget, or on a widget of a row; the tip it shows is printed and kept for expect tip.
Action Hover(Args& args) {
	// A set tree marks the row form; the widget is then looked for inside that row.
	std::optional<WidgetRef> tree;
	int32 row = 0;
	if (args.Take("row")) {
		tree = args.Widget("the list");
		row = args.Number("the row", 1, 1 << 30);
	}
	const WidgetRef widget = args.Widget(tree ? "the widget of the row" : "the widget, or row LIST N WIDGET");
	if (widget.IsWindow()) throw SyntaxError{"the mouse rests on a widget, not on a whole window"};
	args.End();
	return [=](Context& c) {
		PMString tip;
		if (tree) {
			tip = c.ui.HoverRowTip(tree->window, tree->widget, CheckRow(c, *tree, row), widget.widget);
		} else {
			RequireUsable(c, widget, "point at");
			tip = c.ui.HoverTip(widget.window, widget.widget);
		}
		// An empty tip is stored too, so a tip from an earlier hover does not linger for the next
		// expectation.
		c.lastTip = host::ui::ShownText(tip);
		c.out << "  " << (c.lastTip->empty() ? std::string("no tip") : "the tip " + Quote(*c.lastTip)) << "\n";
	};
}

// The user double-clicks the name in the row, types the new one over it and presses Return.
Action RenameRow(Args& args) {
	if (!args.Take("row")) throw SyntaxError{"a row of a list is renamed: rename row LIST N TEXT"};
	const WidgetRef tree = args.Widget("the list");
	const int32 row = args.Number("the row", 1, 1 << 30);
	const std::string text = args.Text("the new name");
	args.End();
	return [=](Context& c) {
		const int32 index = CheckRow(c, tree, row);
		// CheckRow has already vouched for the list and the row, so a refusal here is put down to
		// the row having no editable name.
		if (!c.ui.EditRowText(tree.window, tree.widget, index, text))
			throw StepError{"row " + std::to_string(row) + " of " + tree.name + " has no name the user can edit"};
	};
}

// choose LIST TEXT | choose row LIST N LIST TEXT: the entry of a drop-down list, of the window or of a row.
Action Choose(Args& args) {
	std::optional<WidgetRef> tree;
	int32 row = 0;
	if (args.Take("row")) {
		tree = args.Widget("the list of rows");
		row = args.Number("the row", 1, 1 << 30);
	}
	const WidgetRef list = args.Widget("the drop-down list");
	const std::string text = args.Text("the entry");
	args.End();
	return [=](Context& c) {
		// In the row form list gives only the ID of the drop-down inside the row; the window comes
		// from the tree.
		const bool chosen = tree ? c.ui.ChooseInRow(tree->window, tree->widget, CheckRow(c, *tree, row), list.widget, text)
								 : c.ui.Choose(list.window, list.widget, text);
		if (!chosen) throw StepError{list.name + " has no entry " + Quote(text) + " the user can choose"};
	};
}

Action Set(Args& args) {
	const WidgetRef field = args.Widget("the field");
	const std::string text = args.Text("the text");
	args.End();
	return [=](Context& c) {
		RequireUsable(c, field, "type into");
		// A drop-down list is set by choosing the entry with this text; other widgets get the text
		// typed in. The kind is read when the step runs.
		if (const auto state = c.ui.ReadWidget(field.window, field.widget); state && state->kind == WidgetKind::kDropDownList) {
			if (!c.ui.Choose(field.window, field.widget, text)) throw StepError{field.name + " has no entry " + Quote(text)};
			return;
		}
		if (!c.ui.SetText(field.window, field.widget, text)) throw StepError{field.name + " does not take the key focus"};
	};
}

// Reads the button first, then the fields and row clicks, and collects them in one answer. That
// answer goes to a dialog already open or waits for the next one.
Action Answer(Args& args) {
	UserAnswer answer;
	std::vector<std::string> steps;
	const std::string button = args.Word("the button: OK, Cancel, Yes, No, Close or its number, or file PATH");
	if (Lower(button) == "file") {
		const std::string path = args.Text("the file the user picks");
		args.End();
		return [path](Context& c) {
			c.ui.AnswerNext(UserAnswer::File(c.Path(path)));
			// A line is stored for each queued answer, here and at the end of the general form, so
			// the lines stay in the same order as the answers. An answer given to an open dialog
			// stores none.
			c.queuedAnswerLines.push_back(c.currentLine);
			c.out << "  the file waits for the next open-file dialog\n";
		};
	}
	while (!args.AtEnd()) {
		// A row of a list of the dialog, clicked where it stands among the fields.
		if (args.Take("row")) {
			const WidgetRef tree = args.Widget("a list of the dialog");
			if (tree.IsWindow()) throw SyntaxError{tree.name + " is a window, not one of its lists"};
			// Row clicks and field values enter the answer in the order written, which matters
			// when a click changes what the fields show. Row 1 is passed as index 0.
			answer.ClickRow(tree.widget, args.Number("the row", 1, 1 << 30) - 1);
			continue;
		}
		const WidgetRef field = args.Widget("a field of the dialog");
		if (field.IsWindow()) throw SyntaxError{field.name + " is a window, not one of its fields"};
		if (args.AtEnd()) throw SyntaxError{"missing the value of " + field.name};
		// Must be asked before the value is taken. Bare on, off and mixed become the states 2, 0
		// and 1, while a quoted "on" is entered as text.
		const bool quoted = args.PeekQuoted();
		const std::string value = args.Text("the value");
		const std::string word = Lower(value);
		if (!quoted && (word == "on" || word == "off" || word == "mixed"))
			answer.SetState(field.widget, word == "on" ? 2 : word == "off" ? 0 : 1);
		else
			answer.SetText(field.widget, value);
	}
	// The button is added after the fields, although the script names it first.
	const std::string b = Lower(button);
	if (b == "ok") answer.PressOK();
	else if (b == "cancel") answer.PressCancel();
	else if (b == "yes") answer.PressYes();
	else if (b == "no") answer.PressNo();
	else if (b == "close") answer.CloseBox();
	else {
		// Any other word has to be a button number from 1 to 3. The one word is wrapped in its own
		// Args, behind a blank token in the place of the step's name, to reuse the range check of
		// Number.
		Args number({Token{}, Token{button, false}});
		answer.PressButton(number.Number("the button's number", 1, 3));
	}
	return [answer](Context& c) {
		// An open dialog is answered at once, and one that cannot take the answer fails this step.
		// Otherwise the answer is queued, and whether it fits is not known yet.
		if (c.ui.IsDialogOpen()) {
			std::string unfit;
			c.ui.AnswerOpenDialog(answer, &unfit);
			if (!unfit.empty()) throw StepError{"the open dialog cannot take this answer: " + unfit};
			return;
		}
		c.ui.AnswerNext(answer);
		c.queuedAnswerLines.push_back(c.currentLine);
		c.out << "  the answer waits for the next dialog or alert\n";
	};
}

}  // namespace

// Registers each step with its first word, the usage text and its parser. Steps that differ in one
// detail share a parser through a small lambda, such as expand and collapse. A new step needs an
// entry here to be reachable, and its usage text has to be kept in line with the parser by hand.
void AddUserSteps(std::vector<StepKind>& kinds) {
	kinds.push_back({"select", "select cell(s)|text|caret|frame(s)|row(s)|nothing ...", Select});
	kinds.push_back({"panel", "panel show|hide|close PANEL", Panel});
	kinds.push_back({"focus", "focus WIDGET | focus document", Focus});
	kinds.push_back({"type", "type [WIDGET] TEXT", Type});
	kinds.push_back({"key", "key KEY...", Key});
	kinds.push_back({"click", "click WIDGET [with MODIFIERS] | click row LIST N [WIDGET | with MODIFIERS]",
					 [](Args& args) { return Click(args, 1); }});
	kinds.push_back({"doubleclick", "doubleclick WIDGET | doubleclick row LIST N", [](Args& args) { return Click(args, 2); }});
	kinds.push_back({"set", "set FIELD TEXT", Set});
	kinds.push_back({"choose", "choose LIST TEXT | choose row LIST N LIST TEXT", Choose});
	kinds.push_back({"rename", "rename row LIST N TEXT", RenameRow});
	kinds.push_back({"rightclick", "rightclick WIDGET | rightclick row LIST N | rightclick cell(s) TABLE.CELL[:CELL]", RightClick});
	kinds.push_back({"expand", "expand LIST N", [](Args& args) { return Expand(args, true); }});
	kinds.push_back({"collapse", "collapse LIST N", [](Args& args) { return Expand(args, false); }});
	kinds.push_back({"scroll", "scroll LIST by POINTS", Scroll});
	kinds.push_back({"drag", "drag rows LIST N... to row LIST M|WIDGET [with MODIFIERS] | drag header HEADER COLUMN by POINTS", Drag});
	kinds.push_back({"hover", "hover WIDGET | hover row LIST N WIDGET", Hover});
	kinds.push_back({"answer", "answer OK|Cancel|Yes|No|Close|N [FIELD VALUE | row LIST N]... | answer file PATH", Answer});
}

}  // namespace testkit::session
