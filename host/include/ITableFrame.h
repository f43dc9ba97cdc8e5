#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "UIDRef.h"

class ITextFrameColumn;

// A part of a table in one text frame column (an object of the document's database that the composer keeps).
class ITableFrame : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITABLEFRAME;
	// The column the part stands in, counted; nil for the overset part.
	virtual ITextFrameColumn* QueryFrame() const = 0;
	virtual UID GetTextFrameColumnUID() const = 0;
	virtual UIDRef GetTableModelRef() const = 0;
	// Its place among the table's parts, from 0.
	virtual int32 GetFrameIndex() const = 0;
};
