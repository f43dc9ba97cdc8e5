#pragma once

class IPanelControlData;

// What both observers of the Tables panel do to its list and its count.
class NumoUITablesPanelList {
public:
	// Has the list read its rows again from the model (logged when the list or its manager is missing).
	static void Rebuild(IPanelControlData* panel);
	// "3 Tables" of the front document in the count text, hidden for none.
	static void UpdateCount(IPanelControlData* panel);
};
