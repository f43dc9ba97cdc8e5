/*
 * Delays work until the host's outermost entry ends. EntryScope counts nested calls in gDepth, and
 * the drop to zero starts Flush, which alternates between running the scheduled commands and
 * delivering one batch of lazy notifications until both queues are empty. All state is global and
 * has no lock, so it must be used from one thread.
 */
#include "core/HostEntry.h"

#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

#include "CmdUtils.h"
#include "InterfacePtr.h"

namespace host {

namespace {

struct LazyKey {
	const void* subject;
	// Tells apart two subjects that lived at the same address one after the other; the address
	// alone could match a new object.
	std::uint64_t serial;
	PMIID protocol;
	const IObserver* observer;
	friend bool operator<(const LazyKey& a, const LazyKey& b) {
		return std::tie(a.subject, a.serial, a.protocol, a.observer) <
			   std::tie(b.subject, b.serial, b.protocol, b.observer);
	}
};

struct Lazy {
	LazyKey key;
	IObserver* observer;
	int32 broadcasts;
};

struct Scheduled {
	int32 priority;
	std::uint64_t order;
	ICommand* command;  // counted
};

int gDepth = 0;
bool gFlushing = false;
std::vector<Lazy> gLazy;
// Maps a key to its position in gLazy, so the two must be cleared together.
std::map<LazyKey, std::size_t> gLazyIndex;
std::vector<Scheduled> gScheduled;
std::uint64_t gScheduleOrder = 0;
notifications::LazySubjectFinder gLazySubject = nullptr;
std::function<void()> gIdleHook;

// A flush that keeps producing work is an observer loop; give up rather than hang the host.
constexpr int kMaxFlushRounds = 1000;

}  // namespace

EntryScope::EntryScope() { ++gDepth; }

EntryScope::~EntryScope() {
	if (--gDepth == 0 && !gFlushing) notifications::Flush();
}

int EntryScope::Depth() { return gDepth; }

namespace notifications {

void QueueLazy(const void* subject, std::uint64_t subjectSerial, const PMIID& protocol, IObserver* observer) {
	LazyKey key{subject, subjectSerial, protocol, observer};
	auto it = gLazyIndex.find(key);
	if (it != gLazyIndex.end()) {
		// Three equal broadcasts leave one entry with a count of 3, and the observer is called
		// once.
		++gLazy[it->second].broadcasts;
		return;
	}
	gLazyIndex.emplace(key, gLazy.size());
	gLazy.push_back(Lazy{key, observer, 1});
}

void Schedule(ICommand* command, int32 priority) {
	if (!command) return;
	// The queue's own reference, released after the command has run or when the queue is dropped.
	command->AddRef();
	gScheduled.push_back(Scheduled{priority, gScheduleOrder++, command});
}

void Flush() {
	if (gFlushing) return;
	gFlushing = true;
	// Work done while flushing counts as inside an entry, so it queues instead of flushing again.
	++gDepth;
	for (int round = 0; round < kMaxFlushRounds; ++round) {
		if (gScheduled.empty() && gLazy.empty()) break;
		while (!gScheduled.empty()) {
			auto next = gScheduled.begin();
			// The lowest priority number runs first, and equal numbers keep their order of
			// arrival: priorities 5, 1, 5 run as second, first, third. The search starts anew each
			// time because a command may schedule others.
			for (auto it = gScheduled.begin(); it != gScheduled.end(); ++it)
				if (std::tie(it->priority, it->order) < std::tie(next->priority, next->order)) next = it;
			ICommand* command = next->command;
			// Taken out before it runs, since scheduling from inside the command can reallocate
			// the vector.
			gScheduled.erase(next);
			CmdUtils::ProcessCommand(command);
			command->Release();
		}
		// The batch is detached so that notifications queued by an observer go to the next round,
		// after any newly scheduled commands.
		std::vector<Lazy> batch = std::move(gLazy);
		gLazy.clear();
		gLazyIndex.clear();
		for (const Lazy& lazy : batch) {
			// An earlier observer in the batch may have destroyed or detached this one, so the
			// subject is looked up just before delivery and the observer is not touched until it
			// is found.
			ISubject* subject =
				gLazySubject ? gLazySubject(lazy.key.subject, lazy.key.serial, lazy.key.protocol, lazy.observer) : nullptr;
			if (!subject) continue;
			if (!lazy.observer->IsEnabled()) continue;
			LazyNotificationData data;
			data.fBroadcastCount = lazy.broadcasts;
			InterfacePtr<ISubject> hold(subject, IID_ISUBJECT);
			lazy.observer->LazyUpdate(subject, lazy.key.protocol, &data);
		}
		if (round == kMaxFlushRounds - 1)
			std::fprintf(stderr, "numohost: notifications still pending after %d rounds; dropped\n", kMaxFlushRounds);
	}
	for (Scheduled& s : gScheduled) s.command->Release();
	gScheduled.clear();
	gLazy.clear();
	gLazyIndex.clear();
	// Still counted as flushing, so work queued by the hook waits for a later flush.
	if (gIdleHook) gIdleHook();
	--gDepth;
	gFlushing = false;
}

void SetIdleHook(std::function<void()> hook) { gIdleHook = std::move(hook); }

void Reset() {
	for (Scheduled& s : gScheduled) s.command->Release();
	gScheduled.clear();
	gLazy.clear();
	gLazyIndex.clear();
}

LazySubjectFinderRegistrar::LazySubjectFinderRegistrar(LazySubjectFinder finder) { gLazySubject = finder; }

}  // namespace notifications
}  // namespace host
