// Dialogs that no menu action opens yet: the user opens one by its name and acts on it with the other steps.
#include <cctype>

#include "NumoUIDialogID.h"
#include "NumoUIInsertFunctionID.h"
#include "NumoUITestDialogID.h"
#include "SessionInternal.h"

namespace testkit::session {

namespace {

struct OpenableDialog {
	WidgetID window;
	RsrcID layout;
};

constexpr OpenableDialog kOpenableDialogs[] = {
	{kNumoUITestDialogWidgetID, kNumoUITestDialogRsrcID},
	{kNumoUIInsertFunctionDialogWidgetID, kNumoUIInsertFunctionDialogRsrcID},
};

const OpenableDialog* Openable(const WidgetID& window) {
	for (const OpenableDialog& d : kOpenableDialogs)
		if (d.window == window) return &d;
	return nullptr;
}

std::string Squeezed(const std::string& name) {
	std::string squeezed;
	for (char c : name)
		if (!std::isspace(static_cast<unsigned char>(c)))
			squeezed.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
	return squeezed;
}

std::string OpenableNames() {
	std::string names;
	for (const OpenableDialog& d : kOpenableDialogs)
		for (const SessionWidgetName& name : WidgetNames())
			if (name.window == d.window && name.widget == d.window) names += (names.empty() ? "" : ", ") + name.name;
	return names;
}

// A dialog by its window's name, blanks and letter case aside: "Formula Test" is FormulaTest.
const OpenableDialog& DialogNamed(const std::string& name, WidgetRef& ref) {
	for (const SessionWidgetName& entry : WidgetNames())
		if (entry.dialog && entry.widget == entry.window && Squeezed(entry.name) == Squeezed(name))
			if (const OpenableDialog* openable = Openable(entry.window)) {
				ref = WidgetRef{entry.name, entry.window, entry.widget, true};
				return *openable;
			}
	throw SyntaxError{"no dialog that opens so is called " + Quote(name) + "; those that do are " + OpenableNames()};
}

}  // namespace

Action OpenDialog(Args& args) {
	WidgetRef dialog;
	const OpenableDialog& openable = DialogNamed(args.Text("the dialog"), dialog);
	args.End();
	return [dialog, layout = openable.layout](Context& c) {
		if (c.ui.IsDialogOpen()) throw StepError{"a dialog is open: the user ends it before opening another"};
		InterfacePtr<IDialog> opened = c.ui.OpenDialog(kNumoUIPluginID, layout);
		if (!opened) throw StepError{"the " + dialog.name + " dialog cannot be made"};
		c.openedDialogs[dialog.window] = std::move(opened);
	};
}

}  // namespace testkit::session
