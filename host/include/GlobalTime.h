#pragma once

#include "BaseTypes.h"

// A moment, as the microseconds since 1970-01-01 00:00 UTC; 0 for none.
class GlobalTime {
public:
	GlobalTime() = default;
	explicit GlobalTime(int64 microseconds) : fMicroseconds(microseconds) {}

	static GlobalTime Now();
	int64 GetTime() const { return fMicroseconds; }
	bool operator==(const GlobalTime&) const = default;

private:
	int64 fMicroseconds = 0;
};
