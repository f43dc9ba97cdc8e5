#pragma once

#include "ActionIDs.h"
#include "GridArea.h"
#include "PMString.h"

class IActiveContext;

// Sum, Average, Minimum and Maximum of the selected cells: one formula over their range, in a new text frame that
// is loaded into the place gun, so that the user places it with the next click in the layout.
class NumoUIQuickFunctionAction {
public:
	static void Run(IActiveContext* activeContext, ActionID action);
	// The formula: the function's name, and the range of the area in the table of the name, which is quoted as the
	// formula language quotes table names.
	static PMString FormulaText(ActionID action, const PMString& tableName, const GridArea& area);
};
