/*
 * Drives the host's panels, dialogs and tree views as a user would, and reads back what they show.
 * A user action finds its window by ID, then the widget or row in it, and hands that to the host's
 * click, key, drag or list functions while an Action holds a host entry open. Compound actions
 * such as SetText, EditRowText and DragRows chain several of these, since each step builds on the
 * focus or selection the one before it left. They end one Action before the next begins, so the
 * effects of a step have arrived when the next one looks. Alerts, dialog records and waiting
 * answers live in UserDialogs, not here.
 */
#include "UserInterface.h"

#include "IApplication.h"
#include "IDialogMgr.h"
#include "IEditBoxAttributes.h"
#include "IKeyFocus.h"
#include "InterfacePtr.h"
#include "core/HostEntry.h"
#include "dialogs/PrintDialog.h"
#include "dialogs/SelectableDialog.h"
#include "dialogs/StyleOptionsDialog.h"
#include "dialogs/UserDialogs.h"
#include "drawing/PageDrawing.h"
#include "events/EventDispatch.h"
#include "events/InLineEdit.h"
#include "menus/Menus.h"
#include "panels/Palettes.h"
#include "treeviews/TreeViewImpl.h"
#include "widgets/KeyBoard.h"
#include "widgets/WidgetFactory.h"
#include "widgets/WindowDrawing.h"
#include "widgets/Windows.h"

