#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "UID.h"

class ITextFrameColumn;
class ITextModel;

// The text frame columns a story flows through, in order (on the story): the columns of its first frame, then
// those of each frame threaded after it.
class IFrameList : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IFRAMELIST;
	virtual int32 GetFrameCount() const = 0;
	virtual UID GetNthFrameUID(int32 n) const = 0;
	// Counted, or nil.
	virtual ITextFrameColumn* QueryNthFrame(int32 n) const = 0;
	virtual ITextModel* QueryTextModel() const = 0;
	// The index of the frame that shows the text index; -1 when no frame shows it.
	virtual int32 GetFrameIndexContaining(int32 index) const = 0;
	// The index of a frame of the list; -1 when it is not in the list.
	virtual int32 GetFrameIndex(UID frame) const = 0;
};
