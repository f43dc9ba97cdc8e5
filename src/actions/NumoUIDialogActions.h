#pragma once

#include "ActionIDs.h"

class IActiveContext;
class IPMUnknown;

// The actions that open a dialog of the plug-in or of the host, each with its input on the dialog's boss. A dialog
// that this build does not have yet tells the user so in an alert and changes nothing.
class NumoUIDialogActions {
public:
	// Rename Table for the selected table; waits for the dialog, then rebuilds the Tables panel's list.
	static void RenameTable(IActiveContext* activeContext);
	// Sort for the selected table and its selected area.
	static void SortTable(IActiveContext* activeContext);
	static void CreateReport();
	// The host's table options dialog on the panel of the action.
	static void TableOptions(ActionID action);
	// Number Format Options for the formulas selected in the Formulas panel's list, or for the defaults.
	static void NumberFormatOptions(IActiveContext* activeContext);
	// Insert Function into the formula edit box; waits for the dialog.
	static void InsertFunction();
	// Formula Options on the selection; waits for the dialog.
	static void FormulaOptions();
	// The Edit Name dialog for a new name, in the context of what is selected: the first row of the names tree
	// when the tree invoked it, else the selected table, else the document.
	static void NewName(IActiveContext* activeContext, IPMUnknown* widget);
};
