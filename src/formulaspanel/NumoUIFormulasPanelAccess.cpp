/*
 * Links the front document, the tree view and the selection stored on the panel's boss, holding no
 * state of its own. TakeListSelection copies the tree's selected rows into the stored selection,
 * and EditedFormula reads that stored copy, so a change in the tree counts for editing only after
 * it has been taken over. Changes to formulas and their text run as model commands, and their
 * outcome is checked before success is reported.
 */
#include "NumoUIFormulasPanelAccess.h"

#include <memory>

#include "AttributeBossList.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "IActiveContext.h"
#include "IAttrReport.h"
#include "IComposeScanner.h"
#include "IDocument.h"
#include "INumoContextAccess.h"
#include "INumoFormulaTextThread.h"
#include "IPalettePanelUtils.h"
#include "ISession.h"
#include "ITextAttrInt16.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "ITreeViewController.h"
#include "ITreeViewMgr.h"
#include "ITriStateControlData.h"
#include "IUIDData.h"
#include "IUIDListData.h"
#include "IWorkspace.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIFormulasPanelData.h"
#include "NumoUIFormulasPanelID.h"
#include "UIDNodeID.h"
#include "UtilsBoss.h"

IActiveContext* NumoUIFormulasPanelAccess::ActiveContext() {
	ISession* session = GetExecutionContextSession();
	return session ? session->GetActiveContext() : nullptr;
}

IDocument* NumoUIFormulasPanelAccess::FrontDocument() {
	IActiveContext* context = ActiveContext();
	return context ? context->GetContextDocument() : nullptr;
}

IDataBase* NumoUIFormulasPanelAccess::FrontDataBase() { return ::GetDataBase(FrontDocument()); }

IPanelControlData* NumoUIFormulasPanelAccess::QueryFormulasPanel() {
	InterfacePtr<IPalettePanelUtils> palettes(static_cast<IPalettePanelUtils*>(UtilsBoss::QueryUtils(IID_IPALETTEPANELUTILS)));
	return palettes ? palettes->QueryPanelByWidgetID(kNumoUIFormulasPanelWidgetID) : nullptr;
}

// Without a panel or tree the result is simply empty and nothing is logged, so callers cannot tell
// that from an empty selection.
NodeIDList NumoUIFormulasPanelAccess::SelectedRows(const IPanelControlData* panel) {
	NodeIDList rows;
	InterfacePtr<ITreeViewController> treeViewController = Widget<ITreeViewController>(panel, kNumoUITreeViewWidgetID);
	if (treeViewController) treeViewController->GetSelectedItems(rows);
	return rows;
}

// The formulas are stored before their context, so a false result does not mean that nothing
// changed: the new selection may already be in place.
bool NumoUIFormulasPanelAccess::TakeListSelection(const NumoUIFormulasPanelData& data, const UIDList* excluded) {
	IActiveContext* context = ActiveContext();
	IWorkspace* workspace = context ? context->GetContextWorkspace() : nullptr;
	// A UIDList belongs to one database, here that of the context's workspace; without a workspace
	// there is no list and the stored selection stays untouched.
	std::unique_ptr<UIDList> uidList(workspace ? new UIDList(::GetDataBase(workspace)) : nullptr);
	if (!NUMO_CHECK(uidList)) return false;
	IPanelControlData* panelControlData = data.panelControlData;
	if (!NUMO_CHECK(panelControlData)) return false;
	InterfacePtr<ITreeViewController> treeViewController =
		Widget<ITreeViewController>(panelControlData, kNumoUITreeViewWidgetID);
	if (!NUMO_CHECK(treeViewController)) return false;
	NodeIDList rows;
	treeViewController->GetSelectedItems(rows);
	for (const NodeID& row : rows) {
		TreeNodePtr<UIDNodeID> uidNodeID(row);
		if (!NUMO_CHECK(uidNodeID.get())) break;
		if (excluded && excluded->Contains(uidNodeID->GetUID())) continue;
		uidList->Append(uidNodeID->GetUID());
	}
	IUIDListData* uidListData = data.uidListData;
	if (!NUMO_CHECK(uidListData)) return false;
	uidListData->Set(*uidList);
	IUIDData* uidData = data.uidData;
	if (!NUMO_CHECK(uidData)) return false;
	// Counted after the exclusion: two selected rows with one excluded leave one formula and its
	// context, while three with one excluded leave two and UIDRef::gNull.
	if (uidList->Length() != 1) {
		uidData->Set(UIDRef::gNull);
		return true;
	}
	InterfacePtr<INumoContextAccess> contextAccess(uidList->GetRef(0), IID_INUMOCONTEXTACCESS);
	if (!NUMO_CHECK(contextAccess)) {
		// Clears the context of the previous selection, which would otherwise stay beside the new
		// formula.
		uidData->Set(UIDRef::gNull);
		return false;
	}
	uidData->Set(contextAccess->GetContextRef());
	return true;
}

