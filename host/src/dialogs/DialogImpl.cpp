/*
 * Runs a dialog from its view resource to its end: the manager builds it hidden, Open fills and
 * shows it, WaitForDialog plays the user's queued answer, and Close settles the outcome. A movable
 * modal dialog holds a journal level from Open to Close, so its changes are kept on OK and taken
 * back otherwise. What was shown, answered and refused goes into a DialogRecord, found by index.
 * EndDialogWithOK is the path that validates and applies before closing.
 */
#include "dialogs/DialogImpl.h"

#include "CPMUnknown.h"
#include "IControlView.h"
#include "IDialogController.h"
#include "IDialogMgr.h"
#include "IEditBoxAttributes.h"
#include "IEventHandler.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "IWindow.h"
#include "PlugInRegistration.h"
#include "core/HostEntry.h"
#include "core/Journal.h"
#include "dialogs/SelectableDialog.h"
#include "dialogs/TakeBackChanges.h"
#include "dialogs/UserAnswer.h"
#include "dialogs/UserDialogs.h"
#include "treeviews/TreeViewImpl.h"
#include "widgets/KeyBoard.h"
#include "widgets/WidgetFactory.h"
#include "widgets/Windows.h"

namespace host {
namespace ui {

namespace {

IActiveContext* ActiveContext() {
	ISession* session = GetExecutionContextSession();
	return session ? session->GetActiveContext() : nullptr;
}

// The pointer is good only until the next dialog adds its record, since the vector may then move.
// Callers therefore look it up afresh, and an index of -1, before Open, gives null.
DialogRecord* RecordAt(int32 index) {
	UserDialogs* dialogs = UserDialogs::Get();
	if (!dialogs || index < 0 || index >= static_cast<int32>(dialogs->Dialogs().size())) return nullptr;
	return &dialogs->Dialogs()[static_cast<std::size_t>(index)];
}

void FocusFirstField(IControlView* root) {
	KeyBoardImpl* keyboard = HostKeyBoard();
	if (!keyboard) return;
	for (auto& widget : WidgetsBelow(root)) {
		InterfacePtr<IEventHandler> handler(widget, IID_IEVENTHANDLER);
		if (!handler || !handler->WantsTabKeyFocus() || !CanTakeFocus(widget)) continue;
		if (keyboard->SetKeyFocus(widget))
			if (InterfacePtr<IEditBoxAttributes> box(widget, IID_IEDITBOXATTRIBUTES); box) box->SelectAll();
		// The first widget that qualifies ends the search, even when the keyboard refused it the
		// focus.
		return;
	}
}

}  // namespace

DialogImpl::~DialogImpl() = default;

IControlView* DialogImpl::GetDialogPanel() const {
	InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
	return view.get();  // the boss keeps it
}

void DialogImpl::SetSource(const RsrcSpec& spec, DialogType type) {
	fPlugin = spec.GetPluginID();
	fRsrcID = spec.GetRsrcID();
	fType = type;
}

// A dialog opens once in its life: fEverOpened is not reset, so a second call after Close does
// nothing.
void DialogImpl::Open(IPMUnknown*) {
	Windows* windows = Windows::Get();
	UserDialogs* dialogs = UserDialogs::Get();
	InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
	if (fOpen || fEverOpened || !windows || !dialogs || !view) return;
	EntryScope entry;
	fEverOpened = true;
	DialogRecord record;
	record.plugin = fPlugin;
	record.rsrcID = fRsrcID;
	record.root = view->GetWidgetID();
	if (InterfacePtr<IWindow> window(this, IID_IWINDOW); window) record.title = ShownText(window->GetTitle());
	// Taken before the record is added, so it is the new record's index: with three records
	// already there, it is 3.
	fRecord = static_cast<int32>(dialogs->Dialogs().size());
	dialogs->Dialogs().push_back(std::move(record));

	// What is done while a modal dialog is open stays only when it ends with OK.
	if (fType == kMovableModal) {
		// The level opens before the controllers fill the fields, so what they change is covered
		// by it too. Close ends it through fHolds.
		Journal::Hold();
		fHolds = true;
	}
	for (const InterfacePtr<IDialogController>& controller : ControllersOf(this))
		controller->InitializeDialogFields(ActiveContext());
	if (KeyBoardImpl* keyboard = HostKeyBoard(); keyboard && fType == kMovableModal) keyboard->EnterModal();
	fOpen = true;
	fOutcome = kStillOpen;
	IPMUnknown* boss = BossOf(this);
	// The open list's InterfacePtr takes over a reference without adding one, so it is added here.
	boss->AddRef();
	windows->OpenDialogs().emplace_back(boss);
	view->Show(kTrue);
	// The rows are made before the window counts as shown, so that the attachment below is their only one.
	for (auto& widget : WidgetsBelow(view))
		if (TreeViewMgrImpl* tree = TreeViewOf(widget)) tree->ChangeRoot(kFalse);
	windows->SetWindowShown(boss, true);
	AttachObservers(view);
	// fOpen is read again because the calls since it was set may have closed the dialog.
	if (fOpen) FocusFirstField(view);
}

// Plays one answer from the queue and returns with the dialog closed, also when no answer was
// waiting.
void DialogImpl::WaitForDialog(bool16) {
	Windows* windows = Windows::Get();
	UserDialogs* dialogs = UserDialogs::Get();
	if (!fOpen || !windows || !dialogs) return;
	InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
	UserAnswer answer;
	const bool answered = dialogs->TakeAnswer(&answer);
	// The snapshot is taken before any step is played, so it holds what the user was answering;
	// Close takes the one of the final state.
	if (DialogRecord* record = RecordAt(fRecord)) {
		record->shown = Snapshot(view);
		record->answered = answered;
	}
	// An answer is played whole or not at all: one unfit step drops every step, and the dialog is
	// then cancelled below.
	if (std::string unfit = UnfitSteps(view, answer); !unfit.empty()) {
		if (DialogRecord* record = RecordAt(fRecord)) record->unfitAnswer = std::move(unfit);
		answer.actions.clear();
	}
	for (const UserAnswer::Action& action : answer.actions) {
		// A step may end the dialog, and the steps after it then have nothing to act on.
		if (!fOpen) break;
		ApplyToDialog(view, action);
	}
	// The user left the dialog without ending it: it is cancelled.
	if (fOpen) Close(kCancelled);
	windows->CollectClosedWindows();
}

// May be called from within a step or a button's message, so the window is only put on the closed
// list here and collected later.
void DialogImpl::Close(Outcome outcome) {
	Windows* windows = Windows::Get();
	if (!fOpen || !windows) return;
	EntryScope entry;
	InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
	// Cleared first, so that a Close reached again from the calls below returns at once.
	fOpen = false;
	// A closed dialog cannot report kStillOpen, so that becomes kClosed, which takes changes back
	// just as Cancel does.
	fOutcome = outcome == kStillOpen ? kClosed : outcome;
	if (fHolds) {
		fHolds = false;
		if (fOutcome == kOK)
			Journal::Keep();
		else
			TakeBackDialogChanges();
	}
	if (DialogRecord* record = RecordAt(fRecord)) {
		record->closing = Snapshot(view);
		record->outcome = fOutcome;
	}
	DetachObservers(view);
	IPMUnknown* boss = BossOf(this);
	if (KeyBoardImpl* keyboard = HostKeyBoard()) {
		keyboard->DropFocusWithin(view);
		if (fType == kMovableModal) keyboard->LeaveModal();
	}
	windows->SetWindowShown(boss, false);
	view->Hide();
	auto& open = windows->OpenDialogs();
	for (auto it = open.begin(); it != open.end(); ++it)
		if (it->get() == boss) {
			// This drops the reference Open added; view still holds the boss for the call after
			// the loop.
			open.erase(it);
			break;
		}
	windows->AddClosedWindow(boss);
}

void DialogImpl::RecordRefusal(const WidgetID& field) {
	if (DialogRecord* record = RecordAt(fRecord)) record->refusedFields.push_back(field);
}

void EndDialogWithOK(IPMUnknown* dialogBoss) {
	InterfacePtr<IDialog> dialog(dialogBoss, IID_IDIALOG);
	if (!dialog || !dialog->IsOpen()) return;
	EntryScope entry;
	// OK ends the entry of the field being typed into, as a click elsewhere would: its text is judged first.
	EndFieldEntry(dialogBoss);
	// Committing the text can notify observers, and one of them may have closed the dialog.
	if (!dialog->IsOpen()) return;
	const std::vector<InterfacePtr<IDialogController>> controllers = ControllersOf(dialogBoss);
	// All controllers validate before any applies, so a refusal by the last one leaves nothing
	// half applied. A valid widget ID means that field is refused.
	for (const InterfacePtr<IDialogController>& controller : controllers) {
		const WidgetID refused = controller->ValidateDialogFields(ActiveContext());
		if (!refused.IsValid()) continue;
		if (auto* impl = dynamic_cast<DialogImpl*>(dialog.get())) impl->RecordRefusal(refused);
		// The refused field may be on a panel that is not selected, so its panel is shown before
		// the focus is set.
		ShowPanelHolding(dialogBoss, refused);
		InterfacePtr<IPanelControlData> panel(dialogBoss, IID_IPANELCONTROLDATA);
		if (panel && panel->SetKeyboardFocus(refused))
			if (InterfacePtr<IEditBoxAttributes> box(panel->FindWidget(refused, 9999), IID_IEDITBOXATTRIBUTES); box)
				box->SelectAll();
		return;
	}
	for (const InterfacePtr<IDialogController>& controller : controllers)
		controller->ApplyDialogFields(ActiveContext(), kOKButtonWidgetID);
	// A controller may have closed the dialog itself while applying.
	if (dialog->IsOpen()) dialog->Close(IDialog::kOK);
}

namespace {

class WindowImpl final : public CPMUnknown<IWindow> {
public:
	using CPMUnknown::CPMUnknown;
	void SetTitle(const PMString& title) override { fTitle = title; }
	PMString GetTitle() const override { return fTitle; }

private:
	PMString fTitle;
};

class DialogMgrImpl final : public CPMUnknown<IDialogMgr> {
public:
	using CPMUnknown::CPMUnknown;

