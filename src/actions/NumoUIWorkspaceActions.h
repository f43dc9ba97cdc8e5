#pragma once

#include "ActionIDs.h"

class IActiveContext;

// The workspace toggles and the label option, switched through the model's commands on the workspace.
class NumoUIWorkspaceActions {
public:
	// The toggles work on the workspace of the context the action was chosen in.
	static void ToggleShowFormulas(IActiveContext* activeContext);
	static void ToggleLiveUpdates(IActiveContext* activeContext);
	// The label option of the session's active context: the action's value, and the front document's views drawn
	// again so that the labels follow at once. Choosing the value it has does nothing.
	static void ChooseLabelOption(ActionID action);
};
