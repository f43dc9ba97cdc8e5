#pragma once

#include "GridAddress.h"
#include "IPMUnknown.h"
#include "TableIDs.h"
#include "UIDRef.h"

// The content of one table cell (on the cell's kTextCellContentBoss, with the cell's ITextStoryThread).
class ICellContent : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ICELLCONTENT;
	// The cell's anchor address.
	virtual GridAddress GetGridAddress() const = 0;
	virtual UIDRef GetTableModelRef() const = 0;
};
