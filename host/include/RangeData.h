#pragma once

#include "BaseTypes.h"

// A range of text in one text model: a start and an end index, the end exclusive.
// A start below 0 becomes 0 and an end below the start becomes the start.
class RangeData {
public:
	RangeData() = default;
	RangeData(int32 start, int32 end) : fStart(start < 0 ? 0 : start), fEnd(end < fStart ? fStart : end) {}

	int32 Start() const { return fStart; }
	int32 End() const { return fEnd; }
	int32 Length() const { return fEnd - fStart; }

	friend bool operator==(const RangeData&, const RangeData&) = default;

private:
	int32 fStart = 0;
	int32 fEnd = 0;
};
