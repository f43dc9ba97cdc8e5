/*
 * Exercises the host's command processing: rollback on failure, nesting, work put off to the
 * outermost end, scheduling, the record of processed commands, and held levels. Test commands
 * carry their behaviour as a lambda, which changes two objects of a document that SetUp makes.
 * After processing, a test looks at the object's value, the validity of UIDs, the notification
 * count or the list of what ran. Journal depth ties these together, since it decides when deferred
 * work runs and how far a failure reaches back.
 */
#include <string>
#include <vector>

#include "CmdUtils.h"
#include "CommandJournal.h"
#include "CreateObject.h"
#include "HostFixture.h"
#include "IDataBase.h"
#include "IIntData.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "TestProbe.h"
#include "core/Journal.h"

using namespace hostfakes;

namespace {

// The body runs at processing time, not here, so whatever it captures by reference must still
// exist then. The cast relies on kTestCommandBoss being implemented by TestCommand.
InterfacePtr<ICommand> MakeCommand(std::function<ErrorCode()> body) {
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTestCommandBoss));
	static_cast<TestCommand*>(cmd.get())->body = std::move(body);
	return cmd;
}

int Notified(ICommand* cmd) { return static_cast<TestCommand*>(cmd)->notified; }

}  // namespace

class CommandTest : public HostFixture {
protected:
	// These objects are made outside any command, so a later rollback returns to this state: kept
	// holds 1 and doomed exists.
	void SetUp() override {
		HostFixture::SetUp();
		db = host->NewDocument().GetDataBase();
		kept = db->NewUID(kPlainBoss);
		InterfacePtr<IIntData>(db, kept, IID_IINTDATA)->Set(1);
		doomed = db->NewUID(kPlainBoss);
	}
	// The interface is used without a null check, so the UID must name a live object.
	int32 ValueOf(UID uid) { return InterfacePtr<IIntData>(db, uid, IID_IINTDATA)->Get(); }

	IDataBase* db = nullptr;
	UID kept, doomed;
};

TEST_F(CommandTest, AFailedCommandLeavesTheDocumentAsItWas) {
	UID made = kInvalidUID;
	InterfacePtr<ICommand> cmd = MakeCommand([&] {
		// One change of each kind, a value, a creation and a deletion, so that the rollback is
		// checked for all three.
		InterfacePtr<IIntData>(db, kept, IID_IINTDATA)->Set(2);
		made = db->NewUID(kPlainBoss);
		db->DeleteUID(doomed);
		return kFailure;
	});
	EXPECT_EQ(CmdUtils::ProcessCommand(cmd), kFailure);
	EXPECT_EQ(ValueOf(kept), 1) << "value restored";
	EXPECT_FALSE(db->IsValidUID(made)) << "new object removed";
	EXPECT_EQ(db->GetClass(doomed), kPlainBoss) << "deleted object back";
	EXPECT_EQ(Notified(cmd), 0) << "a failed command broadcasts nothing";
}

TEST_F(CommandTest, ASucceededCommandKeepsItsChangesAndNotifies) {
	InterfacePtr<ICommand> cmd = MakeCommand([&] {
		InterfacePtr<IIntData>(db, kept, IID_IINTDATA)->Set(2);
		db->DeleteUID(doomed);
		return kSuccess;
	});
	EXPECT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
	EXPECT_EQ(ValueOf(kept), 2);
	EXPECT_FALSE(db->IsValidUID(doomed));
	EXPECT_EQ(Notified(cmd), 1);
}

TEST_F(CommandTest, AnInnerFailureIsUndoneAloneAndAnOuterFailureUndoesEverything) {
	struct Case {
		ErrorCode inner, outer;
		int32 expected;
	};
	// The inner command writes 3 over the outer's 2. If the inner fails, its 3 is undone and 2
	// stays; if the outer fails, the inner's success goes too and 1 returns; if both succeed, 3
	// stays.
	for (Case c : {Case{kFailure, kSuccess, 2}, Case{kSuccess, kFailure, 1}, Case{kSuccess, kSuccess, 3}}) {
		InterfacePtr<IIntData>(db, kept, IID_IINTDATA)->Set(1);
		InterfacePtr<ICommand> outer = MakeCommand([&] {
			InterfacePtr<IIntData>(db, kept, IID_IINTDATA)->Set(2);
			InterfacePtr<ICommand> inner = MakeCommand([&] {
				InterfacePtr<IIntData>(db, kept, IID_IINTDATA)->Set(3);
				return c.inner;
			});
			CmdUtils::ProcessCommand(inner);
			return c.outer;
		});
		CmdUtils::ProcessCommand(outer);
		EXPECT_EQ(ValueOf(kept), c.expected) << "inner " << c.inner << " outer " << c.outer;
	}
}

