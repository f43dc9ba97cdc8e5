#pragma once

#include "IPMUnknown.h"
#include "RangeData.h"
#include "TextIDs.h"

class IAttrReport;

// Reads the attributes of a story's text as they come out: an override on the text, else the text's character
// style, else its paragraph style, else the document's default text attributes, else the attribute's own default.
// Each answer is the value held there (in the text's runs, a style, the defaults), counted once more for the caller,
// without a copy being made: read it, and copy it (AttributeUtils::Copy) to keep a value to change.
class IComposeScanner : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ICOMPOSESCANNER;

	// The attribute of the class at the start of the range (the character there; a range at the very end of the
	// story has none and gives nil), or nil for a class that is no text attribute. runLength, when given, becomes
	// the number of characters from the range's start over which the value stays the same, at most the range's
	// length: one query tells whether the value holds over the whole range.
	virtual IAttrReport* QueryAttributeAt(const RangeData& range, const ClassID& attrClass, int32* runLength) const = 0;
	// The same for the range from start to end (exclusive).
	virtual IAttrReport* QueryAttributeAt(int32 start, int32 end, const ClassID& attrClass,
										  int32* runLength = nullptr) const = 0;
	// The attribute of the class that the character at the index takes from its styles and the defaults, its own
	// override left out; nil as above.
	virtual IAttrReport* QueryStyleAttributeAt(int32 index, const ClassID& attrClass) const = 0;
};
