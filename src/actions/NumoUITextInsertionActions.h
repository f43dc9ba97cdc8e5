#pragma once

#include "ActionIDs.h"

class IPMUnknown;

// Text put into an edit box at its selection as if the user had typed it: the code of a special character into the
// number-format field that the invoking widget names, a recently used function's call into the formula edit box.
class NumoUITextInsertionActions {
public:
	static void InsertSpecialCharacter(ActionID action, IPMUnknown* widget);
	static void InsertRecentFunction(ActionID action);
};
