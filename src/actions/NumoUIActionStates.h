#pragma once

#include "ActionIDs.h"
#include "IActionStateList.h"

class IActiveContext;

// The enabling rules of the plug-in's menu items: for an action that has one, the entry's state and, for some, its
// name, from the selection, the workspace and the Formulas panel as they stand now. An action without a rule, and a
// rule that cannot read its input, leaves the entry as the host gave it or disables it, as each rule says.
class NumoUIActionStates {
public:
	// Whether the action has a rule.
	static bool HasRule(ActionID action);
	// Runs the rule of the entry's action on entry n of the list.
	static void Update(IActiveContext* activeContext, IActionStateList* list, int32 n, IPMUnknown* widget);

	static constexpr int16 kDisabled = IActionStateList::kDisabled_Unselected;
	static constexpr int16 kEnabled = IActionStateList::kEnabledAction;
	static constexpr int16 kChecked = IActionStateList::kEnabledAction | IActionStateList::kSelectedAction;
};
