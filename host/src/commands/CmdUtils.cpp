/*
 * Runs commands and groups them into journal levels. ProcessCommand opens a level, executes the
 * command, then commits or aborts by the result, while a sequence keeps an outer level open across
 * several commands. EntryScope objects count the nesting, so scheduled commands and lazy
 * notifications wait until the outermost call or sequence closes.
 */
#include "CmdUtils.h"

#include "Command.h"
#include "CreateObject.h"
#include "ErrorUtils.h"
#include "InterfacePtr.h"
#include "core/HostContext.h"
#include "core/HostEntry.h"
#include "core/HostProbe.h"
#include "core/Journal.h"

ICommand* CmdUtils::CreateCommand(const ClassID& commandClass) {
	return CreateObject2<ICommand>(commandClass);
}

ErrorCode CmdUtils::ProcessCommand(ICommand* command) {
	if (!command) return kFailure;
	host::EntryScope entry;
	// Destroyed before entry, so this reference is gone when the closing entry starts a flush.
	InterfacePtr<ICommand> hold(command, IID_ICOMMAND);
	// The test kit's probe sees the commands of a running host only.
	host::HostProbe* probe = host::HostContext::Current() ? host::HostProbe::Installed() : nullptr;
	const ClassID cls = GetClass(command);
	ErrorCode result = kSuccess;
	if (probe && probe->TakeInjectedFailure(cls, &result)) {
		// A failure the test kit asked for: the command is refused before it changes anything.
	} else {
		host::Journal::Begin(command);
		result = command->Execute();
		if (result == kSuccess)
			host::Journal::Commit();
		else
			host::Journal::Abort();
	}
	if (probe) probe->CommandProcessed(cls, result);
	// Not every ICommand need derive from Command, so the reason is looked for with a checked
	// cast.
	const auto* refused = result == kSuccess ? nullptr : dynamic_cast<const Command*>(command);
	ErrorUtils::PMSetGlobalErrorCode(result, refused && !refused->GetRefusal().IsEmpty() ? &refused->GetRefusal() : nullptr);
	return result;
}

ErrorCode CmdUtils::ScheduleCommand(ICommand* command, int32 priority) {
	if (!command) return kFailure;
	host::notifications::Schedule(command, priority);
	// Outside an entry no closing scope would come to run the command, so the queue is flushed
	// here.
	if (host::EntryScope::Depth() == 0) host::notifications::Flush();
	return kSuccess;
}

// A sequence is a level of the command journal of its own.
class ICommandSequence {
public:
	host::EntryScope entry;
};

ICommandSequence* CmdUtils::BeginCommandSequence() {
	auto* sequence = new ICommandSequence;
	host::Journal::Begin();
	return sequence;
}

void CmdUtils::EndCommandSequence(ICommandSequence* sequence) {
	if (!sequence) return;
	// The level closes before the delete: ending the entry can flush, and commands run by that
	// flush must not land in this sequence's level.
	host::Journal::Commit();
	delete sequence;
}

void CmdUtils::AbortCommandSequence(ICommandSequence* sequence) {
	if (!sequence) return;
	host::Journal::Abort();
	delete sequence;
}

PMString Command::GetName() const { return CommandName(); }

PMString Command::CommandName() const {
	PMString name("Command ");
	name.AppendNumber(static_cast<int32>(::GetClass(this).Get()));
	name.SetTranslatable(kFalse);
	return name;
}

ErrorCode Command::Refuse(ErrorCode code, const std::string& why) {
	fRefusal = PMString(why.c_str(), PMString::kNoTranslateDuringCall);
	fRefusal.SetTranslatable(kFalse);
	return code;
}

ErrorCode Command::Execute() {
	// A command may run twice; the reason from an earlier run must not be reported for this one.
	fRefusal.Clear();
	ErrorCode result = Do();
	if (result == kSuccess) DoNotify();
	return result;
}
