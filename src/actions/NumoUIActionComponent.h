#pragma once

#include "CActionComponent.h"
#include "GridArea.h"
#include "PMString.h"
#include "UIDRef.h"
#include "WideString.h"

class ITableModel;

// The plug-in's action component: sets the state, check mark and text of each of the plug-in's menu items before
// the host shows them, and carries out the item the user chooses. It keeps no state of its own: every rule and
// every action reads what it needs from the host and the model when it is asked.
class NumoUIActionComponent : public CActionComponent {
public:
	explicit NumoUIActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}
	~NumoUIActionComponent() override = default;

	void UpdateActionStates(IActiveContext* activeContext, IActionStateList* listToUpdate, SysPoint mousePoint,
							IPMUnknown* widget) override;
	void DoAction(IActiveContext* activeContext, ActionID actionID, SysPoint mousePoint, IPMUnknown* widget) override;

	// Whether the area holds part of a merged cell: a cell covered by a merged cell other than at its anchor, or
	// the anchor of a merged cell that reaches out of the area.
	static bool16 HasGridAreaMergedCells(ITableModel* tableModel, GridArea area);
	// The code a special-character action inserts: two characters, "  " for an ID without a character.
	static PMString ActionIDToMetaChar(ActionID actionID);
	// Adds a name with its comment and formula to the context's name table by the model's command; kSuccess, or 1
	// when the command cannot be made, lacks its data or fails.
	static ErrorCode AddName(UIDRef& context, PMString name, PMString comment, WideString formula);
};
