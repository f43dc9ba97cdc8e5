#pragma once

class IActiveContext;

// Loads the global names of a document file the user picks into the active document: a name it lacks is added, one
// it has with the same formula is passed over, one it has with another formula is added under a copy name. The
// outcome is told in an alert; a document opened for this is closed again.
class NumoUILoadNamesAction {
public:
	static void Run(IActiveContext* activeContext);
};
