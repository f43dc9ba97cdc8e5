#pragma once

#include <cstdint>
#include <functional>

#include "ICommand.h"
#include "IObserver.h"
#include "ISubject.h"
#include "TypedID.h"

namespace host {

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
void QueueLazy(const void* subject, std::uint64_t subjectSerial, const PMIID& protocol, IObserver* observer);

// The subject a queued lazy notification goes out from: the one queued, when it still lives and the observer is
// still attached lazily for the protocol; else nil. The subjects area installs the answer.
using LazySubjectFinder = ISubject* (*)(const void* subject, std::uint64_t subjectSerial, const PMIID& protocol,
										 const IObserver* observer);
struct LazySubjectFinderRegistrar {
	explicit LazySubjectFinderRegistrar(LazySubjectFinder finder);
};
void Schedule(ICommand* command, int32 priority);
void Flush();
void Reset();
// Called when an outermost entry has finished and nothing is left to deliver: the host is idle.
void SetIdleHook(std::function<void()> hook);

}  // namespace notifications
}  // namespace host
