/*
 * Turns a menu action into a list of formula UIDs and one model command over it. The UIDs come
 * from the rows of the formula list or from the document's own list, while conversions outside the
 * list go to the selection suite instead. Process runs the evaluating and converting commands;
 * Delete is separate because the tree view has to be told about its rows around the command. The
 * entry points check their inputs before any command is made, so a missing context, panel or
 * selection changes nothing.
 */
#include "NumoUIFormulaActions.h"

#include "CmdUtils.h"
#include "CreateObject.h"
#include "IActiveContext.h"
#include "IBoolData.h"
#include "ICommand.h"
#include "IDocument.h"
#include "INumoFormula.h"
#include "INumoFormulaList.h"
#include "ITreeViewMgr.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIActionID.h"
#include "NumoUIActionInputs.h"
#include "UIDNodeID.h"

namespace {

// Processes a command of the model over the formulas; with force, an evaluation that writes every result anew.
void Process(const ClassID& command, const UIDList& formulas, bool force = false) {
	InterfacePtr<ICommand> formulaCmd(CmdUtils::CreateCommand(command));
	if (!NUMO_CHECK(formulaCmd)) return;
	formulaCmd->SetItemList(formulas);
	// Only a forced run asks the command for the flag, so a command without that interface, such
	// as a conversion, can pass through here too. If the flag is wanted but missing, the command
	// is not processed at all.
	if (force) {
		InterfacePtr<IBoolData> forceData(formulaCmd, IID_IBOOLDATA);
		if (!NUMO_CHECK(forceData)) return;
		forceData->Set(kTrue);
	}
	NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(formulaCmd), formulaCmd);
}

// Deletes the formulas. The list is told that their rows go only once the command exists, just before it runs,
// and is built again from the model when the command fails, so it never loses the rows of formulas that stay.
void Delete(ITreeViewController* list, const NodeIDList& rows, const UIDList& formulas) {
	// The view manager and the command are both obtained before anything is announced, so an early
	// return leaves the list and the model untouched.
	InterfacePtr<ITreeViewMgr> treeViewMgr(list, IID_ITREEVIEWMGR);
	if (!NUMO_CHECK(treeViewMgr)) return;
	InterfacePtr<ICommand> deleteCmd(CmdUtils::CreateCommand(kNumoDeleteFormulaCmdBoss));
	if (!NUMO_CHECK(deleteCmd)) return;
	deleteCmd->SetItemList(formulas);
	treeViewMgr->NodesWillBeDeleted(rows);
	if (!NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(deleteCmd), deleteCmd)) treeViewMgr->ChangeRoot(kFalse);
}

// A row carries only a UID, so the database passed in must be the one the formulas live in. The
// order of the rows is kept, and no rows give an empty list, which is why callers test the rows
// first.
UIDList FormulasOf(IDataBase* db, const NodeIDList& rows) {
	UIDList formulas(db);
	for (const NodeID& row : rows) formulas.Append(TreeNodePtr<UIDNodeID>(row)->GetUID());
	return formulas;
}

// Null without a context; callers check the result before they use it.
IDataBase* WorkspaceDataBase(IActiveContext* activeContext) {
	return activeContext ? ::GetDataBase(activeContext->GetContextWorkspace()) : nullptr;
}

}  // namespace

void NumoUIFormulaActions::ConvertFormulaToText(IActiveContext* activeContext, IPMUnknown* widget) {
	// The invoking widget decides the source: a formula row means the panel's list, anything else
	// the document's selection.
	if (NumoUIActionInputs::IsFormulaRow(widget)) {
		IDataBase* db = WorkspaceDataBase(activeContext);
		if (!NUMO_CHECK(db)) return;
		InterfacePtr<ITreeViewController> treeViewController = NumoUIActionInputs::QueryFormulaList();
		if (!treeViewController) return;
		// The right-clicked row does not count: only the selected ones do.
		const NodeIDList rows = NumoUIActionInputs::SelectedFormulaRows(treeViewController);
		if (!NUMO_CHECK_TRUE(!rows.empty())) return;
		Process(kNumoConvertFormulasToTextCmdBoss, FormulasOf(db, rows));
		return;
	}
	InterfacePtr<INumoSelectionSuite> suite = NumoUIActionInputs::ModelSuite(activeContext);
	// The suite is asked again at the moment of running, so a selection that cannot be converted
	// is left alone even if the action was invoked.
	if (!NUMO_CHECK(suite) || !NUMO_CHECK_TRUE(suite->CanConvertFormulaToText())) return;
	suite->ConvertFormulaToText();
}