namespace testkit {

using host::ui::TreeViewMgrImpl;
using host::ui::UserDialogs;
using host::ui::Windows;

namespace {

// One user action: a host entry, after which the widgets of windows that closed during it go.
class Action {
public:
	// Whatever the user does next closes a pop-up in front.
	Action() { host::menus::DismissPopUp(); }
	// One object stands for one user action; a copy would sweep the closed windows a second time.
	Action(const Action&) = delete;
	Action& operator=(const Action&) = delete;
	~Action() {
		// Reset by hand because members are destroyed only after this body has run, and the sweep
		// has to come once the entry has ended. Code inside the entry may still be using widgets
		// of a window that it closed.
		fEntry.reset();
		if (Windows* windows = Windows::Get()) windows->CollectClosedWindows();
	}

private:
	// Being a member, the entry is opened before the constructor's body runs, so the pop-up is
	// dismissed inside the entry.
	std::optional<host::EntryScope> fEntry{std::in_place};
};

TreeViewMgrImpl* Tree(const UserInterface& ui, const WidgetID& root, const WidgetID& tree) {
	return host::ui::TreeViewOf(ui.Widget(root, tree));
}

// The row's widget, the tree scrolled first so that the row is in view; nil for a row the tree does not have.
IControlView* RowInView(TreeViewMgrImpl* tree, int32 row) { return tree ? tree->ShowRow(row) : nullptr; }

// Splits a key into the two values a key press takes. Return or Tab gives its character and leaves
// kNoVirtualKey; kLeft gives character 0 and kLeftArrowKey, so a caller has to pass both on.
textchar CharOf(UserInterface::Key key, IEvent::VirtualKey* virtualKey) {
	*virtualKey = IEvent::kNoVirtualKey;
	switch (key) {
		case UserInterface::Key::kReturn: return IEvent::kReturnKey;
		case UserInterface::Key::kEnter: return IEvent::kEnterKey;
		case UserInterface::Key::kEscape: return IEvent::kEscapeKey;
		case UserInterface::Key::kTab: return IEvent::kTabKey;
		case UserInterface::Key::kBackspace: return IEvent::kBackspaceKey;
		case UserInterface::Key::kDelete: return IEvent::kDeleteKey;
		case UserInterface::Key::kLeft: *virtualKey = IEvent::kLeftArrowKey; return 0;
		case UserInterface::Key::kRight: *virtualKey = IEvent::kRightArrowKey; return 0;
		case UserInterface::Key::kHome: *virtualKey = IEvent::kHomeKey; return 0;
		case UserInterface::Key::kEnd: *virtualKey = IEvent::kEndKey; return 0;
	}
	return 0;
}

}  // namespace

bool UserInterface::ShowPanel(const WidgetID& panel) {
	Action action;
	return host::ui::ShowPalette(panel);
}

bool UserInterface::HidePanel(const WidgetID& panel) {
	Action action;
	return host::ui::HidePalette(panel);
}

bool UserInterface::IsPanelShown(const WidgetID& panel) const { return host::ui::IsPaletteShown(panel); }

bool UserInterface::ClosePanel(const WidgetID& panel) {
	Action action;
	return host::ui::DestroyPalette(panel);
}

bool UserInterface::ResizePanel(const WidgetID& panel, PMReal width, PMReal height) {
	Action action;
	return host::ui::ResizePalette(panel, PMPoint(width, height));
}

IPanelControlData* UserInterface::Panel(const WidgetID& panel) const {
	IControlView* view = host::ui::FindPalette(panel);
	InterfacePtr<IPanelControlData> data(view, IID_IPANELCONTROLDATA);
	return data.get();  // the panel's boss keeps it
}

// Draws the window into a port that records operations instead of painting them, and returns a
// copy of the record.
std::vector<host::drawing::DrawOp> UserInterface::DrawWindow(const WidgetID& root) const {
	auto recording = std::make_unique<host::drawing::Recording>();
	// Taken before the move below, which leaves recording empty. The port owns the recording from
	// then on, so this pointer holds only while port lives, and the operations are copied out
	// before it goes.
	host::drawing::Recording* ops = recording.get();
	InterfacePtr<IGraphicsPort> port(host::drawing::NewPort(std::move(recording)));
	host::ui::DrawWindow(Window(root), port);
	return ops->ops;
}

bool UserInterface::RenderWindowPng(const WidgetID& root, const std::string& path, PMReal scale, std::string* error) const {
	IControlView* window = Window(root);
	if (!window) {
		if (error) *error = "no such window";
		return false;
	}
	// The picture reaches from the window's origin to the box's right and bottom edges: a box from
	// (0, 0) to (200, 120) gives 200 by 120, handed on together with the scale.
	const PMRect box = window->GetBBox();
	return host::drawing::RenderPng(box.right, box.bottom, path, scale, [&](IGraphicsPort* port) {
		// The white ground goes down first, as filling it after DrawWindow would cover the
		// widgets.
		port->setrgbcolor(1, 1, 1);
		port->fillrect(0, 0, box.right, box.bottom);
		host::ui::DrawWindow(window, port);
	}, error);
}

// Looks through the open dialogs before the palettes, so a dialog with the same root ID as a panel
// is the one found. Nearly all the other methods reach their widgets through here.
IControlView* UserInterface::Window(const WidgetID& root) const {
	Windows* windows = Windows::Get();
	if (!windows) return nullptr;
	auto& dialogs = windows->OpenDialogs();
	// Walked from the back of the list, where the front dialog stands. With kFrontDialog the first
	// entry that has a view is taken, whatever its ID.
	for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it) {
		InterfacePtr<IControlView> view(*it, IID_ICONTROLVIEW);
		// The InterfacePtr gives up its reference on return, so the caller's pointer lasts no
		// longer than the dialog itself.
		if (view && (root == kFrontDialog || view->GetWidgetID() == root)) return view.get();
	}
	// kFrontDialog names no palette, so without a dialog the answer is nil and no panel is
	// searched for.
	return root == kFrontDialog ? nullptr : host::ui::FindPalette(root);
}

IControlView* UserInterface::Widget(const WidgetID& root, const WidgetID& widget) const {
	InterfacePtr<IPanelControlData> panel(Window(root), IID_IPANELCONTROLDATA);
	// The second argument is how many levels down the search may go, enough for nested panels.
	return panel ? panel->FindWidget(widget, 9999) : nullptr;
}