void NumoUIFormulasPanelAccess::RebuildList(IPanelControlData* panel) {
	InterfacePtr<ITreeViewMgr> treeViewMgr = Widget<ITreeViewMgr>(panel, kNumoUITreeViewWidgetID);
	if (!NUMO_CHECK(treeViewMgr)) return;
	treeViewMgr->ChangeRoot(kFalse);
}

// Reads the selection stored on the boss, not the tree's rows of the moment; edited is written
// only on success.
bool NumoUIFormulasPanelAccess::EditedFormula(const IPMUnknown* panelBoss, UIDList& edited) {
	InterfacePtr<IUIDListData> uidListData(panelBoss, IID_IUIDLISTDATA);
	if (!NUMO_CHECK(uidListData)) return false;
	const UIDList* uidList = uidListData->GetRef();
	if (!NUMO_CHECK(uidList)) return false;
	if (!NUMO_CHECK_TRUE(uidList->size() == 1)) return false;
	edited = *uidList;
	return true;
}

bool NumoUIFormulasPanelAccess::DeleteFormulas(IPanelControlData* panel, const UIDList& formulas) {
	// Looked up before the command runs, so that a missing list stops the deletion while the model
	// is still unchanged.
	InterfacePtr<ITreeViewMgr> treeViewMgr = Widget<ITreeViewMgr>(panel, kNumoUITreeViewWidgetID);
	if (!NUMO_CHECK(treeViewMgr)) return false;
	InterfacePtr<ICommand> deleteFormulaCmd(CmdUtils::CreateCommand(kNumoDeleteFormulaCmdBoss));
	if (!NUMO_CHECK(deleteFormulaCmd)) return false;
	deleteFormulaCmd->SetItemList(formulas);
	if (!NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(deleteFormulaCmd), deleteFormulaCmd)) return false;
	NodeIDList nodes;
	// The nodes are built from the UIDs alone, which works although the formulas themselves are
	// gone by now.
	for (UID uid : formulas) nodes.push_back(UIDNodeID::Create(uid));
	treeViewMgr->NodesWillBeDeleted(nodes);
	return true;
}

bool NumoUIFormulasPanelAccess::ChangeWidget(IPanelControlData* panel, const WidgetID& widget, WidgetChange change,
											  const char* name) {
	// Deselecting needs the tri-state interface, the other changes the control view; hence the
	// separate branch with its own nil check.
	if (change == WidgetChange::kDeselect) {
		InterfacePtr<ITriStateControlData> state = Widget<ITriStateControlData>(panel, widget);
		if (!::numo::CheckNotNil(state != nullptr, __FILE__, __LINE__, name)) return false;
		state->Deselect(kTrue, kTrue);
		return true;
	}
	InterfacePtr<IControlView> view = Widget<IControlView>(panel, widget);
	if (!::numo::CheckNotNil(view != nullptr, __FILE__, __LINE__, name)) return false;
	switch (change) {
		case WidgetChange::kShow: view->Show(kTrue); break;
		case WidgetChange::kHide: view->Hide(); break;
		case WidgetChange::kEnable: view->Enable(kTrue, kTrue); break;
		case WidgetChange::kDisable: view->Disable(kTrue); break;
		// Not reached, as the branch above returns; it keeps the switch complete over the
		// enumeration.
		case WidgetChange::kDeselect: break;
	}
	return true;
}

