/*
 * Checks a new table name, warns about a refused one, and carries out the rename through commands.
 * A caller runs Judge first and passes the name to Rename once it is accepted, since Rename does
 * not check it again. Rename sets the context's name, then either rewrites the formulas that use
 * the old name or, failing that, may evaluate the document's formulas. Both steps go through Run,
 * which processes or schedules them as the caller asked.
 */
#include "NumoUITableRename.h"

#include "CAlert.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "IActiveContext.h"
#include "IBoolData.h"
#include "ICommand.h"
#include "IDocument.h"
#include "INumoContextMgr.h"
#include "INumoFormula.h"
#include "INumoFormulaList.h"
#include "INumoNameUtils.h"
#include "IStringData.h"
#include "IWideStringData.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIPanels.h"
#include "NumoUITablesPanelID.h"
#include "UtilsBoss.h"

namespace {

// For a scheduled command, success means that it was queued. The rename itself may still lie ahead
// when the rest of Rename runs.
bool Run(ICommand* command, NumoUITableRename::Commands how) {
	if (how == NumoUITableRename::Commands::kScheduled)
		return NUMO_CHECK_SUCCESS(CmdUtils::ScheduleCommand(command, CmdUtils::kHighPriority));
	return NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(command), command);
}

// Whether a formula of the document names the table by the old name; the search ends at the first that does.
bool OldNameInUse(INumoFormulaList* formulaList, const WideString& oldName) {
	for (int32 i = 0; i < formulaList->GetCount(); ++i) {
		// A formula that cannot be fetched ends the search with false, so the user is not asked
		// about a rewrite.
		InterfacePtr<INumoFormula> formula(formulaList->QueryNthFormula(i));
		if (!NUMO_CHECK(formula)) return false;
		if (formula->UsesContextName(oldName)) return true;
	}
	return false;
}

}  // namespace

std::optional<NumoUITableRename::Verdict> NumoUITableRename::Judge(const PMString& text, const UIDRef& renamed,
																	const INumoContextMgr* contextMgr) {
	Utils<INumoNameUtils> utils;
	INumoNameUtils* nameUtils = utils;
	if (!NUMO_CHECK(nameUtils) || !NUMO_CHECK(contextMgr)) return std::nullopt;
	if (!nameUtils->IsValidName(text)) return Verdict::kInvalid;
	// A result without a database means that no context has the name.
	const UIDRef holder = contextMgr->FindContext(WideString(text));
	if (holder.GetDataBase() && holder != renamed) return Verdict::kTaken;
	return Verdict::kAccepted;
}

void NumoUITableRename::Warn(Verdict verdict) {
	if (verdict == Verdict::kInvalid) CAlert::WarningAlert(PMString(kNumoUIInvalidTableNameAlertKey));
	if (verdict == Verdict::kTaken) CAlert::WarningAlert(PMString(kNumoUISameTableNameAlertKey));
}

// The old name is passed in because a processed command has already replaced it in the context by
// the time the formulas are searched.
void NumoUITableRename::Rename(IDocument* document, const UIDRef& context, const PMString& newName,
							   const WideString& oldName, Commands how) {
	InterfacePtr<ICommand> setContextNameCmd(CmdUtils::CreateCommand(kNumoSetContextNameCmdBoss));
	if (!NUMO_CHECK(setContextNameCmd)) return;
	setContextNameCmd->SetItemList(UIDList(context));
	InterfacePtr<IStringData> stringData(setContextNameCmd, IID_ISTRINGDATA);
	if (!NUMO_CHECK(stringData)) return;
	stringData->Set(newName);
	if (!Run(setContextNameCmd, how)) return;

	InterfacePtr<INumoFormulaList> formulaList(document, IID_INUMOFORMULALIST);
	if (!NUMO_CHECK(formulaList)) return;
	const bool inUse = OldNameInUse(formulaList, oldName);
	IActiveContext* activeContext = NumoUIPanels::ActiveContext();
	InterfacePtr<IBoolData> enableUpdateBoolData(activeContext ? activeContext->GetContextWorkspace() : nullptr,
												 IID_INUMOENABLEUPDATEBOOLDATA);
	// Tested before the question, so the user is not asked when the setting cannot be read. A
	// missing active context ends here too.
	if (!NUMO_CHECK(enableUpdateBoolData)) return;
	// The alert returns the number of the button pressed, counted from 1, so 1 is Yes. No goes on
	// to the evaluation below.
	if (inUse && CAlert::ModalAlert(PMString(kNumoUIModifyContextNameAlertKey), PMString("Yes"), PMString("No"),
									PMString(""), 1, CAlert::eQuestionIcon) == 1) {
		InterfacePtr<ICommand> replaceCmd(CmdUtils::CreateCommand(kNumoReplaceContextNameInFormulasCmdBoss));
		if (!NUMO_CHECK(replaceCmd)) return;
		replaceCmd->SetItemList(UIDList(::GetUIDRef(document)));
		InterfacePtr<IWideStringData> newNameData(replaceCmd, IID_INUMONEWWSTRINGDATA);
		InterfacePtr<IWideStringData> oldNameData(replaceCmd, IID_INUMOOLDWSTRINGDATA);
		if (!NUMO_CHECK(newNameData) || !NUMO_CHECK(oldNameData)) return;
		newNameData->Set(WideString(newName));
		oldNameData->Set(oldName);
		Run(replaceCmd, how);
		// The rewrite takes the place of the evaluation, so one rename does not run both.
		return;
	}
	// With no formulas there would be nothing to put in the command's item list.
	if (!enableUpdateBoolData->Get() || formulaList->GetCount() < 1) return;
	InterfacePtr<ICommand> evaluateCmd(CmdUtils::CreateCommand(kNumoEvaluateFormulaCmdBoss));
	if (!NUMO_CHECK(evaluateCmd)) return;
	evaluateCmd->SetItemList(formulaList->GetUIDList());
	Run(evaluateCmd, how);
}
