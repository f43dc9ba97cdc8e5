#pragma once

#include "CPMUnknown.h"
#include "HostAPI.h"
#include "IActionComponent.h"

// Base of action components: sets no state and carries out nothing until a subclass overrides it.
class HOST_API CActionComponent : public CPMUnknown<IActionComponent> {
public:
	explicit CActionComponent(IPMUnknown* boss) : CPMUnknown<IActionComponent>(boss) {}
	~CActionComponent() override;

	void UpdateActionStates(IActiveContext*, IActionStateList*, SysPoint, IPMUnknown*) override {}
	void DoAction(IActiveContext*, ActionID, SysPoint, IPMUnknown*) override {}
};
