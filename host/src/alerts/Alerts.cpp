/*
 * Raises host alerts without drawing any window: each CAlert call ends in RunAlert, which settles
 * on a button number and files an AlertRecord with the UserDialogs object. An answer waiting there
 * is taken first; without one the default button stands. OpenRefusals feeds the same path when a
 * document cannot be opened.
 */
#include <memory>
#include <string>
#include <vector>

#include "CAlert.h"
#include "core/RuntimeListener.h"
#include "dialogs/UserAnswer.h"
#include "dialogs/UserDialogs.h"
#include "widgets/WidgetSnapshot.h"

namespace host {
namespace ui {
namespace {

int16 RunAlert(AlertRecord::Kind kind, const PMString& message, const std::vector<PMString>& buttons,
			   int16 defaultButton) {
	AlertRecord record;
	record.kind = kind;
	record.message = message.GetUTF8String();
	record.shown = ShownText(message);
	// Empty buttons are dropped, and the numbers below count from 1 over those kept.
	for (const PMString& button : buttons)
		if (!button.IsEmpty()) record.buttons.push_back(ShownText(button));
	if (record.buttons.empty()) record.buttons.push_back("OK");
	const auto count = static_cast<int16>(record.buttons.size());
	// With "Yes", "No" and an empty third button the count is 2, so a default of 3 falls back to
	// 1.
	record.chosen = defaultButton >= 1 && defaultButton <= count ? defaultButton : 1;
	UserDialogs* ui = UserDialogs::Get();
	UserAnswer answer;
	if (ui && ui->TakeAnswer(&answer)) {
		record.answered = true;
		const int16 chosen = AlertButtonFor(answer, record.buttons, record.chosen, &record.unfitAnswer);
		// An answer that does not fit is not taken at all.
		if (record.unfitAnswer.empty()) record.chosen = chosen;
	}
	// Copied out first, because the record is moved from on the next line.
	const int16 chosen = record.chosen;
	if (ui) ui->Alerts().push_back(std::move(record));
	return chosen;
}

// A document file that the user asked to open and that cannot be read: the host tells why in an error alert.
class OpenRefusals : public RuntimeListener {
public:
	void DocumentOpenRefused(const std::string& why) override {
		PMString message(why.c_str(), PMString::kNoTranslateDuringCall);
		// The reason is finished text, so it must not be looked up as a string key.
		message.SetTranslatable(kFalse);
		CAlert::ErrorAlert(message);
	}
};
const RuntimeListenerRegistrar gOpenRefusals(88, [](HostContext&) { return std::make_unique<OpenRefusals>(); });

}  // namespace
}  // namespace ui
}  // namespace host

using host::ui::AlertRecord;

void CAlert::WarningAlert(const PMString& message) {
	host::ui::RunAlert(AlertRecord::Kind::kWarning, message, {PMString("OK")}, 1);
}

void CAlert::ErrorAlert(const PMString& message) {
	host::ui::RunAlert(AlertRecord::Kind::kError, message, {PMString("OK")}, 1);
}

void CAlert::InformationAlert(const PMString& message) {
	host::ui::RunAlert(AlertRecord::Kind::kInformation, message, {PMString("OK")}, 1);
}

// The last argument is ignored.
int16 CAlert::ModalAlert(const PMString& message, const PMString& button1, const PMString& button2,
						 const PMString& button3, int16 defaultButton, int16) {
	return host::ui::RunAlert(AlertRecord::Kind::kModal, message, {button1, button2, button3}, defaultButton);
}