bool UserInterface::Focus(const WidgetID& root, const WidgetID& widget) {
	IControlView* view = Widget(root, widget);
	if (!view) return false;
	{
		// The inner block ends the action before the focus is read, so the answer takes in
		// whatever the click set off.
		Action action;
		host::ui::ClickWidget(view);
	}
	InterfacePtr<IKeyFocus> focus(view, IID_IKEYFOCUS);
	return focus && focus->HasKeyFocus();
}

bool UserInterface::FocusDocument() {
	Action action;
	host::ui::KeyBoardImpl* keyboard = host::ui::HostKeyBoard();
	// A nil focus is what stands for the document; the result is false when there is no keyboard
	// or it did not change the focus.
	return keyboard && keyboard->SetKeyFocus(nullptr);
}

WidgetID UserInterface::FocusedWidget() const {
	host::ui::KeyBoardImpl* keyboard = host::ui::HostKeyBoard();
	InterfacePtr<IControlView> view(keyboard ? keyboard->Focus() : nullptr, IID_ICONTROLVIEW);
	return view ? view->GetWidgetID() : kInvalidWidgetID;
}

bool UserInterface::Type(const std::string& text) {
	Action action;
	bool handled = true;
	const PMString keys(text.c_str());
	// PressKey stands before handled in the test so that a refused key does not stop the ones
	// after it. For "abc" with b refused, c is still pressed and the result is false.
	for (textchar c : keys.GetText()) handled = host::ui::PressKey(c) && handled;
	return handled;
}

bool UserInterface::PressKey(Key key, const Modifiers& modifiers) {
	Action action;
	IEvent::VirtualKey virtualKey;
	const textchar c = CharOf(key, &virtualKey);
	return host::ui::PressKey(c, virtualKey, modifiers);
}

bool UserInterface::PressChar(textchar c, const Modifiers& modifiers) {
	Action action;
	return host::ui::PressKey(c, IEvent::kNoVirtualKey, modifiers);
}

bool UserInterface::Click(const WidgetID& root, const WidgetID& widget, const Modifiers& modifiers) {
	Action action;
	return host::ui::ClickWidget(Widget(root, widget), modifiers);
}

bool UserInterface::RightClick(const WidgetID& root, const WidgetID& widget, const Modifiers& modifiers) {
	Action action;
	return host::ui::ClickWidget(Widget(root, widget), modifiers, true);
}

bool UserInterface::DoubleClick(const WidgetID& root, const WidgetID& widget, const Modifiers& modifiers) {
	Action action;
	return host::ui::ClickWidget(Widget(root, widget), modifiers, false, 2);
}

bool UserInterface::ClickAt(const WidgetID& root, const PMPoint& where, const Modifiers& modifiers) {
	Action action;
	return host::ui::ClickAt(Window(root), where, modifiers);
}

bool UserInterface::DragMouse(const WidgetID& root, const WidgetID& widget, const PMPoint& from,
							  const std::vector<PMPoint>& through) {
	Action action;
	IControlView* view = Widget(root, widget);
	if (!view) return false;
	const PMRect box = view->GetBBox();
	// Shifts a point from the widget's corner to the window's: with the box's left top at (40,
	// 10), the point (5, 3) becomes (45, 13).
	auto inWindow = [&](const PMPoint& p) { return PMPoint(box.left + p.x, box.top + p.y); };
	std::vector<PMPoint> points;
	for (const PMPoint& p : through) points.push_back(inWindow(p));
	return host::ui::DragMouse(view, inWindow(from), points);
}

bool UserInterface::SetText(const WidgetID& root, const WidgetID& field, const std::string& text) {
	// Without the focus the keys would go to some other widget, so nothing is typed.
	if (!Focus(root, field)) return false;
	{
		Action action;
		// The field is looked up again instead of being carried over from Focus, whose click may
		// have changed the window.
		InterfacePtr<IEditBoxAttributes> box(Widget(root, field), IID_IEDITBOXATTRIBUTES);
		if (box) box->SelectAll();
	}
	// Typing an empty string presses no key and would leave the old text selected but in place;
	// Backspace deletes the selection.
	if (text.empty()) return PressKey(Key::kBackspace);
	return Type(text);
}

