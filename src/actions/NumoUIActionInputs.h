#pragma once

#include "IActiveContext.h"
#include "IDocument.h"
#include "INumoSelectionSuite.h"
#include "INumoUISelectionSuite.h"
#include "IPanelControlData.h"
#include "ITreeViewController.h"
#include "InterfacePtr.h"
#include "NodeID.h"
#include "UIDRef.h"

class ITableModel;

// What the actions and their enabling rules read of the host at the moment they run: the session's active
// context, the selection suites of a context, the Formulas panel and its formula list. Nothing is kept.
class NumoUIActionInputs {
public:
	// Not counted; nil when there is none.
	static IActiveContext* SessionContext();
	static IDocument* FrontDocument();
	static IDataBase* FrontDataBase();

	// The selection suites of the context's selection manager; nil when it or the suite is missing (not logged).
	static InterfacePtr<INumoUISelectionSuite> UISuite(IActiveContext* activeContext);
	static InterfacePtr<INumoSelectionSuite> ModelSuite(IActiveContext* activeContext);

	// The selected table's model, in the front document's database; nil when the suite names no table.
	static InterfacePtr<ITableModel> SelectedTable(INumoUISelectionSuite* suite);

	// The Formulas panel (a new reference), nil when it has not been made; its formula list's controller.
	static InterfacePtr<IPanelControlData> FormulasPanel();
	static InterfacePtr<ITreeViewController> FormulaList(IPanelControlData* panel);

	// The formula list of the Formulas panel; nil, logged, when the panel or its list is missing.
	static InterfacePtr<ITreeViewController> QueryFormulaList();

	// The formula rows the list has selected, in row order, up to the first row that is no formula (logged).
	static NodeIDList SelectedFormulaRows(ITreeViewController* list);

	// Whether the invoking widget is a row of the formula list.
	static bool16 IsFormulaRow(IPMUnknown* widget);
	// The formula a row widget shows: its UIDNodeID's UID, kInvalidUID when it shows none (logged).
	static NodeID RowNode(IPMUnknown* widget);
	// What a row's context menu acts on: the selected rows when the clicked one is among them, else the clicked row
	// alone; empty when the widget shows no formula.
	static NodeIDList ClickedRowSet(ITreeViewController* list, IPMUnknown* widget);
};
