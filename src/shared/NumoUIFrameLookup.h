#pragma once

#include "BaseTypes.h"

class ITextModel;

// Which text frame shows a text index: the parcel that holds the index, the frame column it is composed in, and that
// column's place in the story's frame list. Missing links are logged.
class NumoUIFrameLookup {
public:
	// Whether a frame shows the index; an index in no parcel is no failure.
	static bool16 HasFrame(ITextModel* textModel, int32 index);
	// The index in the story's frame list of the frame that shows the index; -1 when none.
	static int32 FrameIndex(ITextModel* textModel, int32 index);
};
