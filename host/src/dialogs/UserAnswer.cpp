/*
 * Holds a user's answer as a list of steps and plays it to a dialog through clicks and key
 * presses, or turns it into the button of an alert. For a dialog, UnfitSteps first judges the
 * whole answer without touching anything, and ApplyToDialog then does one step per call. That
 * order matters, because ApplyToDialog quietly passes over a widget it cannot find. The kinds of
 * step are handled in separate switches for describing, judging, applying and alerts, so a new
 * kind has to be considered in each.
 */
#include "dialogs/UserAnswer.h"

#include <algorithm>

#include "DialogIDs.h"
#include "IDialog.h"
#include "IDropDownListController.h"
#include "IEditBoxAttributes.h"
#include "IPanelControlData.h"
#include "ITextControlData.h"
#include "ITriStateControlData.h"
#include "InterfacePtr.h"
#include "core/HexText.h"
#include "dialogs/DialogImpl.h"
#include "events/EventDispatch.h"
#include "treeviews/TreeViewImpl.h"
#include "widgets/KeyBoard.h"
#include "widgets/WidgetFactory.h"

namespace host {
namespace ui {

namespace {

// Returns the answer it was given so that calls can be chained: UserAnswer().SetText(id,
// "Body").PressOK() holds two actions. Fields a step does not use keep their defaults.
UserAnswer& Add(UserAnswer& answer, UserAnswer::Step step, const WidgetID& widget = kInvalidWidgetID,
				const std::string& text = {}, int32 value = 0) {
	answer.actions.push_back(UserAnswer::Action{step, widget, text, value});
	return answer;
}


// The large depth lets widgets inside nested panels be found too. The result is null when the root
// holds no widgets or none has the ID.
IControlView* Find(IControlView* root, const WidgetID& id) {
	InterfacePtr<IPanelControlData> panel(root, IID_IPANELCONTROLDATA);
	return panel ? panel->FindWidget(id, 9999) : nullptr;
}

bool IsDropDown(IControlView* widget) {
	InterfacePtr<IDropDownListController> list(widget, IID_IDROPDOWNLISTCONTROLLER);
	return list != nullptr;
}

// A button of the dialog whose text reads as given.
IControlView* ButtonNamed(IControlView* root, const std::string& name) {
	for (auto& widget : WidgetsBelow(root)) {
		if (widget->GetWidgetKind() != WidgetKind::kButton) continue;
		InterfacePtr<ITextControlData> text(widget, IID_ITEXTCONTROLDATA);
		// Compares the text as the user reads it, not the stored string; the first match wins.
		if (text && ShownText(text->GetString()) == name) return widget;
	}
	return nullptr;
}

void Press(IControlView* root, const WidgetID& button, IDialog::Outcome fallback) {
	// A button that exists gets the click and nothing else happens, even if the click has no
	// effect. The fallback is only for a dialog without that button.
	if (IControlView* view = Find(root, button)) {
		ClickWidget(view);
		return;
	}
	InterfacePtr<IDialog> dialog(root, IID_IDIALOG);
	if (!dialog) return;
	if (fallback == IDialog::kOK)
		EndDialogWithOK(root);
	else
		dialog->Close(fallback);
}

}  // namespace

UserAnswer& UserAnswer::SetText(const WidgetID& widget, const std::string& text) {
	return Add(*this, Step::kSetText, widget, text);
}
UserAnswer& UserAnswer::SetState(const WidgetID& widget, int32 state) {
	return Add(*this, Step::kSetState, widget, {}, state);
}
UserAnswer& UserAnswer::Click(const WidgetID& widget) { return Add(*this, Step::kClick, widget); }
UserAnswer& UserAnswer::ClickRow(const WidgetID& tree, int32 row) { return Add(*this, Step::kClickRow, tree, {}, row); }
UserAnswer& UserAnswer::PressOK() { return Add(*this, Step::kOK); }
UserAnswer& UserAnswer::PressCancel() { return Add(*this, Step::kCancel); }
UserAnswer& UserAnswer::PressYes() { return Add(*this, Step::kYes); }
UserAnswer& UserAnswer::PressNo() { return Add(*this, Step::kNo); }
// The index is stored unchecked, since the number of buttons is known only in AlertButtonFor.
UserAnswer& UserAnswer::PressButton(int32 index) { return Add(*this, Step::kButton, kInvalidWidgetID, {}, index); }
UserAnswer& UserAnswer::CloseBox() { return Add(*this, Step::kClose); }
UserAnswer& UserAnswer::ChooseFile(const std::string& path) {
	return Add(*this, Step::kChooseFile, kInvalidWidgetID, path);
}

std::string UserAnswer::Describe() const {
	std::string out;
	for (const Action& a : actions) {
		if (!out.empty()) out += ", ";
		switch (a.step) {
			case Step::kSetText: out += "type \"" + a.text + "\" into " + Hex(a.widget.Get()); break;
			case Step::kSetState: out += "set " + Hex(a.widget.Get()) + " to " + std::to_string(a.value); break;
			case Step::kClick: out += "click " + Hex(a.widget.Get()); break;
			// Rows are stored from 0 but described from 1, so row 0 reads "click row 1"; a
			// button's number already counts from 1.
			case Step::kClickRow: out += "click row " + std::to_string(a.value + 1) + " of " + Hex(a.widget.Get()); break;
			case Step::kOK: out += "OK"; break;
			case Step::kCancel: out += "Cancel"; break;
			case Step::kYes: out += "Yes"; break;
			case Step::kNo: out += "No"; break;
			case Step::kButton: out += "button " + std::to_string(a.value); break;
			case Step::kClose: out += "close"; break;
			case Step::kChooseFile: out += "the file \"" + a.text + "\""; break;
		}
	}
	return out.empty() ? "nothing" : out;
}

// Gathers the reasons of all steps, parted by semicolons. Each step is judged against the dialog
// as it is now, so a widget that an earlier step would bring up counts as lacking.
std::string UnfitSteps(IControlView* root, const UserAnswer& answer) {
	std::string why;
	auto add = [&why](const std::string& what) { why += (why.empty() ? "" : "; ") + what; };
	for (const UserAnswer::Action& action : answer.actions) {
		switch (action.step) {
			case UserAnswer::Step::kSetText: {
				IControlView* field = Find(root, action.widget);
				if (!field) add("it has no field " + Hex(action.widget.Get()));
				else if (IsDropDown(field) && EntryIndex(field, action.text) < 0)
					add("its list " + Hex(action.widget.Get()) + " has no entry \"" + action.text + "\"");
				break;
			}
			case UserAnswer::Step::kSetState:
				if (InterfacePtr<ITriStateControlData> state(Find(root, action.widget), IID_ITRISTATECONTROLDATA); !state)
					add("it has no button, radio button or check box " + Hex(action.widget.Get()));
				break;
			case UserAnswer::Step::kClick:
				if (!Find(root, action.widget)) add("it has no widget " + Hex(action.widget.Get()));
				break;
			case UserAnswer::Step::kClickRow:
				// Only the list is looked for; the row number is not judged here.
				if (!TreeViewOf(Find(root, action.widget))) add("it has no list " + Hex(action.widget.Get()));
				break;
			case UserAnswer::Step::kYes:
			case UserAnswer::Step::kNo: {
				const char* name = action.step == UserAnswer::Step::kYes ? "Yes" : "No";
				// Yes and No are found by their text, as the step carries no widget ID for them.
				if (!ButtonNamed(root, name)) add(std::string("it has no ") + name + " button");
				break;
			}
			case UserAnswer::Step::kButton:
				add("a button's number answers an alert, not a dialog");
				break;
			case UserAnswer::Step::kOK:
			case UserAnswer::Step::kCancel:
			case UserAnswer::Step::kClose:
				break;  // every dialog can be ended so
			case UserAnswer::Step::kChooseFile:
				add("a file answers an open-file dialog, not this one");
				break;
		}
	}
	return why;
}

void ApplyToDialog(IControlView* root, const UserAnswer::Action& action) {
	switch (action.step) {
		case UserAnswer::Step::kSetText: {
			IControlView* field = Find(root, action.widget);
			// A missing field is no drop-down list, so it falls through to the null test below.
			if (IsDropDown(field)) {
				ChooseEntry(field, action.text);
				return;
			}
			// The click gives the field the key focus. If it fails the step ends here, as the keys
			// would otherwise go to whatever has the focus.
			if (!field || !ClickWidget(field)) return;
			// With everything selected, the first key replaces the old text; without this the new
			// text would be added to it.
			if (InterfacePtr<IEditBoxAttributes> box(field, IID_IEDITBOXATTRIBUTES); box) box->SelectAll();
			const PMString text(action.text.c_str());
			// An empty text has no keys to press, so backspace deletes the selection instead.
			if (text.IsEmpty()) PressKey(IEvent::kBackspaceKey);
			for (textchar c : text.GetText()) PressKey(c);
			return;
		}
		case UserAnswer::Step::kSetState: {
			IControlView* widget = Find(root, action.widget);
			InterfacePtr<ITriStateControlData> state(widget, IID_ITRISTATECONTROLDATA);
			// Three clicks are enough to go round a three-state box. The limit also ends the loop
			// for a state that clicking cannot reach, such as clearing a chosen radio button. A
			// widget already in the state is not clicked.
			for (int i = 0; state && i < 3 && state->GetState() != action.value; ++i) ClickWidget(widget);
			return;
		}
		case UserAnswer::Step::kClick:
			ClickWidget(Find(root, action.widget));
			return;
		case UserAnswer::Step::kClickRow:
			if (TreeViewMgrImpl* tree = TreeViewOf(Find(root, action.widget))) ClickWidget(tree->ShowRow(action.value));
			return;
		case UserAnswer::Step::kOK:
			Press(root, kOKButtonWidgetID, IDialog::kOK);
			return;
		case UserAnswer::Step::kCancel:
			Press(root, kCancelButton_WidgetID, IDialog::kCancelled);
			return;
		case UserAnswer::Step::kYes:
		case UserAnswer::Step::kNo:
			ClickWidget(ButtonNamed(root, action.step == UserAnswer::Step::kYes ? "Yes" : "No"));
			return;
		case UserAnswer::Step::kButton:
		case UserAnswer::Step::kChooseFile:
			return;
		case UserAnswer::Step::kClose:
			// Goes straight to the dialog without looking for a button; kClosed keeps this outcome
			// apart from the kCancelled of Cancel.
			if (InterfacePtr<IDialog> dialog(root, IID_IDIALOG); dialog) dialog->Close(IDialog::kClosed);
			return;
	}
}

// The first step that chooses a button decides, and later steps are not looked at. With the
// buttons "Save", "Don't Save" and "Cancel", Cancel gives 3 by name, Yes gives 1 and No gives 2 by
// position.
int16 AlertButtonFor(const UserAnswer& answer, const std::vector<std::string>& buttons, int16 defaultButton,
					 std::string* unfit) {
	const auto count = static_cast<int16>(buttons.size());
	auto named = [&](const std::string& name, int16 otherwise) -> int16 {
		for (int16 i = 0; i < count; ++i)
			if (buttons[static_cast<std::size_t>(i)] == name) return static_cast<int16>(i + 1);
		return otherwise;
	};
	for (const UserAnswer::Action& a : answer.actions) {
		switch (a.step) {
			case UserAnswer::Step::kOK: return 1;
			case UserAnswer::Step::kCancel: return named("Cancel", count);
			case UserAnswer::Step::kYes: return named("Yes", 1);
			// An alert with a single button gives that one, since min(2, 1) is 1.
			case UserAnswer::Step::kNo: return named("No", std::min<int16>(2, count));
			case UserAnswer::Step::kButton:
				if (unfit && (a.value < 1 || a.value > count))
					*unfit = "it has " + std::to_string(count) + " buttons: there is no button " + std::to_string(a.value);
				// With three buttons, 5 becomes 3 and 0 becomes 1. The inner max keeps the upper
				// bound from falling below 1 when there are no buttons, as std::clamp requires.
				return static_cast<int16>(std::clamp<int32>(a.value, 1, std::max<int16>(1, count)));
			case UserAnswer::Step::kClose: return defaultButton;
			default:
				// Steps that choose no button are passed over and the search goes on. The reason
				// is noted once, but a button number out of range found later replaces it.
				if (unfit && unfit->empty()) *unfit = "an alert has no fields to fill or click";
				break;
		}
	}
	return defaultButton;
}

}  // namespace ui
}  // namespace host
