#pragma once

#include <functional>

#include "BaseTypes.h"
#include "HostAPI.h"

class IDataBase;

// While a command is processed, each change to persistent data records how to take it back; when the command
// fails, the host runs those records in reverse, so the documents are as they were before it.
class HOST_API CommandJournal {
public:
	// Does nothing when no command is being processed. Give the database the change belongs to, so the record is
	// dropped if that database closes first.
	static void RecordUndo(std::function<void()> undo, IDataBase* owner = nullptr);
	static bool16 IsRecording();

	// How many commands and command sequences are being processed, one inside another: 0 for none, 1 for a command
	// processed on its own.
	static int32 Depth();
	// Has the work done when the outermost command or command sequence being processed has done its own and is
	// about to hold (at once when none is), as part of it. Work asked for by a command or sequence that fails is
	// dropped, and so is a database's when it closes first.
	static void AtOutermostEnd(std::function<void()> work, IDataBase* owner = nullptr);
};
