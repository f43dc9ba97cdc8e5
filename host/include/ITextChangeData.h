#pragma once

#include "IPMUnknown.h"
#include "K2Vector.h"
#include "RangeData.h"
#include "TextIDs.h"
#include "UID.h"

// On the text commands ITextModelCmds makes, and on the table commands: what the command changed, filled in when it
// is processed, so that an observer of its broadcast (changedBy is the command) can tell which text and which
// attribute classes it touched without looking at the whole story. Before the command has run, or when it failed, it tells no change.
class ITextChangeData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITEXTCHANGEDATA;

	// Whether the characters changed (text inserted, deleted or replaced, an owned item inserted, cells or tables
	// put in or taken out); false for the attribute commands and header and footer rows.
	virtual bool16 ChangesText() const = 0;
	// The ranges of the story the change covers, as the text stands after it: the text that came in (an empty range
	// where text only went), or the characters whose attributes were set or cleared.
	virtual const K2Vector<RangeData>& GetRanges() const = 0;
	// The attribute classes the command set or took off, each once; none for text changes. Clearing every override
	// lists the classes that had one in the ranges' story.
	virtual int32 CountAttributeClasses() const = 0;
	virtual ClassID GetNthAttributeClass(int32 n) const = 0;
	virtual bool16 ChangesAttribute(const ClassID& attrClass) const = 0;
	// The owned items whose anchors the change deleted (text deleted or replaced, cells removed), in the text order
	// they had, with their classes; none for other changes. The items stay in their database: their owners delete
	// them.
	virtual int32 CountRemovedOwnedItems() const = 0;
	virtual UID GetNthRemovedOwnedItem(int32 n) const = 0;
	virtual ClassID GetNthRemovedOwnedItemClass(int32 n) const = 0;
};