void NumoUIFormulaActions::ConvertTextToFormula(IActiveContext* activeContext) {
	InterfacePtr<INumoSelectionSuite> suite = NumoUIActionInputs::ModelSuite(activeContext);
	if (!NUMO_CHECK(suite) || !NUMO_CHECK_TRUE(suite->CanConvertTextToFormula())) return;
	suite->ConvertTextToFormula();
}

void NumoUIFormulaActions::UpdateOrDeleteSelected(IActiveContext* activeContext, ActionID action) {
	InterfacePtr<ITreeViewController> treeViewController = NumoUIActionInputs::QueryFormulaList();
	if (!treeViewController) return;
	const NodeIDList rows = NumoUIActionInputs::SelectedFormulaRows(treeViewController);
	if (!NUMO_CHECK_TRUE(!rows.empty())) return;
	IDocument* document = activeContext ? activeContext->GetContextDocument() : nullptr;
	if (!NUMO_CHECK(document)) return;
	const UIDList formulas = FormulasOf(::GetDataBase(document), rows);
	// Delete is the one action told apart; any other ID that arrives here updates the selected
	// formulas.
	if (action == kNumoUIDeleteFormulasActionID) {
		Delete(treeViewController, rows, formulas);
		return;
	}
	Process(kNumoEvaluateFormulaCmdBoss, formulas, true);
}

void NumoUIFormulaActions::UpdateAll(IActiveContext* activeContext) {
	IDocument* document = activeContext ? activeContext->GetContextDocument() : nullptr;
	if (!NUMO_CHECK(document)) return;
	InterfacePtr<INumoFormulaList> formulaList(document, IID_INUMOFORMULALIST);
	if (!NUMO_CHECK(formulaList)) return;
	// A document without formulas is an ordinary case, so it returns before a command is made for
	// an empty list.
	if (formulaList->GetCount() <= 0) return;
	Process(kNumoEvaluateFormulaCmdBoss, formulaList->GetUIDList(), true);
}

void NumoUIFormulaActions::FormulaRow(IActiveContext* activeContext, ActionID action, IPMUnknown* widget) {
	IDataBase* db = WorkspaceDataBase(activeContext);
	if (!NUMO_CHECK(db)) return;
	InterfacePtr<ITreeViewController> treeViewController = NumoUIActionInputs::QueryFormulaList();
	if (!treeViewController) return;
	// Either the whole selection or the clicked row alone. For example, with rows 1 and 2
	// selected, a click on row 2 acts on both, and a click on row 5 acts on row 5 only.
	const NodeIDList rows = NumoUIActionInputs::ClickedRowSet(treeViewController, widget);
	if (rows.empty()) return;
	// Only the first row is tested for being a readable formula; if it is not, none of the rows is
	// acted on.
	InterfacePtr<INumoFormula> formula(db, TreeNodePtr<UIDNodeID>(rows.front())->GetUID(), IID_INUMOFORMULA);
	if (!NUMO_CHECK(formula)) return;
	const UIDList formulas = FormulasOf(db, rows);
	if (action == kNumoUIFormulaTreeNodeDeleteActionID) {
		Delete(treeViewController, rows, formulas);
	} else if (action == kNumoUIFormulaTreeNodeUpdateActionID) {
		Process(kNumoEvaluateFormulaCmdBoss, formulas, true);
	} else {
		// Whatever is neither delete nor update converts to text, so a new row action needs its
		// own branch above this one.
		Process(kNumoConvertFormulasToTextCmdBoss, formulas);
	}
}
