#pragma once

#include <functional>
#include <vector>

#include "IDataBase.h"

namespace host {

class Boss;

// Nested transactions of processed commands: each level keeps the undo records and the deferred releases of the
// objects deleted in it. A level that fails runs its records in reverse; one that succeeds hands them to its parent,
// and the outermost drops them and releases the deleted objects.
class Journal {
public:
	static bool InTransaction();
	static void Begin();
	static void Commit();
	static void Abort();

	static void Record(std::function<void()> undo, const IDataBase* owner = nullptr);
	// Work done when the outermost level is about to commit (at once when there is none); dropped with a level that
	// aborts, or with its database.
	static void AtOutermostEnd(std::function<void()> work, const IDataBase* owner = nullptr);
	static int Depth();
	// Whether a change to an object of the database is recorded now. The objects of an unjournaled database (the
	// user interface's widgets) are never taken back by a failing command.
	static bool Records(const IDataBase* owner);
	static void SetUnjournaled(const IDataBase* db, bool unjournaled);
	static void ReleaseOnCommit(Boss* boss);
	static void ForgetDataBase(const IDataBase* db);
	static void Reset();

	// Changes made while a Suspend lives are not recorded.
	struct Suspend {
		Suspend();
		~Suspend();
		Suspend(const Suspend&) = delete;
		Suspend& operator=(const Suspend&) = delete;
	};
};

}  // namespace host
