/*
 * Registers the listener that keeps the user's waiting answers and hands them out oldest first;
 * with none waiting, TakeAnswer returns false and leaves *answer alone.
 */
#include "dialogs/UserDialogs.h"

#include "core/HostContext.h"

namespace host {
namespace ui {

namespace {
const RuntimeListenerRegistrar gUserDialogs(84, [](HostContext&) { return std::make_unique<UserDialogs>(); });
}  // namespace

UserDialogs* UserDialogs::Get() { return HostContext::CurrentListener<UserDialogs>(); }

bool UserDialogs::TakeAnswer(UserAnswer* answer) {
	if (fAnswers.empty()) return false;
	*answer = std::move(fAnswers.front());
	fAnswers.pop_front();
	return true;
}

}  // namespace ui
}  // namespace host
