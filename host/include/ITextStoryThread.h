#pragma once

#include "IPMUnknown.h"
#include "TextIDs.h"
#include "UIDRef.h"

class ITextModel;

// A stretch of a story's text that flows on its own: the story's primary thread (on the story, from 0 to the end of
// the story, tables included) or the text of one table cell (on the cell's content boss, ending in the cell's
// closing character).
class ITextStoryThread : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITEXTSTORYTHREAD;

	virtual ITextModel* QueryTextModel() const = 0;
	virtual UIDRef GetTextModelRef() const = 0;
	virtual int32 GetTextStart() const = 0;
	// Exclusive: a cell's thread ends after its closing character.
	virtual int32 GetTextEnd() const = 0;
	virtual int32 GetTextSpan() const = 0;
};
