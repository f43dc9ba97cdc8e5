#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "IControlView.h"
#include "IDialog.h"
#include "IPanelControlData.h"
#include "InterfacePtr.h"
#include "PMString.h"
#include "TestHost.h"
#include "UIDRef.h"
#include "dialogs/UserAnswer.h"
#include "dragdrop/DragAndDrop.h"
#include "drawing/GraphicsPort.h"
#include "events/HostEvent.h"
#include "panels/PanelData.h"
#include "widgets/WidgetSnapshot.h"

namespace testkit {

using host::dragdrop::DragOutcome;
using host::ui::AlertRecord;
using host::ui::DialogRecord;
using host::ui::Modifiers;
using host::ui::RowState;
using host::ui::UserAnswer;
using host::ui::ViewSnapshot;
using host::ui::WidgetState;

// The user in front of the host's palette panels and dialogs. Every action is one host entry: when it returns, the
// scheduled commands and lazy notifications it caused have arrived.
//
// A window is named by a palette panel's WidgetID or by an open dialog's root WidgetID (the front one first);
// kFrontDialog names the dialog in front. Widgets are found in their window by WidgetID at any depth.
class UserInterface {
public:
	static constexpr WidgetID kFrontDialog{0xFFFFFFFF};

	enum class Key { kReturn, kEnter, kEscape, kTab, kBackspace, kDelete, kLeft, kRight, kHome, kEnd };

	explicit UserInterface(TestHost& host) : fHost(host) {}

	// Palette panels. A panel is made the first time it is shown; closing it makes it go, with its saved data kept
	// in the session workspace for when it is made again.
	bool ShowPanel(const WidgetID& panel);
	bool HidePanel(const WidgetID& panel);
	bool IsPanelShown(const WidgetID& panel) const;
	bool ClosePanel(const WidgetID& panel);
	// The user drags the panel to the size; the panel's view decides what it gets.
	bool ResizePanel(const WidgetID& panel, PMReal width, PMReal height);
	// The panel's widgets (not counted), nil when the panel was not made.
	IPanelControlData* Panel(const WidgetID& panel) const;

	// Widgets.
	IControlView* Window(const WidgetID& root) const;  // not counted
	IControlView* Widget(const WidgetID& root, const WidgetID& widget) const;  // not counted
	// Clicks into the widget; false when it did not get the key focus.
	bool Focus(const WidgetID& root, const WidgetID& widget);
	// Clicks into the document: the key focus leaves the widgets, if the one that has it lets it go.
	bool FocusDocument();
	WidgetID FocusedWidget() const;
	// Types into the widget with the key focus, key by key.
	bool Type(const std::string& text);
	bool PressKey(Key key, const Modifiers& modifiers = {});
	bool PressChar(textchar c, const Modifiers& modifiers = {});
	bool Click(const WidgetID& root, const WidgetID& widget, const Modifiers& modifiers = {});
	bool RightClick(const WidgetID& root, const WidgetID& widget, const Modifiers& modifiers = {});
	bool DoubleClick(const WidgetID& root, const WidgetID& widget, const Modifiers& modifiers = {});
	bool ClickAt(const WidgetID& root, const PMPoint& where, const Modifiers& modifiers = {});
	// Presses the mouse on the widget at a point, moves it with the button held through the points and lets go at the
	// last; the points are in the widget's own coordinates, from its left top corner.
	bool DragMouse(const WidgetID& root, const WidgetID& widget, const PMPoint& from, const std::vector<PMPoint>& through);
	// Clicks into the field, selects its text and types the new one.
	bool SetText(const WidgetID& root, const WidgetID& field, const std::string& text);
	// Opens the drop-down list and chooses the entry that reads as the text; false when it cannot.
	bool Choose(const WidgetID& root, const WidgetID& list, const std::string& text);
	// Clicks into the field and selects the characters from start to end.
	bool SelectText(const WidgetID& root, const WidgetID& field, int32 start, int32 end);

