#pragma once

#include "GridAddress.h"
#include "IPMUnknown.h"
#include "TableIDs.h"
#include "UIDRef.h"

class ITextModel;

// The table utility (a utility of the utility boss).
class ITableUtils : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITABLEUTILS;
	// Whether the text index lies in the text of a table's cells.
	virtual bool16 InsideTable(const ITextModel* textModel, int32 index) const = 0;
	// The table whose cells hold the text index; UIDRef() outside tables.
	virtual UIDRef GetTableModel(const ITextModel* textModel, int32 index) const = 0;
	// The anchor of the cell whose text holds the index; GridAddress() outside tables.
	virtual GridAddress GetCellAt(const ITextModel* textModel, int32 index) const = 0;
};
