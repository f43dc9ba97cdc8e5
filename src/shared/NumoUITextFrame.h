#pragma once

#include "UIDRef.h"

class IDataBase;

// A new text frame on no page, for text the user places with the next click: the frame, its story's tab stop, and
// the place gun that carries it. Each step is one command, logged and answered false when it fails; a caller that
// needs all or nothing runs them in a command sequence.
class NumoUITextFrame {
public:
	// A frame of 100 by 100 points showing a new, empty story; the spline and the story.
	static bool NewTextFrame(IDataBase* db, UIDRef* spline, UIDRef* story);
	// The story's one tab stop, left aligned at 72 points.
	static bool ApplyTabStop(const UIDRef& story);
	// The place gun carries the frame alone.
	static bool LoadPlaceGun(const UIDRef& spline);
};
