#pragma once

#include "NodeID.h"

class IPMUnknown;

// The functions tree of the Insert Function dialog, as its controller and observer read it.
class NumoUIFunctionTree {
public:
	// The tree's selected nodes, found through the dialog's widgets; false, logged, when the widgets or the tree's
	// controller cannot be had.
	static bool GetSelectedFunctions(IPMUnknown* dialog, NodeIDList& selectedFunctions);
};
