#pragma once

#include <utility>

#include "CommandJournal.h"
#include "CreateObject.h"
#include "IPMUnknown.h"

namespace numomodel {

// Sets a member of an implementation on a boss; when the boss lives in a database and a command is being processed,
// the old value is recorded so a failed command puts it back. Objects in no database (scratch formulas, command
// data) just take the value.
template <class T, class U>
void Assign(const IPMUnknown* self, T& field, U&& value) {
	if (IDataBase* db = ::GetDataBase(self); db && CommandJournal::IsRecording())
		CommandJournal::RecordUndo([&field, old = field] { field = old; }, db);
	field = std::forward<U>(value);
}

}  // namespace numomodel
