#pragma once

class IPanelControlData;

// The Sort dialog's delete, move-up and move-down buttons follow the levels list's selection: nothing selected
// disables all three; one level selected enables delete unless it is the only level, move up unless it is the first
// and move down unless it is the last; several selected leave them as they are.
class NumoUISortLevelButtons {
public:
	static void Update(IPanelControlData* dialog);
};