bool UserInterface::Choose(const WidgetID& root, const WidgetID& list, const std::string& text) {
	Action action;
	return host::ui::ChooseEntry(Widget(root, list), text);
}

bool UserInterface::SelectText(const WidgetID& root, const WidgetID& field, int32 start, int32 end) {
	if (!Focus(root, field)) return false;
	Action action;
	InterfacePtr<IEditBoxAttributes> box(Widget(root, field), IID_IEDITBOXATTRIBUTES);
	if (box) box->SetSelection(start, end);
	// Tells only that the field has a text selection to set, not that the range from start to end
	// fitted its text.
	return box != nullptr;
}

int32 UserInterface::RowCount(const WidgetID& root, const WidgetID& tree) const {
	TreeViewMgrImpl* view = Tree(*this, root, tree);
	return view ? view->GetRowCount() : 0;
}

bool UserInterface::ClickRow(const WidgetID& root, const WidgetID& tree, int32 row, const Modifiers& modifiers) {
	Action action;
	return host::ui::ClickWidget(RowInView(Tree(*this, root, tree), row), modifiers);
}

bool UserInterface::RightClickRow(const WidgetID& root, const WidgetID& tree, int32 row, const WidgetID& widget) {
	// The row's own handler may pop up a menu; it stays for the user's next action.
	Action action;
	IControlView* rowView = RowInView(Tree(*this, root, tree), row);
	InterfacePtr<IPanelControlData> cells(rowView, IID_IPANELCONTROLDATA);
	// Without a valid widget ID the click goes to the row itself, and likewise when the row is no
	// panel. A valid ID that the row lacks gives nil, not the row.
	IControlView* target = widget.IsValid() && cells ? cells->FindWidget(widget, 9999) : rowView;
	return host::ui::ClickWidget(target, {}, true);
}

// A widget of a row in view, nil when the row or the widget is not there.
static IControlView* WidgetOfRow(const UserInterface& ui, const WidgetID& root, const WidgetID& tree, int32 row, const WidgetID& widget) {
	// RowInView scrolls the tree, so even this lookup can change what is in view and belongs
	// inside an Action.
	InterfacePtr<IPanelControlData> cells(RowInView(Tree(ui, root, tree), row), IID_IPANELCONTROLDATA);
	return cells ? cells->FindWidget(widget, 9999) : nullptr;
}

bool UserInterface::ClickRowWidget(const WidgetID& root, const WidgetID& tree, int32 row, const WidgetID& widget) {
	Action action;
	IControlView* target = WidgetOfRow(*this, root, tree, row, widget);
	return target && host::ui::ClickWidget(target);
}

bool UserInterface::ChooseInRow(const WidgetID& root, const WidgetID& tree, int32 row, const WidgetID& list,
								const std::string& text) {
	Action action;
	IControlView* target = WidgetOfRow(*this, root, tree, row, list);
	// A target that is itself a panel is taken as a pop-up wrapped around the list, and the list
	// inside replaces it. A plain drop-down list has no panel data and is used as it is.
	if (InterfacePtr<IPanelControlData> popup(target, IID_IPANELCONTROLDATA); popup)
		target = popup->FindWidget(kDropDownListWidgetID, 9999);
	return host::ui::ChooseEntry(target, text);
}

bool UserInterface::DoubleClickRow(const WidgetID& root, const WidgetID& tree, int32 row, const WidgetID& widget) {
	Action action;
	IControlView* rowView = RowInView(Tree(*this, root, tree), row);
	InterfacePtr<IPanelControlData> cells(rowView, IID_IPANELCONTROLDATA);
	IControlView* target = widget.IsValid() && cells ? cells->FindWidget(widget, 9999) : rowView;
	return host::ui::ClickWidget(target, {}, false, 2);
}

