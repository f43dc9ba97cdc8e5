#pragma once

#include <cstddef>
#include <map>
#include <utility>
#include <vector>

#include "core/HostProbe.h"

namespace testkit {

struct ProcessedCommand {
	ClassID commandClass;
	ErrorCode result;
};

// What the test host records of the running host, and the failures a test asks of its commands.
class TestProbe final : public host::HostProbe {
public:
	void ViewsInvalidated(const IDataBase* document) override;
	void CommandProcessed(const ClassID& commandClass, ErrorCode result) override;
	bool TakeInjectedFailure(const ClassID& commandClass, ErrorCode* error) override;

	int32 Redraws(const IDataBase* document) const;
	int32 TotalRedraws() const { return fTotalRedraws; }
	// The commands processed since the last clear: at least the last kKeptCommands of them and never twice as many,
	// so that a long run does not grow with every command it processes. The count of each class stays whole.
	static constexpr std::size_t kKeptCommands = 1000;
	const std::vector<ProcessedCommand>& Commands() const { return fCommands; }
	int32 CountCommands(const ClassID& commandClass) const;
	void ClearCommands();
	// The next times processed commands of the class fail with the error, before they change anything.
	void FailCommand(const ClassID& commandClass, ErrorCode error, int32 times);

private:
	std::map<const IDataBase*, int32> fRedraws;
	int32 fTotalRedraws = 0;
	std::vector<ProcessedCommand> fCommands;
	std::map<ClassID, int32> fCounts;
	std::map<ClassID, std::pair<ErrorCode, int32>> fFailures;
};

}  // namespace testkit
