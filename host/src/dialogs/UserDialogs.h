#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "core/RuntimeListener.h"
#include "dialogs/UserAnswer.h"

namespace host {
namespace ui {

// What passes between the host's dialogs and alerts and the user in one run of the host: the answers waiting for
// the next ones, first in first taken, and what each one showed and how it ended.
class UserDialogs final : public RuntimeListener {
public:
	// Nil before the host has started.
	static UserDialogs* Get();

	void BeforeQuit(HostContext&) override { fAnswers.clear(); }

	void QueueAnswer(const UserAnswer& answer) { fAnswers.push_back(answer); }
	bool TakeAnswer(UserAnswer* answer);
	std::size_t PendingAnswers() const { return fAnswers.size(); }

	std::vector<AlertRecord>& Alerts() { return fAlerts; }
	std::vector<DialogRecord>& Dialogs() { return fDialogs; }

private:
	std::deque<UserAnswer> fAnswers;
	std::vector<AlertRecord> fAlerts;
	std::vector<DialogRecord> fDialogs;
};

}  // namespace ui
}  // namespace host
