#pragma once

#include <string>
#include <vector>

#include "IDialog.h"
#include "RsrcSpec.h"
#include "TypedID.h"
#include "widgets/WidgetSnapshot.h"

namespace host {
namespace ui {

// What the user does in the next dialog or alert: steps done in order until the dialog closes. A dialog still open
// when the steps run out is cancelled; an alert takes its first button step, or its default button.
struct UserAnswer {
	enum class Step : int32 {
		kSetText,   // clicks into the field, selects its text and types the new one; chooses a list's entry of the text
		kSetState,  // clicks the button, radio button or check box until it has the state
		kClick,     // clicks the widget
		kClickRow,  // clicks the row (value, from 0) of the tree view
		kOK,        // presses OK (an alert: its first button)
		kCancel,    // presses Cancel (an alert: the button named "Cancel", else its last)
		kYes,       // an alert's button named "Yes", else its first
		kNo,        // an alert's button named "No", else its second
		kButton,    // an alert's button by its 1-based index
		kClose,     // closes the dialog otherwise (its close box), or an alert with its default button
		kChooseFile,  // chooses the file (its path in text) in an open-file dialog and opens it
	};
	struct Action {
		Step step = Step::kOK;
		WidgetID widget;
		std::string text;
		int32 value = 0;
	};
	std::vector<Action> actions;

	UserAnswer& SetText(const WidgetID& widget, const std::string& text);
	UserAnswer& SetState(const WidgetID& widget, int32 state);
	UserAnswer& Click(const WidgetID& widget);
	UserAnswer& ClickRow(const WidgetID& tree, int32 row);
	UserAnswer& PressOK();
	UserAnswer& PressCancel();
	UserAnswer& PressYes();
	UserAnswer& PressNo();
	UserAnswer& PressButton(int32 index);
	UserAnswer& CloseBox();
	UserAnswer& ChooseFile(const std::string& path);

	static UserAnswer OK() { return UserAnswer().PressOK(); }
	static UserAnswer Cancel() { return UserAnswer().PressCancel(); }
	static UserAnswer Yes() { return UserAnswer().PressYes(); }
	static UserAnswer No() { return UserAnswer().PressNo(); }
	static UserAnswer Close() { return UserAnswer().CloseBox(); }
	static UserAnswer File(const std::string& path) { return UserAnswer().ChooseFile(path); }

	std::string Describe() const;
};

// An alert the host showed and how it was answered.
struct AlertRecord {
	enum class Kind : int32 { kWarning, kError, kInformation, kModal };
	Kind kind = Kind::kWarning;
	std::string message;  // as given: a string key or a text
	std::string shown;    // as the user read it
	std::vector<std::string> buttons;
	int16 chosen = 1;     // 1-based
	bool answered = false;  // false: the default button, as no answer was waiting
	std::string unfitAnswer;  // why the answer could not be taken as given; empty when it could
};

// A dialog the host opened: what the user saw when it came up and just before it closed, and how it ended.
struct DialogRecord {
	PluginID plugin;
	RsrcID rsrcID = 0;
	WidgetID root;
	std::string title;
	ViewSnapshot shown;
	ViewSnapshot closing;
	IDialog::Outcome outcome = IDialog::kStillOpen;
	// Fields that OK's validation refused, in order.
	std::vector<WidgetID> refusedFields;
	bool answered = false;
	// Why the dialog could not take the answer given; it was then cancelled with nothing of the answer done.
	std::string unfitAnswer;
	// An open-file dialog: the file the user chose, empty when they cancelled.
	std::string chosenFile;
};

// Why the dialog cannot take the answer (a widget it lacks, a button it has not: no user could do that), or empty.
std::string UnfitSteps(IControlView* root, const UserAnswer& answer);
// Does one step of an answer in the dialog, as the user would.
void ApplyToDialog(IControlView* root, const UserAnswer::Action& action);
// The 1-based button of an alert that the answer chooses, or the default when it names none; a button number the
// alert has not gives its nearest button, and says so in unfit.
int16 AlertButtonFor(const UserAnswer& answer, const std::vector<std::string>& buttons, int16 defaultButton,
					 std::string* unfit = nullptr);

}  // namespace ui
}  // namespace host