bool UserInterface::EditRowText(const WidgetID& root, const WidgetID& tree, int32 row, const std::string& text) {
	{
		Action action;
		IControlView* inLineEdit = host::ui::InLineEditIn(RowInView(Tree(*this, root, tree), row));
		// The double click is what starts the edit; returning from inside the block still ends the
		// action properly.
		if (!inLineEdit || !host::ui::ClickWidget(inLineEdit, {}, false, 2)) return false;
	}
	// Checked once the double click's action has ended. If the edit did not start, the text and
	// the Return would land in whichever widget has the focus.
	if (FocusedWidget() != kInLineEditBoxWidgetID) return false;
	// The result of typing is not looked at: what is returned is whether the final Return was
	// handled. Typing replaces the old text only if the edit starts with it selected.
	if (!text.empty()) Type(text);
	else PressKey(Key::kBackspace);
	return PressKey(Key::kReturn);
}

bool UserInterface::SelectRows(const WidgetID& root, const WidgetID& tree, const std::vector<int32>& rows) {
	if (rows.empty()) {
		// The click goes to the tree widget itself instead of a row.
		Action action;
		return host::ui::ClickWidget(Widget(root, tree));
	}
	// The first click carries no modifier, so it starts a new selection. For rows 2, 5 and 7 that
	// is a plain click on 2, then Cmd-clicks on 5 and 7, each an action of its own.
	bool clicked = ClickRow(root, tree, rows.front());
	Modifiers cmd;
	cmd.cmd = true;
	// ClickRow comes first in the test, so the remaining rows are clicked even after one has
	// failed.
	for (std::size_t i = 1; i < rows.size(); ++i) clicked = ClickRow(root, tree, rows[i], cmd) && clicked;
	return clicked;
}

bool UserInterface::ScrollTree(const WidgetID& root, const WidgetID& tree, int32 firstRow) {
	Action action;
	TreeViewMgrImpl* view = Tree(*this, root, tree);
	if (view) view->ScrollToRow(firstRow);
	// True means the tree was found, not that firstRow exists or ended up at the top.
	return view != nullptr;
}

bool UserInterface::ScrollTreeSideways(const WidgetID& root, const WidgetID& tree, PMReal by) {
	Action action;
	TreeViewMgrImpl* view = Tree(*this, root, tree);
	if (view) view->ScrollSideways(by);
	return view != nullptr;
}

bool UserInterface::ToggleRow(const WidgetID& root, const WidgetID& tree, int32 row) {
	Action action;
	InterfacePtr<IPanelControlData> cells(RowInView(Tree(*this, root, tree), row), IID_IPANELCONTROLDATA);
	IControlView* expander = cells ? cells->FindWidget(kTreeNodeExpanderWidgetID, 9999) : nullptr;
	return host::ui::ClickWidget(expander);
}

std::vector<RowState> UserInterface::RowsInView(const WidgetID& root, const WidgetID& tree) const {
	const ViewSnapshot snapshot = Read(root);
	const WidgetState* state = snapshot.Find(tree);
	// Copied out, because state points into the snapshot, which goes when this method returns.
	return state ? state->rows : std::vector<RowState>();
}

