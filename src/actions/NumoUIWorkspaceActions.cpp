/*
 * Switches settings kept on the workspace by running the model's commands. Each path reads the
 * current value from the workspace, puts the new one on a command whose item is that workspace,
 * and processes it. The workspace's own data is not written here, and a missing interface ends the
 * path before anything is processed.
 */
#include "NumoUIWorkspaceActions.h"

#include "CmdUtils.h"
#include "CreateObject.h"
#include "IActiveContext.h"
#include "IBoolData.h"
#include "ICommand.h"
#include "IDocumentViewsUtils.h"
#include "IIntData.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIActionID.h"
#include "NumoUIActionInputs.h"
#include "UtilsBoss.h"

namespace {

// Gives a workspace flag the other value by the model's command.
void Toggle(IActiveContext* activeContext, const PMIID& flag, const ClassID& command) {
	IWorkspace* workspace = activeContext ? activeContext->GetContextWorkspace() : nullptr;
	if (!NUMO_CHECK(workspace)) return;
	// The flag's IID serves only to read the workspace; the command carries its new value under
	// IID_IBOOLDATA whichever flag it changes.
	InterfacePtr<IBoolData> value(workspace, flag);
	if (!NUMO_CHECK(value)) return;
	InterfacePtr<ICommand> toggleCmd(CmdUtils::CreateCommand(command));
	if (!NUMO_CHECK(toggleCmd)) return;
	toggleCmd->SetItemList(UIDList(::GetUIDRef(workspace)));
	InterfacePtr<IBoolData> newValue(toggleCmd, IID_IBOOLDATA);
	if (!NUMO_CHECK(newValue)) return;
	newValue->Set(value->Get() ? kFalse : kTrue);
	NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(toggleCmd), toggleCmd);
}

}  // namespace

void NumoUIWorkspaceActions::ToggleShowFormulas(IActiveContext* activeContext) {
	Toggle(activeContext, IID_INUMOSHOWFORMULASBOOLDATA, kNumoShowFormulasCmdBoss);
}

void NumoUIWorkspaceActions::ToggleLiveUpdates(IActiveContext* activeContext) {
	Toggle(activeContext, IID_INUMOENABLEUPDATEBOOLDATA, kNumoEnableLiveUpdatesCmdBoss);
}

// Takes no context from the caller but asks for the session's, so workspace and front document
// come from the same context.
void NumoUIWorkspaceActions::ChooseLabelOption(ActionID action) {
	IActiveContext* context = NumoUIActionInputs::SessionContext();
	IWorkspace* workspace = context ? context->GetContextWorkspace() : nullptr;
	if (!NUMO_CHECK(workspace)) return;
	InterfacePtr<IIntData> labelOption(workspace, IID_INUMOLABELOPTION);
	if (!NUMO_CHECK(labelOption)) return;
	// The label actions' IDs have to run on from the selected-table one in the order of the
	// option's values: that action gives 0, the next ID gives 1.
	const int32 value = static_cast<int32>(action.Get() - kNumoUILabelsSelectedTableActionID.Get());
	if (labelOption->Get() == value) return;
	InterfacePtr<ICommand> adornmentCmd(CmdUtils::CreateCommand(kNumoChangeAdornmentOptionCmdBoss));
	if (!NUMO_CHECK(adornmentCmd)) return;
	adornmentCmd->SetItemList(UIDList(::GetUIDRef(workspace)));
	InterfacePtr<IIntData> newOption(adornmentCmd, IID_INUMOLABELOPTION);
	if (!NUMO_CHECK(newOption)) return;
	newOption->Set(value);
	// The views are drawn again only after the command succeeded. Without an open document the
	// option is still changed, and there is nothing to redraw.
	if (!NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(adornmentCmd), adornmentCmd)) return;
	IDocument* front = context->GetContextDocument();
	if (!front) return;
	InterfacePtr<IDocumentViewsUtils> views(
		static_cast<IDocumentViewsUtils*>(UtilsBoss::QueryUtils(IID_IDOCUMENTVIEWSUTILS)));
	if (NUMO_CHECK(views)) views->InvalidateViews(front);
}
