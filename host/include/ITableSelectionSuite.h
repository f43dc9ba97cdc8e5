#pragma once

#include "GridArea.h"
#include "IPMUnknown.h"
#include "SelectionIDs.h"

class ITableModel;

// The host's table selection suite, on the selection manager. Selecting cells makes a table selection; a change of
// the selected table reports this suite as affected.
class ITableSelectionSuite : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITABLESELECTIONSUITE;
	// Selects the cells of the area of a table of this selection manager's document; false and no change for an
	// area that is empty or not inside the table.
	virtual bool16 SelectCells(const ITableModel* table, const GridArea& area) = 0;
	// Selects every cell of the table.
	virtual bool16 SelectTable(const ITableModel* table) = 0;
};
