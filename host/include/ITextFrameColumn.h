#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "UID.h"

class IFrameList;
class ITextModel;

// One column of a multi-column text frame: the frames of a story's frame list are these.
class ITextFrameColumn : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITEXTFRAMECOLUMN;
	virtual int32 TextStart() const = 0;
	virtual int32 TextSpan() const = 0;
	virtual ITextModel* QueryTextModel() const = 0;
	virtual IFrameList* QueryFrameList() const = 0;
	// How many characters the column holds; what the composer fills it with.
	virtual int32 GetCapacity() const = 0;
	virtual UID GetMultiColumnTextFrameUID() const = 0;
};
