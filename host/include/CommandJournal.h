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
};
