#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "IDataBase.h"
#include "TypedID.h"

namespace host {

class Boss;

// Nested transactions of processed commands: each level keeps the undo records and the deferred releases of the
// objects deleted in it. A level that fails runs its records in reverse; one that succeeds hands them to its parent,
// and the outermost drops them and releases the deleted objects.
//
// A held level (a modal dialog's) lies under the commands made while it is open: it keeps what they record and the
// broadcasts they made, until it is kept (committed into its parent, or dropped when outermost) or taken back. The
// commands above it count as outermost: their depth, their work at the end and their releases are as without it.
class Journal {
public:
	static bool InTransaction();
	// A level of a command, or of a sequence (no command).
	static void Begin(const void* command = nullptr);
	static void Commit();
	static void Abort();

	// A broadcast a command made on a subject of a journaled database, told again when its held level is taken back.
	struct Told {
		const void* subject;
		std::uint64_t serial;
		ClassID change;
		PMIID protocol;
		const IDataBase* owner;
		friend bool operator==(const Told& a, const Told& b) {
			return a.subject == b.subject && a.serial == b.serial && a.change == b.change && a.protocol == b.protocol;
		}
	};
	static void Hold();
	static bool Holding();
	static void Keep();
	// The records of the innermost held level run in reverse and it goes; what its commands told, each once, in the
	// order first told.
	static std::vector<Told> TakeBack();
	// Whether changedBy is a command being processed.
	static bool IsProcessing(const void* changedBy);
	static void RecordTold(const Told& told);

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
