#pragma once

#include "GridArea.h"
#include "IPMUnknown.h"
#include "TableIDs.h"
#include "UIDRef.h"

class ITableModel;

// The table of a selection and its selected cells (on the table selection boss, and on the text selection boss for
// text that starts in a table cell: that cell's area). Without a table: no model, UIDRef(), GridArea().
class ITableTarget : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITABLETARGET;
	// Counted, or nil.
	virtual ITableModel* QueryModel() const = 0;
	virtual UIDRef GetModelRef() const = 0;
	// As the user selected it: an area may start inside a merged cell.
	virtual GridArea GetRange() const = 0;
};
