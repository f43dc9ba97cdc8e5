/*
 * Keeps one table of actions by ID and one cache of component bosses by class. The table is filled
 * from the plug-ins' resources on first use, and AddAction and RemoveAction change it afterwards.
 * Questions about an action go through Find, which loads the table first. Perform joins the two
 * halves: it finds the action, gets its component's boss from BossOf and calls DoAction on it.
 */
#include "menus/ActionManager.h"

#include <cstdio>

#include "CActionComponent.h"
#include "CreateObject.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IDocument.h"
#include "ISession.h"
#include "PlugInRegistration.h"
#include "core/HexText.h"
#include "core/HostContext.h"
#include "core/HostEntry.h"

CActionComponent::~CActionComponent() = default;

namespace host {
namespace menus {

ActionManagerImpl::~ActionManagerImpl() = default;

ActionManagerImpl* ActionManagerImpl::Get() {
	ISession* session = GetExecutionContextSession();
	InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
	InterfacePtr<IActionManager> manager(application, IID_IACTIONMANAGER);
	// The cast holds because Menus.cpp adds kActionManagerImpl to kApplicationBoss under this
	// interface ID.
	return static_cast<ActionManagerImpl*>(manager.get());  // the application keeps it
}

void ActionManagerImpl::Ensure() const {
	if (fLoaded) return;
	fLoaded = true;
	HostContext* runtime = HostContext::Current();
	if (!runtime) return;
	for (const PlugInResources* resources : runtime->Resources())
		for (const ActionDef& def : resources->actions)
			fActions[def.id] = Action{def.component, PMString(def.name.c_str()), PMString(def.area.c_str()), def.enabling};
}

const ActionManagerImpl::Action* ActionManagerImpl::Find(ActionID action) const {
	Ensure();
	auto it = fActions.find(action);
	return it == fActions.end() ? nullptr : &it->second;
}

bool16 ActionManagerImpl::IsValidAction(ActionID action) const { return Find(action) ? kTrue : kFalse; }

PMString ActionManagerImpl::GetActionName(ActionID action) const {
	const Action* found = Find(action);
	return found ? found->name : PMString();
}

ClassID ActionManagerImpl::GetActionComponent(ActionID action) const {
	const Action* found = Find(action);
	return found ? found->component : kInvalidClass;
}

void ActionManagerImpl::AddAction(const ClassID& component, ActionID action, const PMString& name,
								  const PMString& area, int32, int32 enabling, const PMIID&, int32) {
	// Loading first matters: resources read after this call would overwrite an added action of the
	// same ID.
	Ensure();
	fActions[action] = Action{component, name, area, enabling};
}

void ActionManagerImpl::RemoveAction(ActionID action, int32, const ClassID& component) {
	Ensure();
	auto it = fActions.find(action);
	// kInvalidClass matches whichever component has the action; any other class removes it only
	// when it is the one registered.
	if (it != fActions.end() && (component == kInvalidClass || it->second.component == component)) fActions.erase(it);
}

int16 ActionManagerImpl::DefaultState(ActionID action) const {
	const Action* found = Find(action);
	if (!found) return 0;
	// The result is the enabled bit alone. An action with custom enabling falls to the default and
	// starts at 0, so it stays disabled until its component sets a state.
	switch (found->enabling) {
		case kAlwaysEnabled: return 1;
		case kDisableIfNoFrontDocument: {
			ISession* session = GetExecutionContextSession();
			IActiveContext* context = session ? session->GetActiveContext() : nullptr;
			return context && context->GetContextDocument() ? 1 : 0;
		}
		default: return 0;
	}
}

IPMUnknown* ActionManagerImpl::BossOf(const ClassID& component, const PMIID& required) {
	auto it = fComponents.find(component);
	IPMUnknown* boss = it != fComponents.end() ? it->second.get() : nullptr;
	if (!boss) {
		InterfacePtr<IPMUnknown> made(CreateObject(component, IID_IUNKNOWN));
		// Only a boss that was made is cached, so a failed class is tried again at the next call.
		if (made) boss = fComponents.emplace(component, std::move(made)).first->second.get();
	}
	// This reference only proves that the boss carries the interface and ends with the function;
	// the one in fComponents keeps the returned boss alive. A boss without the interface stays
	// cached, since it may be asked for another one.
	InterfacePtr<IPMUnknown> wanted(boss, required);
	if (!wanted) {
		std::fprintf(stderr, "numohost: class %s cannot be made with interface %s\n", Hex(component.Get()).c_str(),
					 Hex(required.Get()).c_str());
		return nullptr;
	}
	return boss;
}

bool ActionManagerImpl::Perform(ActionID action, IPMUnknown* widget, const PMPoint& where) {
	EntryScope entry;
	const Action* found = Find(action);
	if (!found) {
		std::fprintf(stderr, "numohost: no action %s is known; it is not carried out\n", Hex(action.Get()).c_str());
		return false;
	}
	InterfacePtr<IActionComponent> component(BossOf(found->component), IID_IACTIONCOMPONENT);
	if (!component) {
		std::fprintf(stderr, "numohost: action %s is not carried out: its component cannot be made\n",
					 Hex(action.Get()).c_str());
		return false;
	}
	ISession* session = GetExecutionContextSession();
	component->DoAction(session ? session->GetActiveContext() : nullptr, action, where, widget);
	// True means that DoAction was called, not that the action achieved anything.
	return true;
}

}  // namespace menus
}  // namespace host

REGISTER_PMINTERFACE(host::menus::ActionManagerImpl, kActionManagerImpl);
