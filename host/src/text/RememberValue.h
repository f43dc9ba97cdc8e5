#pragma once

#include "CommandJournal.h"
#include "CreateObject.h"

namespace host {

// Before a member of an implementation on a boss of a database changes inside a command: records how to put the
// present value back, should the command fail.
template <class T>
void RememberValue(const IPMUnknown* self, T& field) {
	if (IDataBase* db = ::GetDataBase(self); db && CommandJournal::IsRecording())
		CommandJournal::RecordUndo([&field, old = field] { field = old; }, db);
}

}  // namespace host
