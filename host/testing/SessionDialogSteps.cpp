// Steps of the dialogs that no menu action opens yet, and of printing.
#include "NumoUIFormulaDialogsID.h"
#include "NumoUIID.h"
#include "SessionInternal.h"

namespace testkit::session {

namespace {

struct DialogName {
	const char* name;
	RsrcID rsrc;
};
constexpr DialogName kDialogs[] = {
	{"FormulaOptions", kNumoUIFormulaOptionsDialogRsrcID},
};

}  // namespace

Action OpenDialog(Args& args) {
	const std::string name = args.Word("the dialog");
	args.End();
	const DialogName* dialog = nullptr;
	std::string known;
	for (const DialogName& d : kDialogs) {
		if (name == d.name) dialog = &d;
		known += std::string(known.empty() ? "" : ", ") + d.name;
	}
	if (!dialog) throw SyntaxError{"no dialog is named " + Quote(name) + "; dialogs: " + known};
	return [dialog](Context& c) {
		if (c.ui.OpenDialog(kNumoUIPluginID, dialog->rsrc) == IDialog::kStillOpen)
			throw StepError{std::string("the dialog ") + dialog->name + " cannot be opened"};
	};
}

void AddDialogSteps(std::vector<StepKind>&) {}

}  // namespace testkit::session
