#include "dialogs/TakeBackChanges.h"

#include <vector>

#include "CmdUtils.h"
#include "Command.h"
#include "DialogIDs.h"
#include "ICommand.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "core/HostResourceRegistrar.h"
#include "core/Journal.h"
#include "subjects/SubjectImpl.h"

namespace host {
namespace ui {

namespace {

// Changes nothing itself: the journal has put everything back. Its broadcasts carry no ranges and no items, so
// observers read again whatever they keep of what was told.
class TakeBackDialogChangesCmd final : public Command {
public:
	using Command::Command;
	void SetTold(std::vector<Journal::Told> told) { fTold = std::move(told); }

protected:
	ErrorCode Do() override { return kSuccess; }
	void DoNotify() override {
		for (const Journal::Told& told : fTold)
			if (SubjectImpl* subject = SubjectImpl::FindLive(static_cast<const SubjectImpl*>(told.subject), told.serial))
				subject->Change(told.change, told.protocol, static_cast<ICommand*>(this));
	}

private:
	std::vector<Journal::Told> fTold;
};

}  // namespace

void TakeBackDialogChanges() {
	std::vector<Journal::Told> told = Journal::TakeBack();
	if (told.empty()) return;
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTakeBackDialogChangesCmdBoss));
	auto* takeBack = dynamic_cast<TakeBackDialogChangesCmd*>(cmd.get());
	if (!takeBack) return;
	takeBack->SetTold(std::move(told));
	CmdUtils::ProcessCommand(cmd);
}

}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(host::ui::TakeBackDialogChangesCmd, kTakeBackDialogChangesCmdImpl);

static const host::HostResourceRegistrar gTakeBackClasses({ClassDef{
	kTakeBackDialogChangesCmdBoss, kInvalidClass, {{IID_ICOMMAND, kTakeBackDialogChangesCmdImpl}}, "kTakeBackDialogChangesCmdBoss"}});
