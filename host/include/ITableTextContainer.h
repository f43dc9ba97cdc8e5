#pragma once

#include "IPMUnknown.h"
#include "TableIDs.h"
#include "UIDRef.h"

class ITextModel;

// Where a table's text is: in its story, after the table's anchor character, from the first cell's text start to
// the last cell's closing character.
class ITableTextContainer : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITABLETEXTCONTAINER;

	virtual ITextModel* QueryTextModel() const = 0;
	virtual UIDRef GetTextModelRef() const = 0;
	// The index of the table's anchor character in the story; -1 when the table stands nowhere.
	virtual int32 GetAnchorTextIndex() const = 0;
	virtual int32 GetTextStart() const = 0;
	// Exclusive.
	virtual int32 GetTextEnd() const = 0;
};
