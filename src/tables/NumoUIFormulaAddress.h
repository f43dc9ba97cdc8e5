#pragma once

#include "GridAddress.h"
#include "PMString.h"

class IPMUnknown;

// Where a formula of a table stands, as the report and its dialog write it.
class NumoUIFormulaAddress {
public:
	// The cell whose text holds the formula: the story thread at the formula's start carries the cell's content.
	// False, with a log line, when the formula's text thread, its story, the thread or the cell is missing.
	static bool CellOf(IPMUnknown* formula, GridAddress* cell);
	// The table's name in double quotes, a point, the column letters and the row number: "Prices".B3.
	static PMString InTable(const PMString& tableName, const GridAddress& cell);
};
