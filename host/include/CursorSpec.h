#pragma once

#include "IDFile.h"
#include "TypedID.h"

// A cursor: by its resource of a plug-in (kInvalidPlugin: none, or a cursor of the host's own).
struct CursorSpec {
	int32 cursorID = 0;
	PluginID plugin = kInvalidPlugin;
	IDFile file;
	int32 hotSpot = 0;
	int32 flags = 0;
};