	// Returns a reference the caller owns, or null when the view resource is not found or its boss
	// has no IDialog.
	IDialog* CreateNewDialog(const RsrcSpec& spec, IDialog::DialogType type, bool16, bool16) override {
		Windows* windows = Windows::Get();
		const ViewDef* def = windows ? windows->FindView(spec.GetPluginID(), spec.GetType(), spec.GetRsrcID()) : nullptr;
		if (!def) return nullptr;
		windows->CollectClosedWindows();
		// Works on a copy, so the registered view keeps its own kind and visibility for the next
		// dialog.
		WidgetDef root = def->root;
		root.kind = WidgetKind::kDialog;
		root.visible = false;
		InterfacePtr<IControlView> view(BuildWidget(windows->DataBase(), root, root.boss.IsValid() ? root.boss : kDialogBoss));
		InterfacePtr<IDialog> dialog(view, IID_IDIALOG);
		if (!dialog) {
			// The widget is already in the database at this point, so it has to be deleted, not
			// just released.
			DeleteWidget(view);
			return nullptr;
		}
		if (auto* impl = dynamic_cast<DialogImpl*>(dialog.get())) impl->SetSource(spec, type);
		return dialog.forget();
	}

	int32 CountOpenDialogs() const override {
		Windows* windows = Windows::Get();
		return windows ? static_cast<int32>(windows->OpenDialogs().size()) : 0;
	}

	IDialog* GetFrontDialog() const override {
		Windows* windows = Windows::Get();
		if (!windows || windows->OpenDialogs().empty()) return nullptr;
		// The list grows at its end, so the last entry is the dialog opened most recently. The
		// caller gets a pointer without a reference of its own.
		InterfacePtr<IDialog> dialog(windows->OpenDialogs().back(), IID_IDIALOG);
		return dialog.get();  // the open list keeps it
	}
};

}  // namespace
}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(host::ui::DialogImpl, kDialogImpl);
REGISTER_PMINTERFACE(host::ui::WindowImpl, kWindowImpl);
REGISTER_PMINTERFACE(host::ui::DialogMgrImpl, kDialogMgrImpl);
