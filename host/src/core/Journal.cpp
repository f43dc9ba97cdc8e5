#include "core/Journal.h"

#include <algorithm>

#include "CommandJournal.h"
#include "core/ObjectModel.h"

namespace host {

namespace {

struct Entry {
	std::function<void()> undo;
	const IDataBase* owner;
};

struct Level {
	std::vector<Entry> entries;
	std::vector<Boss*> releases;
	std::vector<Entry> ends;  // work for when the outermost level has done its own
};

std::vector<Level> gLevels;
int gSuspended = 0;
std::vector<const IDataBase*> gUnjournaled;

}  // namespace

bool Journal::InTransaction() { return !gLevels.empty() && gSuspended == 0; }

void Journal::Begin() { gLevels.emplace_back(); }

void Journal::Commit() {
	if (gLevels.empty()) return;
	// The outermost level's work at its end is done while the level is open: what it changes is still recorded, and
	// may ask for more such work.
	for (int round = 0; gLevels.size() == 1 && !gLevels.back().ends.empty() && round < 1000; ++round) {
		std::vector<Entry> ends = std::move(gLevels.back().ends);
		gLevels.back().ends.clear();
		for (Entry& end : ends) end.undo();
	}
	Level level = std::move(gLevels.back());
	gLevels.pop_back();
	if (!gLevels.empty()) {
		Level& parent = gLevels.back();
		std::move(level.entries.begin(), level.entries.end(), std::back_inserter(parent.entries));
		parent.releases.insert(parent.releases.end(), level.releases.begin(), level.releases.end());
		std::move(level.ends.begin(), level.ends.end(), std::back_inserter(parent.ends));
		return;
	}
	level.entries.clear();
	for (Boss* boss : level.releases) boss->Release();
}

void Journal::Abort() {
	if (gLevels.empty()) return;
	Level level = std::move(gLevels.back());
	gLevels.pop_back();
	// Deleted objects come back through the records, so the database keeps its reference to them.
	Suspend suspend;
	for (auto it = level.entries.rbegin(); it != level.entries.rend(); ++it) it->undo();
}

bool Journal::Records(const IDataBase* owner) {
	if (!InTransaction()) return false;
	return !owner || std::find(gUnjournaled.begin(), gUnjournaled.end(), owner) == gUnjournaled.end();
}

void Journal::SetUnjournaled(const IDataBase* db, bool unjournaled) {
	std::erase(gUnjournaled, db);
	if (unjournaled) gUnjournaled.push_back(db);
}

void Journal::Record(std::function<void()> undo, const IDataBase* owner) {
	if (!Records(owner)) return;
	gLevels.back().entries.push_back(Entry{std::move(undo), owner});
}

void Journal::AtOutermostEnd(std::function<void()> work, const IDataBase* owner) {
	if (gLevels.empty()) {
		work();
		return;
	}
	gLevels.back().ends.push_back(Entry{std::move(work), owner});
}

int Journal::Depth() { return static_cast<int>(gLevels.size()); }

void Journal::ReleaseOnCommit(Boss* boss) {
	if (gLevels.empty()) {
		boss->Release();
		return;
	}
	gLevels.back().releases.push_back(boss);
}

void Journal::ForgetDataBase(const IDataBase* db) {
	std::erase(gUnjournaled, db);
	for (Level& level : gLevels) {
		std::erase_if(level.entries, [db](const Entry& e) { return e.owner == db; });
		std::erase_if(level.ends, [db](const Entry& e) { return e.owner == db; });
		std::vector<Boss*> keep;
		for (Boss* boss : level.releases) {
			if (boss->GetDataBase() == db)
				boss->Release();
			else
				keep.push_back(boss);
		}
		level.releases = std::move(keep);
	}
}

void Journal::Reset() {
	for (Level& level : gLevels) level.ends.clear();
	while (!gLevels.empty()) Commit();
	gSuspended = 0;
}

Journal::Suspend::Suspend() { ++gSuspended; }
Journal::Suspend::~Suspend() { --gSuspended; }

}  // namespace host

void CommandJournal::RecordUndo(std::function<void()> undo, IDataBase* owner) {
	host::Journal::Record(std::move(undo), owner);
}

bool16 CommandJournal::IsRecording() { return host::Journal::InTransaction(); }

int32 CommandJournal::Depth() { return host::Journal::Depth(); }

void CommandJournal::AtOutermostEnd(std::function<void()> work, IDataBase* owner) {
	host::Journal::AtOutermostEnd(std::move(work), owner);
}
