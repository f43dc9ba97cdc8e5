/*
 * Copies what a widget tree shows into plain values and prints these as text. Snapshot takes the
 * root's ID and title, then SnapshotWidgets walks the panels depth first, fills a state for each
 * widget with StateOf and offers it to the extensions. Once an extension answers true, the walk
 * goes no deeper into that widget. Both forms of Describe read only the copied values, so they
 * need no live widgets.
 */
#include "widgets/WidgetSnapshot.h"

#include "CreateObject.h"
#include "IColumnWidthList.h"
#include "IDropDownListController.h"
#include "IEditBoxAttributes.h"
#include "IPanelControlData.h"
#include "IStringListControlData.h"
#include "ITextControlData.h"
#include "ITriStateControlData.h"
#include "IWindow.h"
#include "InterfacePtr.h"
#include "core/HexText.h"
#include "widgets/KeyBoard.h"
#include "widgets/WidgetExtension.h"
#include "widgets/WidgetFactory.h"
#include "widgets/Windows.h"

namespace host {
namespace ui {

namespace {

// Reads whatever interfaces the boss has; a missing one leaves the field at its default, such as
// -1 for the state. Several steps write the text and the last one wins, so their order matters.
WidgetState StateOf(IControlView* view) {
	WidgetState state;
	state.id = view->GetWidgetID();
	state.kind = view->GetWidgetKind();
	state.enabled = view->IsEnabled();
	state.visible = view->IsVisible();
	state.hilited = view->IsHilited();
	state.left = view->GetFrame().left;
	KeyBoardImpl* keyboard = HostKeyBoard();
	// Compares objects rather than pointers, as the focus and the view may be reached through
	// different interfaces of one boss.
	state.focused = keyboard && keyboard->Focus() && IsSameObject(keyboard->Focus(), view);
	if (InterfacePtr<ITextControlData> text(view, IID_ITEXTCONTROLDATA); text) state.text = ShownText(text->GetString());
	if (InterfacePtr<ITriStateControlData> tri(view, IID_ITRISTATECONTROLDATA); tri) state.state = tri->GetState();
	if (InterfacePtr<IEditBoxAttributes> box(view, IID_IEDITBOXATTRIBUTES); box) {
		state.selectionStart = box->GetSelectionStart();
		state.selectionEnd = box->GetSelectionEnd();
	}
	if (InterfacePtr<IStringListControlData> entries(view, IID_ISTRINGLISTCONTROLDATA); entries) {
		for (int32 i = 0; i < entries->Length(); ++i) state.entries.push_back(ShownText(entries->GetString(i)));
		InterfacePtr<IDropDownListController> chosen(view, IID_IDROPDOWNLISTCONTROLLER);
		// Without a controller or a choice this is -1 and the text read above stays. Otherwise it
		// indexes the entries just copied, so the loop has to run first.
		const int32 selected = chosen ? chosen->GetSelected() : -1;
		if (selected >= 0) state.text = state.entries[static_cast<std::size_t>(selected)];
	}
	if (InterfacePtr<IColumnWidthList> widths(view, IID_ICOLUMNWIDTHLIST); widths) widths->GetWidths(state.widths);
	// The sign comes from the hilite alone and replaces any text read before. An expander that is
	// also an icon keeps its sign, since the icon's name is looked up only in the else branch.
	if (view->GetWidgetID() == kTreeNodeExpanderWidgetID)
		state.text = view->IsHilited() ? "-" : "+";
	else if (state.kind == WidgetKind::kIcon && view->GetRsrcID() != 0)
		if (Windows* windows = Windows::Get()) state.text = windows->IconName(view->GetRsrcID());
	return state;
}

// Whether an area above made the widget's snapshot, what it holds included.
bool SnapshotByExtension(IControlView* view, WidgetState& state) {
	// The first extension to answer true ends the search. Each gets the state StateOf has filled,
	// so it needs to add only what is its own.
	for (const WidgetExtension& extension : WidgetExtensions())
		if (extension.snapshot && extension.snapshot(view, state)) return true;
	return false;
}

const char* KindName(WidgetKind kind) {
	switch (kind) {
		case WidgetKind::kGroup: return "group";
		case WidgetKind::kCluster: return "cluster";
		case WidgetKind::kPalettePanel: return "panel";
		case WidgetKind::kDialog: return "dialog";
		case WidgetKind::kStaticText: return "text";
		case WidgetKind::kEditBox: return "edit box";
		case WidgetKind::kButton: return "button";
		case WidgetKind::kIconButton: return "icon button";
		case WidgetKind::kTriStateButton: return "tri-state button";
		case WidgetKind::kRadioButton: return "radio button";
		case WidgetKind::kCheckBox: return "check box";
		case WidgetKind::kTreeView: return "tree view";
		case WidgetKind::kTreeNode: return "row";
		case WidgetKind::kIcon: return "icon";
		case WidgetKind::kPopupMenuButton: return "pop-up button";
		case WidgetKind::kColumnHeader: return "column header";
		case WidgetKind::kDropDownList: return "drop-down list";
		case WidgetKind::kTriStateIconButton: return "tri-state icon button";
	}
	return "widget";
}


}  // namespace

// The holder itself is not added. A widget is pushed before the walk enters it, so a group with a
// button, followed by a text, gives group, button, text.
void SnapshotWidgets(IControlView* holder, std::vector<WidgetState>& out) {
	InterfacePtr<IPanelControlData> panel(holder, IID_IPANELCONTROLDATA);
	if (!panel) return;
	for (int32 i = 0; i < panel->Length(); ++i) {
		IControlView* view = panel->GetWidget(i);
		if (!view) continue;
		WidgetState state = StateOf(view);
		const bool extended = SnapshotByExtension(view, state);
		out.push_back(std::move(state));
		if (!extended) SnapshotWidgets(view, out);
	}
}

// The pointer leads into the widgets vector, so it holds only as long as the snapshot lives and
// the vector is not changed.
const WidgetState* ViewSnapshot::Find(const WidgetID& id) const {
	for (const WidgetState& w : widgets)
		if (w.id == id) return &w;
	return nullptr;
}

// A nil root gives an empty snapshot. The title stays empty for a root without IWindow, and
// Describe then prints the root's ID in its place.
ViewSnapshot Snapshot(IControlView* root) {
	ViewSnapshot snapshot;
	if (!root) return snapshot;
	snapshot.root = root->GetWidgetID();
	if (InterfacePtr<IWindow> window(root, IID_IWINDOW); window) snapshot.title = ShownText(window->GetTitle());
	SnapshotWidgets(root, snapshot.widgets);
	return snapshot;
}

std::string Describe(const WidgetState& w) {
	std::string line = Hex(w.id.Get()) + " " + KindName(w.kind);
	// Edit boxes and static texts show their quotes even when empty, so an empty field can be seen
	// in the output. A disabled check box with the text Snap in state 2 reads, after its ID: check
	// box "Snap" selected disabled.
	if (!w.text.empty() || w.kind == WidgetKind::kEditBox || w.kind == WidgetKind::kStaticText)
		line += " \"" + w.text + "\"";
	// States 0 and -1 add nothing, so an unselected button and a widget without a state read
	// alike.
	if (w.state == 2) line += " selected";
	if (w.state == 1) line += " mixed";
	if (!w.enabled) line += " disabled";
	if (!w.visible) line += " hidden";
	if (w.focused) line += " focused";
	if (w.kind == WidgetKind::kTreeView)
		line += ": " + std::to_string(w.rowCount) + " rows, from row " + std::to_string(w.firstVisibleRow);
	return line;
}

std::string Describe(const ViewSnapshot& snapshot) {
	std::string out = (snapshot.title.empty() ? Hex(snapshot.root.Get()) : snapshot.title) + "\n";
	for (const WidgetState& w : snapshot.widgets) {
		out += "  " + Describe(w) + "\n";
		for (const RowState& row : w.rows) {
			out += "    row " + std::to_string(row.row) + " (" + row.node + ")" + (row.selected ? " selected" : "");
			// The colon comes before the first cell shown and the bar before later ones. Cells
			// Name, a hidden one and 12 give ": Name | 12"; a row with nothing to show ends after
			// its node.
			std::string sep = ": ";
			for (const WidgetState& cell : row.widgets) {
				if (!cell.visible || cell.text.empty()) continue;
				out += sep + cell.text;
				sep = " | ";
			}
			out += "\n";
		}
	}
	return out;
}

std::string ShownText(const PMString& text) {
	// Translate changes the string it is called on, so it works on a copy and the widget's own
	// text keeps its key.
	PMString shown(text);
	shown.Translate();
	return shown.GetUTF8String();
}

}  // namespace ui
}  // namespace host
