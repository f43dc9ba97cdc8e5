/*
 * Finds what the actions work on: the active context, the front document, the selection's suites,
 * the chosen table, and the formulas panel with its list and rows. The lookups build on one
 * another, from session to context to document, and a missing link gives a null or empty result,
 * so callers must test what they get. Nothing is kept between calls, so a lookup that worked once
 * can fail the next time.
 */
#include "NumoUIActionInputs.h"

#include "CreateObject.h"
#include "IControlView.h"
#include "IPalettePanelUtils.h"
#include "ISelectionManager.h"
#include "ISession.h"
#include "ITableModel.h"
#include "ITreeNodeIDData.h"
#include "NumoCheck.h"
#include "NumoUIFormulasPanelID.h"
#include "UIDNodeID.h"
#include "UtilsBoss.h"

IActiveContext* NumoUIActionInputs::SessionContext() {
	ISession* session = GetExecutionContextSession();
	return session ? session->GetActiveContext() : nullptr;
}

IDocument* NumoUIActionInputs::FrontDocument() {
	IActiveContext* context = SessionContext();
	return context ? context->GetContextDocument() : nullptr;
}

IDataBase* NumoUIActionInputs::FrontDataBase() { return ::GetDataBase(FrontDocument()); }

InterfacePtr<INumoUISelectionSuite> NumoUIActionInputs::UISuite(IActiveContext* activeContext) {
	ISelectionManager* selection = activeContext ? activeContext->GetContextSelection() : nullptr;
	return InterfacePtr<INumoUISelectionSuite>(selection, IID_INUMOUISELECTIONSUITE);
}

InterfacePtr<INumoSelectionSuite> NumoUIActionInputs::ModelSuite(IActiveContext* activeContext) {
	ISelectionManager* selection = activeContext ? activeContext->GetContextSelection() : nullptr;
	return InterfacePtr<INumoSelectionSuite>(selection, IID_INUMOSELECTIONSUITE);
}

// The UID comes from the suite but the database from the front document, so the suite must belong
// to a selection in that document; otherwise the UID would be looked up in the wrong database.
InterfacePtr<ITableModel> NumoUIActionInputs::SelectedTable(INumoUISelectionSuite* suite) {
	IDataBase* db = FrontDataBase();
	if (!suite || !db) return InterfacePtr<ITableModel>();
	return InterfacePtr<ITableModel>(db, suite->GetTableUID(), IID_ITABLEMODEL);
}

InterfacePtr<IPanelControlData> NumoUIActionInputs::FormulasPanel() {
	// QueryUtils returns a reference that the caller owns, and the InterfacePtr takes it over and
	// releases it.
	InterfacePtr<IPalettePanelUtils> palettes(
		static_cast<IPalettePanelUtils*>(UtilsBoss::QueryUtils(IID_IPALETTEPANELUTILS)));
	return InterfacePtr<IPanelControlData>(palettes ? palettes->QueryPanelByWidgetID(kNumoUIFormulasPanelWidgetID)
													: nullptr);
}

InterfacePtr<ITreeViewController> NumoUIActionInputs::FormulaList(IPanelControlData* panel) {
	// Other panels use the same widget ID for their lists, so the search has to start from the
	// formulas panel.
	IControlView* list = panel ? panel->FindWidget(kNumoUITreeViewWidgetID, 9999) : nullptr;
	return InterfacePtr<ITreeViewController>(list, IID_ITREEVIEWCONTROLLER);
}

// Unlike FormulaList, this reports a missing panel or list through a check. It still returns a
// null pointer then.
InterfacePtr<ITreeViewController> NumoUIActionInputs::QueryFormulaList() {
	InterfacePtr<IPanelControlData> panel = FormulasPanel();
	if (!NUMO_CHECK(panel)) return InterfacePtr<ITreeViewController>();
	InterfacePtr<ITreeViewController> treeViewController = FormulaList(panel);
	NUMO_CHECK(treeViewController);
	return treeViewController;
}

// Stops at the first node that is not of the UID type and keeps the rows before it: UID, UID,
// other, UID gives two rows. A null list gives none.
NodeIDList NumoUIActionInputs::SelectedFormulaRows(ITreeViewController* list) {
	NodeIDList selected, rows;
	if (list) list->GetSelectedItems(selected);
	for (const NodeID& node : selected) {
		if (!NUMO_CHECK_TRUE(node.GetNodeType() == kUIDNodeIDType)) break;
		rows.push_back(node);
	}
	return rows;
}

bool16 NumoUIActionInputs::IsFormulaRow(IPMUnknown* widget) {
	// Compares the exact class, so a widget of a class derived from it does not count as a row.
	return widget && ::GetClass(widget) == kNumoUIFormulaTreeNodeWidgetBoss ? kTrue : kFalse;
}

NodeID NumoUIActionInputs::RowNode(IPMUnknown* widget) {
	InterfacePtr<ITreeNodeIDData> treeNodeIDData(widget, IID_ITREENODEIDDATA);
	if (!NUMO_CHECK(treeNodeIDData)) return NodeID();
	const NodeID& node = treeNodeIDData->Get();
	// A default NodeID stands for failure, and ClickedRowSet recognises it by its type.
	if (!NUMO_CHECK_TRUE(node.GetNodeType() == kUIDNodeIDType)) return NodeID();
	return node;
}

// A click on a selected row means the whole selection, and a click elsewhere means that row alone:
// with A and B selected, B gives A and B, while C gives only C.
NodeIDList NumoUIActionInputs::ClickedRowSet(ITreeViewController* list, IPMUnknown* widget) {
	const NodeID clicked = RowNode(widget);
	if (clicked.GetNodeType() != kUIDNodeIDType) return NodeIDList();
	const NodeIDList rows = SelectedFormulaRows(list);
	for (const NodeID& row : rows)
		if (row == clicked) return rows;
	return NodeIDList{clicked};
}
