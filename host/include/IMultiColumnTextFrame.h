#pragma once

#include "IPMUnknown.h"
#include "LayoutIDs.h"
#include "UID.h"

class ITextModel;
class ITextFrameColumn;

// The text frame of a spline: one or more columns that show a stretch of one story.
class IMultiColumnTextFrame : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IMULTICOLUMNTEXTFRAME;
	// The first text index its columns show, and how many characters they show (0 when they show none; the start
	// is then where the story's composed text ends).
	virtual int32 TextStart() const = 0;
	virtual int32 TextSpan() const = 0;
	virtual ITextModel* QueryTextModel() const = 0;
	virtual UID GetTextModelUID() const = 0;
	virtual int32 GetColumnCount() const = 0;
	virtual ITextFrameColumn* QueryColumn(int32 n) const = 0;
};