// Work asked for inside commands waits for the outermost command or sequence, runs once there, within it, and goes
// with a command that fails; outside every command it runs at once.
TEST_F(CommandTest, WorkAtTheOutermostEndWaitsForItAndGoesWithAFailure) {
	std::vector<std::string> ran;
	auto ask = [&](const char* what) {
		CommandJournal::AtOutermostEnd([&ran, what, this] {
			ran.push_back(what);
			// Writing 10 leaves a trace in the document besides the entry in ran, so the tests
			// below can tell from either whether the work took place.
			InterfacePtr<IIntData>(db, kept, IID_IINTDATA)->Set(10);
		}, db);
	};
	auto inner = [&](const char* what, ErrorCode result) {
		// The parameters are captured by value because they are gone once this lambda returns,
		// before the command is processed.
		return MakeCommand([&ask, &ran, what, result] {
			// The open sequence counts as one level and the command inside it as the second.
			EXPECT_EQ(CommandJournal::Depth(), 2);
			ask(what);
			EXPECT_TRUE(ran.empty()) << "not before the outermost ends";
			return result;
		});
	};
	EXPECT_EQ(CommandJournal::Depth(), 0);
	ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
	CmdUtils::ProcessCommand(inner("kept", kSuccess));
	// This command fails after asking for its work, so the request is dropped with it, while the
	// sequence and the earlier request carry on.
	CmdUtils::ProcessCommand(inner("failed", kFailure));
	EXPECT_TRUE(ran.empty());
	CmdUtils::EndCommandSequence(sequence);
	EXPECT_EQ(ran, std::vector<std::string>{"kept"});
	EXPECT_EQ(ValueOf(kept), 10);

	ran.clear();
	// Back to 1, so that a 10 left by work that should have been dropped would show.
	InterfacePtr<IIntData>(db, kept, IID_IINTDATA)->Set(1);
	sequence = CmdUtils::BeginCommandSequence();
	CmdUtils::ProcessCommand(inner("aborted", kSuccess));
	CmdUtils::AbortCommandSequence(sequence);
	EXPECT_TRUE(ran.empty()) << "a sequence taken back does nothing more";
	EXPECT_EQ(ValueOf(kept), 1);

	ask("at once");
	EXPECT_EQ(ran, std::vector<std::string>{"at once"});
}

TEST_F(CommandTest, ScheduledCommandsRunAfterTheEntryInPriorityOrder) {
	std::vector<std::string> ran;
	auto add = [&](const char* name, int32 priority) {
		InterfacePtr<ICommand> cmd = MakeCommand([&ran, name] {
			ran.push_back(name);
			return kSuccess;
		});
		CmdUtils::ScheduleCommand(cmd, priority);
	};
	// The entry stays open while the three are scheduled; they run when it ends. The low one is
	// added first but runs last, and the two of equal priority keep the order in which they were
	// added.
	host->AsOneEntry([&] {
		add("low", CmdUtils::kLowPriority);
		add("high-1", CmdUtils::kHighPriority);
		add("high-2", CmdUtils::kHighPriority);
		EXPECT_TRUE(ran.empty());
	});
	EXPECT_EQ(ran, (std::vector<std::string>{"high-1", "high-2", "low"}));
}

TEST_F(CommandTest, TheTestKitCanRefuseACommandBeforeItChangesAnything) {
	host->FailNextCommand(kTestCommandBoss, kOutOfMemoryError);
	bool ran = false;
	InterfacePtr<ICommand> cmd = MakeCommand([&] {
		ran = true;
		return kSuccess;
	});
	EXPECT_EQ(CmdUtils::ProcessCommand(cmd), kOutOfMemoryError);
	EXPECT_FALSE(ran);
	// The refusal was used up by the first attempt, so the same command object now runs. Both
	// attempts count, the refused one included, which gives 2 below.
	EXPECT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess) << "only the next one";
	EXPECT_EQ(host->CountCommands(kTestCommandBoss), 2);
}