	// Tree views: rows count from 0 over every row shown (children under an expanded row follow it); a row out of
	// view is scrolled to first, as the user would.
	int32 RowCount(const WidgetID& root, const WidgetID& tree) const;
	bool ClickRow(const WidgetID& root, const WidgetID& tree, int32 row, const Modifiers& modifiers = {});
	bool RightClickRow(const WidgetID& root, const WidgetID& tree, int32 row, const WidgetID& widget = kInvalidWidgetID);
	// Clicks a widget of the row; chooses the entry of the row's drop-down list (or of the one inside a pop-up of it)
	// that reads as the text.
	bool ClickRowWidget(const WidgetID& root, const WidgetID& tree, int32 row, const WidgetID& widget);
	bool ChooseInRow(const WidgetID& root, const WidgetID& tree, int32 row, const WidgetID& list, const std::string& text);
	// On the row, or on one of its widgets.
	bool DoubleClickRow(const WidgetID& root, const WidgetID& tree, int32 row, const WidgetID& widget = kInvalidWidgetID);
	// Edits the text of the row in place: a double click on its in-line edit, the text typed over the old one, and
	// Return. False when the row holds no in-line edit or its edit did not start.
	bool EditRowText(const WidgetID& root, const WidgetID& tree, int32 row, const std::string& text);
	// A click on the first row, Cmd-clicks on the others; no rows: a click beside the rows.
	bool SelectRows(const WidgetID& root, const WidgetID& tree, const std::vector<int32>& rows);
	bool ScrollTree(const WidgetID& root, const WidgetID& tree, int32 firstRow);
	// Scrolls the rows sideways by the distance, to the right when positive, as far as the widest row in view goes.
	bool ScrollTreeSideways(const WidgetID& root, const WidgetID& tree, PMReal by);
	// Clicks the row's expander.
	bool ToggleRow(const WidgetID& root, const WidgetID& tree, int32 row);
	std::vector<RowState> RowsInView(const WidgetID& root, const WidgetID& tree) const;

	// Drag and drop: the rows are selected (as SelectRows does), then the first of them is dragged and dropped on a
	// row of the same tree (a row past the last: below the rows) or on a widget of the window, with the modifiers
	// held. How the drag ended: no drag, refused, or dropped and with what result.
	DragOutcome DragRows(const WidgetID& root, const WidgetID& tree, const std::vector<int32>& rows, int32 toRow,
						 const Modifiers& modifiers = {});
	DragOutcome DragRowsTo(const WidgetID& root, const WidgetID& tree, const std::vector<int32>& rows,
						   const WidgetID& widget, const Modifiers& modifiers = {});

	// Tips: the mouse rests on the widget, or on a widget of a row.
	PMString HoverTip(const WidgetID& root, const WidgetID& widget);
	PMString HoverRowTip(const WidgetID& root, const WidgetID& tree, int32 row, const WidgetID& widget);

	// Dialogs and alerts. Answers wait in a queue for the next dialog or alert that comes up modally; a dialog that
	// was opened without waiting stays open for AnswerOpenDialog. An answer the dialog cannot take (a widget or
	// button it lacks) is not done at all: AnswerOpenDialog then tells why in unfit, and a waiting answer's dialog or
	// alert record tells it.
	void AnswerNext(const UserAnswer& answer);
	// Opens a plug-in's dialog from its layout as a menu action would, modally, once input (given the dialog's boss)
	// has put the dialog's input on it; with wait, the next answer waiting is its user's part and it has closed on
	// return, else it stays open for AnswerOpenDialog. Held, so that what the dialog hands back on its boss can be
	// read once it has closed; nil when the dialog cannot be made.
	InterfacePtr<IDialog> OpenDialog(const PluginID& plugin, RsrcID layout,
									 const std::function<void(IPMUnknown* dialog)>& input = {}, bool wait = false);
	std::size_t PendingAnswers() const;
	bool AnswerOpenDialog(const UserAnswer& answer, std::string* unfit = nullptr);
	bool IsDialogOpen() const;
	const std::vector<AlertRecord>& Alerts() const;
	const std::vector<DialogRecord>& Dialogs() const;
	void ClearRecords();

	// The host's selectable dialogs, modal: the answers come from the queue. The paragraph style's options; the
	// Print dialog on a document, whose OK prints it into a PDF file at the path (error then tells why it did not).
	IDialog::Outcome EditParagraphStyle(const UIDRef& style);
	IDialog::Outcome Print(const UIDRef& document, const std::string& path, std::string* error = nullptr);

	// What the user sees.
	ViewSnapshot Read(const WidgetID& root) const;
	// What the window's custom-drawn widgets draw, as a recording port keeps it (device coordinates: the window's);
	// and a picture of the window as a PNG file at the scale, on white. False, with why, when it cannot be written.
	std::vector<host::drawing::DrawOp> DrawWindow(const WidgetID& root) const;
	bool RenderWindowPng(const WidgetID& root, const std::string& path, PMReal scale = 2, std::string* error = nullptr) const;
	std::optional<WidgetState> ReadWidget(const WidgetID& root, const WidgetID& widget) const;
	std::string Describe(const WidgetID& root) const;

	// The panels' saved data in the session workspace; giving it to a new host before its panels are made carries
	// it over, as a session saved and started again would.
	std::map<WidgetID, host::ui::PanelBytes> SavedPanelData() const;
	void RestorePanelData(const std::map<WidgetID, host::ui::PanelBytes>& data);

private:
	TestHost& fHost;
};

}  // namespace testkit
