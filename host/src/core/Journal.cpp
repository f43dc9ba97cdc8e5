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
	bool held = false;
	const void* command = nullptr;
	std::vector<Entry> entries;
	std::vector<Boss*> releases;
	std::vector<Entry> ends;  // work for when the outermost level has done its own
	std::vector<Journal::Told> told;
};

std::vector<Level> gLevels;
int gSuspended = 0;
std::vector<const IDataBase*> gUnjournaled;

bool CommandOnTop() { return !gLevels.empty() && !gLevels.back().held; }

// A command level with none below it but a held level, or nothing.
bool Outermost() { return gLevels.size() == 1 || (gLevels.size() > 1 && gLevels[gLevels.size() - 2].held); }

void HandTo(Level& parent, Level&& level) {
	std::move(level.entries.begin(), level.entries.end(), std::back_inserter(parent.entries));
	parent.releases.insert(parent.releases.end(), level.releases.begin(), level.releases.end());
	for (Journal::Told& told : level.told)
		if (std::find(parent.told.begin(), parent.told.end(), told) == parent.told.end()) parent.told.push_back(told);
}

}  // namespace

bool Journal::InTransaction() { return CommandOnTop() && gSuspended == 0; }

void Journal::Begin(const void* command) {
	gLevels.emplace_back();
	gLevels.back().command = command;
}

void Journal::Commit() {
	if (!CommandOnTop()) return;
	// The outermost level's work at its end is done while the level is open: what it changes is still recorded, and
	// may ask for more such work.
	for (int round = 0; Outermost() && !gLevels.back().ends.empty() && round < 1000; ++round) {
		std::vector<Entry> ends = std::move(gLevels.back().ends);
		gLevels.back().ends.clear();
		for (Entry& end : ends) end.undo();
	}
	Level level = std::move(gLevels.back());
	gLevels.pop_back();
	if (!gLevels.empty()) {
		Level& parent = gLevels.back();
		if (!parent.held) std::move(level.ends.begin(), level.ends.end(), std::back_inserter(parent.ends));
		HandTo(parent, std::move(level));
		return;
	}
	level.entries.clear();
	for (Boss* boss : level.releases) boss->Release();
}

void Journal::Abort() {
	if (!CommandOnTop()) return;
	Level level = std::move(gLevels.back());
	gLevels.pop_back();
	// Deleted objects come back through the records, so the database keeps its reference to them.
	Suspend suspend;
	for (auto it = level.entries.rbegin(); it != level.entries.rend(); ++it) it->undo();
}

void Journal::Hold() {
	gLevels.emplace_back();
	gLevels.back().held = true;
}

bool Journal::Holding() {
	return std::any_of(gLevels.begin(), gLevels.end(), [](const Level& level) { return level.held; });
}

void Journal::Keep() {
	std::size_t at = gLevels.size();
	while (at > 0 && !gLevels[at - 1].held) --at;
	if (at == 0) return;
	// Kept under commands still running (a dialog closed by one of them), it goes from between them and its parent.
	Level level = std::move(gLevels[at - 1]);
	gLevels.erase(gLevels.begin() + static_cast<std::ptrdiff_t>(at - 1));
	if (at > 1) {
		HandTo(gLevels[at - 2], std::move(level));
		return;
	}
	level.entries.clear();
	for (Boss* boss : level.releases) boss->Release();
}

std::vector<Journal::Told> Journal::TakeBack() {
	// Under commands still running nothing is taken back from beneath them: what was done is kept.
	if (gLevels.empty() || !gLevels.back().held) {
		Keep();
		return {};
	}
	Level level = std::move(gLevels.back());
	gLevels.pop_back();
	Suspend suspend;
	for (auto it = level.entries.rbegin(); it != level.entries.rend(); ++it) it->undo();
	return std::move(level.told);
}

bool Journal::IsProcessing(const void* changedBy) {
	return changedBy && std::any_of(gLevels.begin(), gLevels.end(), [changedBy](const Level& level) {
			   return !level.held && level.command == changedBy;
		   });
}

void Journal::RecordTold(const Told& told) {
	if (!Holding() || !Records(told.owner)) return;
	std::vector<Told>& all = gLevels.back().told;
	if (std::find(all.begin(), all.end(), told) == all.end()) all.push_back(told);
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
	if (!CommandOnTop()) {
		work();
		return;
	}
	gLevels.back().ends.push_back(Entry{std::move(work), owner});
}

int Journal::Depth() {
	int depth = 0;
	for (auto it = gLevels.rbegin(); it != gLevels.rend() && !it->held; ++it) ++depth;
	return depth;
}

void Journal::ReleaseOnCommit(Boss* boss) {
	// Deleted outside a command, the object is not coming back.
	if (!CommandOnTop()) {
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
		std::erase_if(level.told, [db](const Told& t) { return t.owner == db; });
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
	while (!gLevels.empty())
		if (gLevels.back().held)
			Keep();
		else
			Commit();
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