// A long run keeps the count of its commands by class, not a record of each: what is kept of them stays bounded.
TEST_F(CommandTest, TheRecordOfProcessedCommandsStaysBounded) {
	host->ClearCommands();
	// Enough commands to pass the limit several times. The last i is 5 * kKeptCommands + 6, which
	// is even when kKeptCommands is even, so the final command then succeeds, as the last check
	// expects.
	const int32 processed = 5 * static_cast<int32>(testkit::TestProbe::kKeptCommands) + 7;
	for (int32 i = 0; i < processed; ++i) CmdUtils::ProcessCommand(MakeCommand([i] { return i % 2 ? kFailure : kSuccess; }));
	EXPECT_EQ(host->CountCommands(kTestCommandBoss), processed);
	EXPECT_GE(host->Commands().size(), testkit::TestProbe::kKeptCommands);
	EXPECT_LT(host->Commands().size(), 2 * testkit::TestProbe::kKeptCommands);
	EXPECT_EQ(host->Commands().back().result, kSuccess) << "the last one is kept";
}

// A held level (a modal dialog's) lies under the commands made while it is open: they count as outermost, and what
// they did stays when it is kept, or is taken back with it, which hands back what they told, each once.
TEST_F(CommandTest, AHeldLevelKeepsOrTakesBackWhatItsCommandsDid) {
	for (bool keep : {true, false}) {
		SCOPED_TRACE(keep ? "kept" : "taken back");
		InterfacePtr<IIntData>(db, kept, IID_IINTDATA)->Set(1);
		// Made anew in each round, because the round that keeps its changes really deletes it.
		const UID gone = db->NewUID(kPlainBoss);
		InterfacePtr<ISubject> subject(db, db->GetRootUID(), IID_ISUBJECT);
		ASSERT_TRUE(subject);
		host::Journal::Hold();
		EXPECT_EQ(CommandJournal::Depth(), 0);
		bool ranAtEnd = false;
		// The body has to name its own command as the source of a change, but the pointer exists
		// only after MakeCommand returns. It is captured by reference and set before processing.
		ICommand* self = nullptr;
		InterfacePtr<ICommand> first = MakeCommand([&] {
			EXPECT_EQ(CommandJournal::Depth(), 1);
			InterfacePtr<IIntData>(db, kept, IID_IINTDATA)->Set(2);
			db->DeleteUID(gone);
			CommandJournal::AtOutermostEnd([&] { ranAtEnd = true; }, db);
			subject->Change(kTestMessage, IID_ITESTPROTOCOL, self);
			subject->Change(kTestMessage, IID_ITESTPROTOCOL, self);
			subject->Change(kTestMessage, IID_IOTHERPROTOCOL, nullptr);  // not told by a command
			return kSuccess;
		});
		self = first.get();
		ASSERT_EQ(CmdUtils::ProcessCommand(first), kSuccess);
		EXPECT_TRUE(ranAtEnd) << "at the end of the command, not of the held level";
		// A second command on the same held level: taking back must undo both, going from 3 past 2
		// to 1.
		ASSERT_EQ(CmdUtils::ProcessCommand(MakeCommand([&] {
					  InterfacePtr<IIntData>(db, kept, IID_IINTDATA)->Set(3);
					  return kSuccess;
				  })),
				  kSuccess);
		EXPECT_EQ(ValueOf(kept), 3);
		if (keep) {
			host::Journal::Keep();
			EXPECT_EQ(ValueOf(kept), 3);
			EXPECT_FALSE(db->IsValidUID(gone));
		} else {
			const std::vector<host::Journal::Told> told = host::Journal::TakeBack();
			EXPECT_EQ(ValueOf(kept), 1);
			EXPECT_EQ(db->GetClass(gone), kPlainBoss) << "the deleted object is back";
			// Three changes were sent: the two identical ones merge into one entry, and the one
			// without a command is left out.
			ASSERT_EQ(told.size(), 1u);
			EXPECT_EQ(told[0].protocol, IID_ITESTPROTOCOL);
			EXPECT_EQ(told[0].change, kTestMessage);
		}
		// Keep and TakeBack both close the level, so the next round starts without one.
		EXPECT_FALSE(host::Journal::Holding());
	}
}
