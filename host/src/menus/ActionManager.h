#pragma once

#include <map>
#include <string>

#include "CPMUnknown.h"
#include "IActionManager.h"
#include "InterfacePtr.h"
#include "PMPoint.h"

namespace host {
namespace menus {

// The actions of the host and the bosses of their components. The actions of the plug-ins' resources are read the
// first time any is asked for; a component's boss is made when its first action is asked about, and kept.
class ActionManagerImpl final : public CPMUnknown<IActionManager> {
public:
	using CPMUnknown::CPMUnknown;
	~ActionManagerImpl() override;

	static ActionManagerImpl* Get();  // the session's; not counted, nil before the host has started

	bool16 IsValidAction(ActionID action) const override;
	PMString GetActionName(ActionID action) const override;
	ClassID GetActionComponent(ActionID action) const override;
	void AddAction(const ClassID& component, ActionID action, const PMString& name, const PMString& area, int32 helpID,
				   int32 enabling, const PMIID& selectionInterface, int32 flags) override;
	void RemoveAction(ActionID action, int32 reserved, const ClassID& component) override;

	// The state and name an action's item has before its component is asked: by how the action is enabled.
	int16 DefaultState(ActionID action) const;
	// The boss of a component class (or of a dynamic menu), made once and kept (not counted); nil, with a line on
	// the log, when it cannot be made or does not carry the interface.
	IPMUnknown* BossOf(const ClassID& component, const PMIID& required = IID_IACTIONCOMPONENT);
	// Carries out the action in the session's active context, as one host entry. An action the host does not know,
	// or whose component cannot be made, is refused with a line on the log.
	bool Perform(ActionID action, IPMUnknown* widget = nullptr, const PMPoint& where = PMPoint(-1, -1));
	// Lets go of the components, as before the host quits.
	void DropComponents() { fComponents.clear(); }

private:
	struct Action {
		ClassID component;
		PMString name;
		PMString area;
		int32 enabling = kCustomEnabling;
	};
	void Ensure() const;
	const Action* Find(ActionID action) const;

	mutable bool fLoaded = false;
	mutable std::map<ActionID, Action> fActions;
	std::map<ClassID, InterfacePtr<IPMUnknown>> fComponents;
};

}  // namespace menus
}  // namespace host
