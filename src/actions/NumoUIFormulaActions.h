#pragma once

#include "ActionIDs.h"

class IActiveContext;
class IPMUnknown;

// Converting formulas to text and back, updating and deleting formulas: each gathers the formulas it acts on, from
// the Formulas panel's list or from the document's selection, and hands them to one operation of the model.
class NumoUIFormulaActions {
public:
	// From a row of the formula list: the list's selected rows; from any other menu: the document's selection.
	static void ConvertFormulaToText(IActiveContext* activeContext, IPMUnknown* widget);
	static void ConvertTextToFormula(IActiveContext* activeContext);
	// Update Formulas and Delete Formulas: the formulas of the list's selected rows.
	static void UpdateOrDeleteSelected(IActiveContext* activeContext, ActionID action);
	static void UpdateAll(IActiveContext* activeContext);
	// The formula row's context menu: the list's selected rows when the clicked row is among them, else the
	// clicked formula alone; the list's selection stays as it is.
	static void FormulaRow(IActiveContext* activeContext, ActionID action, IPMUnknown* widget);
};