// The && chain stops at the first failure: widgets before it stay changed, those after it are not
// touched.
bool NumoUIFormulasPanelAccess::SwitchOffEditWidgets(IPanelControlData* panel, const char* positionName) {
	return ChangeWidget(panel, kNumoUIFormulaPositionTextWidgetID, WidgetChange::kHide, positionName) &&
		   ChangeWidget(panel, kNumoUIInsertFunctionButtonWidgetID, WidgetChange::kDisable,
						"insertFunctionButtonControlView") &&
		   ChangeWidget(panel, kNumoUISelectCellsButtonWidgetID, WidgetChange::kDeselect,
						"selectCellsButtonTriStateControlData") &&
		   ChangeWidget(panel, kNumoUISelectCellsButtonWidgetID, WidgetChange::kDisable, "selectCellsButtonControlView");
}

// Looks for the mark first and processes a command only when one is found, so a call on an
// unmarked formula changes nothing in the document.
bool NumoUIFormulasPanelAccess::ClearEditingMark(const UIDRef& formula) {
	InterfacePtr<INumoFormulaTextThread> formulaTextThread(formula, IID_INUMOFORMULATEXTTHREAD);
	if (!NUMO_CHECK(formulaTextThread)) return false;
	InterfacePtr<ITextModel> textModel(formulaTextThread->QueryTextModel());
	if (!NUMO_CHECK(textModel)) return false;
	InterfacePtr<IComposeScanner> composeScanner(textModel, IID_ICOMPOSESCANNER);
	if (!NUMO_CHECK(composeScanner)) return false;
	const int32 start = formulaTextThread->GetStart();
	InterfacePtr<IAttrReport> editingFormulaAttr(
		composeScanner->QueryAttributeAt(start, formulaTextThread->GetEnd(), kNumoEditingFormulaAttrBoss));
	InterfacePtr<ITextAttrInt16> editingFormulaAttrData(editingFormulaAttr, IID_ITEXTATTRINT16);
	// No mark at all (an empty range, or a text the mark never reached): nothing to clear.
	const int32 length = formulaTextThread->GetLength() - 1;
	// The last character of the thread is left out of the range: a length of 5 clears 4 characters
	// from start, and a length of 1 gives 0 and ends here.
	if (!editingFormulaAttrData || editingFormulaAttrData->Get() == 0 || length <= 0) return true;
	auto attrList = std::make_shared<AttributeBossList>();
	// A fresh attribute of the mark's class, put in the list to tell the command which override to
	// clear; other character attributes are not listed.
	InterfacePtr<IAttrReport> editingAttr(static_cast<IAttrReport*>(CreateObject(kNumoEditingFormulaAttrBoss, IID_IATTRREPORT)));
	if (!NUMO_CHECK(editingAttr)) return false;
	attrList->ApplyAttribute(editingAttr, kInvalidClass);
	InterfacePtr<ITextModelCmds> textModelCmds(textModel, IID_ITEXTMODELCMDS);
	if (!NUMO_CHECK(textModelCmds)) return false;
	InterfacePtr<ICommand> clearOverridesCmd(
		textModelCmds->ClearOverridesCmd(start, length, attrList, kCharAttrStrandBoss));
	if (!NUMO_CHECK(clearOverridesCmd)) return false;
	return NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(clearOverridesCmd), clearOverridesCmd);
}

// The name 5" pipe becomes "5"" pipe", and an empty name becomes a bare pair of quotes.
PMString NumoUIFormulasPanelAccess::QuotedTableName(const PMString& name) {
	PMString quoted;
	quoted.AppendW(U'"');
	for (textchar c : name.GetText()) {
		quoted.AppendW(c);
		if (c == U'"') quoted.AppendW(c);
	}
	quoted.AppendW(U'"');
	return quoted;
}

PMString NumoUIFormulasPanelAccess::Verbatim(const PMString& text) {
	// The flags are set on a copy, so the caller's string can still be translated.
	PMString shown(text);
	shown.SetTranslatable(kFalse);
	shown.SetTranslated();
	return shown;
}
