#pragma once

#include <cstdint>

#include "ICommand.h"
#include "IObserver.h"
#include "TypedID.h"

namespace host {

class SubjectImpl;

// One call into the host from outside: a user action, a top-level command, a broadcast. When the outermost entry
// has finished, the scheduled commands run and the lazy notifications are delivered, until there are none left.
class EntryScope {
public:
	EntryScope();
	~EntryScope();
	EntryScope(const EntryScope&) = delete;
	EntryScope& operator=(const EntryScope&) = delete;

	static int Depth();
};

namespace notifications {

// Merged per subject, protocol and observer; delivered only while the observer is still attached lazily.
void QueueLazy(SubjectImpl* subject, std::uint64_t subjectSerial, const PMIID& protocol, IObserver* observer);
void Schedule(ICommand* command, int32 priority);
void Flush();
void Reset();
// How many lazy notifications have been delivered since the host started.
int64 LazyDeliveries();

}  // namespace notifications
}  // namespace host
