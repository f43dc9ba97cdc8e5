/*
 * Keeps per-document redraw counts, a trimmed list of processed commands with a count per class,
 * and the failures waiting to be handed out.
 */
#include "TestProbe.h"

namespace testkit {

void TestProbe::ViewsInvalidated(const IDataBase* document) {
	++fRedraws[document];
	++fTotalRedraws;
}

void TestProbe::CommandProcessed(const ClassID& commandClass, ErrorCode result) {
	// Counted apart from the list, which the trimming below shortens.
	++fCounts[commandClass];
	// Dropping the older half at a time keeps each command's cost constant.
	if (fCommands.size() == 2 * kKeptCommands)
		fCommands.erase(fCommands.begin(), fCommands.begin() + static_cast<std::ptrdiff_t>(kKeptCommands));
	// With 2000 commands kept, the oldest 1000 have just gone and this one becomes entry 1001.
	fCommands.push_back({commandClass, result});
}

int32 TestProbe::CountCommands(const ClassID& commandClass) const {
	auto it = fCounts.find(commandClass);
	return it == fCounts.end() ? 0 : it->second;
}

void TestProbe::ClearCommands() {
	fCommands.clear();
	fCounts.clear();
}

bool TestProbe::TakeInjectedFailure(const ClassID& commandClass, ErrorCode* error) {
	auto it = fFailures.find(commandClass);
	if (it == fFailures.end()) return false;
	*error = it->second.first;
	// With times 2, the first take leaves 1 and the second erases the entry.
	if (--it->second.second <= 0) fFailures.erase(it);
	return true;
}

int32 TestProbe::Redraws(const IDataBase* document) const {
	auto it = fRedraws.find(document);
	return it == fRedraws.end() ? 0 : it->second;
}

void TestProbe::FailCommand(const ClassID& commandClass, ErrorCode error, int32 times) {
	// Replaces a failure still waiting for the class; the two do not add up.
	fFailures[commandClass] = {error, times};
}

}  // namespace testkit
