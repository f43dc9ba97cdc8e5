#pragma once

#include "GridArea.h"
#include "IPMUnknown.h"
#include "TableIDs.h"
#include "UIDRef.h"

// A table of a story, an object of its document's database (kTableModelBoss); its UID is the table's identity.
// The boss also carries the table's ITableTextContainer; plug-ins add what they keep per table (a name, say).
// Rows are header rows, then body rows, then footer rows. A cell covers one or more rows and columns; its
// top-left address is its anchor, and only an anchor has a cell content boss and a text.
class ITableModel : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITABLEMODEL;

	virtual RowRange GetTotalRows() const = 0;
	virtual ColRange GetTotalCols() const = 0;
	virtual RowRange GetHeaderRows() const = 0;
	virtual RowRange GetBodyRows() const = 0;
	virtual RowRange GetFooterRows() const = 0;
	virtual GridArea GetTotalArea() const = 0;
	virtual GridArea GetBodyArea() const = 0;

	// Whether the address lies in the table.
	virtual bool16 IsValid(const GridAddress& address) const = 0;
	// The anchor of the cell that covers the address; GridAddress() for an address outside the table.
	virtual GridAddress GetCellAnchor(const GridAddress& address) const = 0;
	virtual bool16 IsAnchor(const GridAddress& address) const = 0;
	// What the cell that covers the address spans; GridSpan() outside the table.
	virtual GridSpan GetCellSpan(const GridAddress& address) const = 0;
	// The area of the cell that covers the address; GridArea() outside the table.
	virtual GridArea GetCellArea(const GridAddress& address) const = 0;

	// A new reference to the cell content boss at an anchor (it carries ICellContent and ITextStoryThread);
	// nil at any other address.
	virtual IPMUnknown* QueryCellContentBoss(const GridAddress& anchor) const = 0;
	virtual UID GetCellContentUID(const GridAddress& anchor) const = 0;

	// The story the table stands in.
	virtual UIDRef GetStoryRef() const = 0;
};