DragOutcome UserInterface::DragRows(const WidgetID& root, const WidgetID& tree, const std::vector<int32>& rows,
									int32 toRow, const Modifiers& modifiers) {
	// Selecting runs its own actions and has to be over before the one below begins. An empty list
	// has no first row to drag, and it must not reach SelectRows, which would click the tree.
	if (rows.empty() || !SelectRows(root, tree, rows)) return DragOutcome();
	Action action;
	TreeViewMgrImpl* view = Tree(*this, root, tree);
	// Scrolls the dragged row into view before the drag begins.
	IControlView* from = RowInView(view, rows.front());
	return host::dragdrop::DragAndDrop(
		from,
		[&] {
			host::dragdrop::DropPlace place;
			// The drop row is looked up only when the drag asks for its place. Doing it earlier
			// could scroll the dragged row away again before the mouse is pressed on it.
			if (IControlView* onto = RowInView(view, toRow)) {
				place.widget = onto;
				place.where = onto->GetBBox().GetCenter();
				return place;
			}
			// Below the last row: inside the tree, under its rows.
			place.widget = Widget(root, tree);
			// In a tree whose box has left 0 and bottom 200 the drop is at (1, 199), just inside
			// the lower left corner. If the tree is gone, the place has no widget.
			const PMRect box = place.widget ? place.widget->GetBBox() : PMRect();
			place.where = PMPoint(box.left + 1, box.bottom - 1);
			return place;
		},
		modifiers);
}

DragOutcome UserInterface::DragRowsTo(const WidgetID& root, const WidgetID& tree, const std::vector<int32>& rows,
									  const WidgetID& widget, const Modifiers& modifiers) {
	if (rows.empty() || !SelectRows(root, tree, rows)) return DragOutcome();
	Action action;
	IControlView* from = RowInView(Tree(*this, root, tree), rows.front());
	return host::dragdrop::DragAndDrop(
		from,
		[&] {
			host::dragdrop::DropPlace place;
			// Found only when the drag asks for it; a widget the window lacks leaves the place
			// without one.
			place.widget = Widget(root, widget);
			if (place.widget) place.where = place.widget->GetBBox().GetCenter();
			return place;
		},
		modifiers);
}

PMString UserInterface::HoverTip(const WidgetID& root, const WidgetID& widget) {
	Action action;
	return host::ui::TipOf(Widget(root, widget));
}

PMString UserInterface::HoverRowTip(const WidgetID& root, const WidgetID& tree, int32 row, const WidgetID& widget) {
	Action action;
	// The row is scrolled into view first, as its widgets can only be searched once the row has
	// one.
	InterfacePtr<IPanelControlData> cells(RowInView(Tree(*this, root, tree), row), IID_IPANELCONTROLDATA);
	return host::ui::TipOf(cells ? cells->FindWidget(widget, 9999) : nullptr);
}

void UserInterface::AnswerNext(const UserAnswer& answer) {
	// Without a UserDialogs the answer is dropped, which PendingAnswers shows by staying at 0.
	if (UserDialogs* ui = UserDialogs::Get()) ui->QueueAnswer(answer);
}

InterfacePtr<IDialog> UserInterface::OpenDialog(const PluginID& plugin, RsrcID layout,
												const std::function<void(IPMUnknown*)>& input, bool wait) {
	Action action;
	// A host without a session gives a nil application, and that nil runs on through the manager
	// to the dialog, so the one test below covers every step.
	InterfacePtr<IApplication> app(fHost.Session() ? fHost.Session()->QueryApplication() : nullptr);
	InterfacePtr<IDialogMgr> dialogMgr(app, IID_IDIALOGMGR);
	InterfacePtr<IDialog> dialog(dialogMgr ? dialogMgr->CreateNewDialog(RsrcSpec(MLocaleSetting::GetLocale(), plugin,
																				 kViewRsrcType, layout),
																		IDialog::kMovableModal)
										   : nullptr);
	if (!dialog) return dialog;
	// Has to come before Open, so that the dialog finds its input when it opens.
	if (input) input(dialog);
	dialog->Open();
	// The wait happens inside this action, so the widgets of the closed dialog are swept only
	// after it is over.
	if (wait) dialog->WaitForDialog();
	return dialog;
}

std::size_t UserInterface::PendingAnswers() const {
	UserDialogs* ui = UserDialogs::Get();
	return ui ? ui->PendingAnswers() : 0;
}

