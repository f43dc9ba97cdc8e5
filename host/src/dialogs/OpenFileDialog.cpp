// The open-file dialog: the user's answer (a file, or Cancel) comes from the queue of answers, as for every dialog.
#include <vector>

#include "CPMUnknown.h"
#include "IOpenFileDialog.h"
#include "PlugInRegistration.h"
#include "core/HostEntry.h"
#include "core/HostResourceRegistrar.h"
#include "dialogs/UserAnswer.h"
#include "dialogs/UserDialogs.h"

namespace host {
namespace ui {

namespace {

// Shows no window of its own: it takes one answer from the queue and leaves a record of it.
class OpenFileDialog final : public CPMUnknown<IOpenFileDialog> {
public:
	using CPMUnknown::CPMUnknown;

	void AddFilter(uint32, uint32, const PMString& name) override { fFilters.push_back(ShownText(name)); }

	bool16 DoDialog(SysFileList* files, const IDFile*, const PMString*, int32) override {
		UserDialogs* ui = UserDialogs::Get();
		// Emptied before anything can fail, so the caller finds no old files after Cancel.
		if (files) files->clear();
		if (!ui) return kFalse;
		EntryScope entry;
		DialogRecord record;
		record.title = "Open a File";
		// Cancelled is the starting outcome, so a missing answer or one without steps ends as
		// Cancel.
		record.outcome = IDialog::kCancelled;
		UserAnswer answer;
		record.answered = ui->TakeAnswer(&answer);
		// The first step decides and every path leaves the loop: Cancel followed by a file is a
		// Cancel. A file step with empty text is recorded as unfit.
		for (const UserAnswer::Action& step : answer.actions) {
			if (step.step == UserAnswer::Step::kChooseFile && !step.text.empty()) {
				record.chosenFile = step.text;
				record.outcome = IDialog::kOK;
				break;
			}
			if (step.step != UserAnswer::Step::kCancel && step.step != UserAnswer::Step::kClose)
				record.unfitAnswer = "an open-file dialog takes a file or Cancel";
			break;
		}
		const bool chosen = record.outcome == IDialog::kOK;
		// The path is read before the record is moved into the list, which would leave it empty.
		if (chosen && files) files->push_back(IDFile(record.chosenFile));
		ui->Dialogs().push_back(std::move(record));
		return chosen ? kTrue : kFalse;
	}

private:
	std::vector<std::string> fFilters;
};

}  // namespace

}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(host::ui::OpenFileDialog, kOpenFileDialogImpl);

// A static object, so the class is registered at load time, before a dialog is asked for.
static const host::HostResourceRegistrar gOpenFileDialogClass({
	ClassDef{kOpenFileDialogBoss, kInvalidClass, {{IID_IOPENFILEDIALOG, kOpenFileDialogImpl}}, "kOpenFileDialogBoss"},
});
