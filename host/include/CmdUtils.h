#pragma once

#include "HostAPI.h"
#include "ICommand.h"

class ICommandSequence;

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

	// The commands processed between the beginning of a sequence and its end succeed or fail as one: aborting the
	// sequence takes back every change they made. Sequences nest; each is ended or aborted exactly once, the last
	// begun first. Broadcasts already made are not taken back, but lazy notifications still arrive.
	static ICommandSequence* BeginCommandSequence();
	static void EndCommandSequence(ICommandSequence* sequence);
	static void AbortCommandSequence(ICommandSequence* sequence);
};