// The result tells whether a dialog was open, not whether the answer was carried out: an answer
// that does not fit returns true with the reason in unfit. When it does fit, unfit is left as it
// was.
bool UserInterface::AnswerOpenDialog(const UserAnswer& answer, std::string* unfit) {
	IControlView* dialog = Window(kFrontDialog);
	if (!dialog) return false;
	Action action;
	// Window gives an uncounted pointer, and a step may close the dialog. These references keep
	// its boss alive until the loop has ended.
	InterfacePtr<IControlView> hold(dialog, IID_ICONTROLVIEW);
	InterfacePtr<IDialog> open(dialog, IID_IDIALOG);
	// The whole answer is checked before the first step runs, so one that does not fit leaves the
	// dialog untouched.
	if (std::string why = host::ui::UnfitSteps(hold, answer); !why.empty()) {
		if (unfit) *unfit = std::move(why);
		return true;
	}
	for (const UserAnswer::Action& step : answer.actions) {
		// A step may close the dialog. If the second of three steps presses its OK button and it
		// closes, the third is not applied.
		if (!open || !open->IsOpen()) break;
		host::ui::ApplyToDialog(hold, step);
	}
	return true;
}


bool UserInterface::IsDialogOpen() const { return Window(kFrontDialog) != nullptr; }

const std::vector<AlertRecord>& UserInterface::Alerts() const {
	// Gives the returned reference something that outlives the call when there is no UserDialogs;
	// Dialogs does the same.
	static const std::vector<AlertRecord> none;
	UserDialogs* ui = UserDialogs::Get();
	return ui ? ui->Alerts() : none;
}

const std::vector<DialogRecord>& UserInterface::Dialogs() const {
	static const std::vector<DialogRecord> none;
	UserDialogs* ui = UserDialogs::Get();
	return ui ? ui->Dialogs() : none;
}

void UserInterface::ClearRecords() {
	if (UserDialogs* ui = UserDialogs::Get()) {
		// Empties the records only; answers still waiting in the queue stay there. References
		// handed out by Alerts and Dialogs remain valid but now see empty lists.
		ui->Alerts().clear();
		ui->Dialogs().clear();
	}
}

ViewSnapshot UserInterface::Read(const WidgetID& root) const { return host::ui::Snapshot(Window(root)); }

std::optional<WidgetState> UserInterface::ReadWidget(const WidgetID& root, const WidgetID& widget) const {
	const ViewSnapshot snapshot = Read(root);
	// Returned by value, since the snapshot that state points into is local.
	if (const WidgetState* state = snapshot.Find(widget)) return *state;
	return std::nullopt;
}

std::string UserInterface::Describe(const WidgetID& root) const { return host::ui::Describe(Read(root)); }

std::map<WidgetID, host::ui::PanelBytes> UserInterface::SavedPanelData() const {
	// Panels that are open may hold data not yet in the store, so they write it before the store
	// is read.
	host::ui::WriteAllPaletteData();
	InterfacePtr<host::ui::IPanelDataStore> store(host::ui::QuerySessionPanelDataStore());
	return store ? store->GetAll() : std::map<WidgetID, host::ui::PanelBytes>();
}

void UserInterface::RestorePanelData(const std::map<WidgetID, host::ui::PanelBytes>& data) {
	InterfacePtr<host::ui::IPanelDataStore> store(host::ui::QuerySessionPanelDataStore());
	// Without a session store nothing is restored and nothing is reported.
	if (store) store->SetAll(data);
}

IDialog::Outcome UserInterface::EditParagraphStyle(const UIDRef& style) {
	Action action;
	// The modal dialog is run within this call, so its answer has to be queued with AnswerNext
	// beforehand.
	return host::ui::OpenParaStyleOptions(style);
}

IDialog::Outcome UserInterface::Print(const UIDRef& document, const std::string& path, std::string* error) {
	Action action;
	std::string why;
	const IDialog::Outcome outcome = host::ui::PrintWithDialog(document, path, &why);
	// Written whatever the outcome, so a message from an earlier call does not linger.
	if (error) *error = why;
	return outcome;
}

}  // namespace testkit
