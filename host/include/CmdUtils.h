#pragma once

#include "HostAPI.h"
#include "ICommand.h"

class HOST_API CmdUtils {
public:
	enum Priority : int32 { kHighestPriority = 0, kHighPriority = 1, kMediumPriority = 2, kLowPriority = 3 };

	// A new command boss of the class, or nil when the class has no ICommand.
	static ICommand* CreateCommand(const ClassID& commandClass);
	// Carries the command out at once; kSuccess, or the error the command gave (its changes are then undone).
	static ErrorCode ProcessCommand(ICommand* command);
	// Keeps a reference and processes the command when the current host entry has finished, lower priority values
	// first and in the order of scheduling within one priority.
	static ErrorCode ScheduleCommand(ICommand* command, int32 priority = kMediumPriority);
};
