/*
 * Clears first and fills second: a rebuild takes the old actions and items out of the
 * application's managers, then reads the workspace's usage list and registers one action and one
 * menu item per function. An item's action ID is the first ID of a fixed range plus its place in
 * the list, and the action's name is the function's name, which InsertRecentFunction later reads
 * back. The class keeps no state of its own, so the range of IDs is the only link between one
 * rebuild and the next.
 */
#include <algorithm>

#include "CPMUnknown.h"
#include "IActionComponent.h"
#include "IActionManager.h"
#include "IApplication.h"
#include "IDynamicMenu.h"
#include "IMenuManager.h"
#include "INumoFunction.h"
#include "INumoFunctionUsage.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIActionID.h"
#include "PlugInRegistration.h"

// The recently used functions menu: a separator and one item per function of the model's usage list, made afresh
// whenever the host rebuilds the menu.
class NumoUIDynamicMenu : public CPMUnknown<IDynamicMenu> {
public:
	explicit NumoUIDynamicMenu(IPMUnknown* boss) : CPMUnknown<IDynamicMenu>(boss) {}
	~NumoUIDynamicMenu() override = default;

	void RebuildMenu(ActionID, IPMUnknown*) override {
		ISession* session = GetExecutionContextSession();
		InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
		if (!NUMO_CHECK(application)) return;
		InterfacePtr<IActionManager> actionManager(application, IID_IACTIONMANAGER);
		if (!NUMO_CHECK(actionManager)) return;
		InterfacePtr<IMenuManager> menuManager(actionManager, IID_IMENUMANAGER);
		if (!NUMO_CHECK(menuManager)) return;
		InterfacePtr<IActionComponent> actionComponent(this, IID_IACTIONCOMPONENT);
		if (!NUMO_CHECK(actionComponent)) return;

		const PMString menuPath(kNumoUIFunctionsIconPopupMenuNameKey, PMString::kNoTranslateDuringCall);
		PMString separatorPath(menuPath);
		separatorPath.Append(kMenuSeparatorSuffix);
		// Clearing covers the whole range, not the current count, because the list may have been
		// longer at the last rebuild. IDs without a registered action are skipped.
		for (uint32 id = kNumoUIFirstRecentFunctionActionID.Get(); id <= kNumoUISecondRecentFunctionActionID.Get(); ++id) {
			if (!actionManager->IsValidAction(ActionID(id))) continue;
			menuManager->RemoveMenuItem(menuPath, ActionID(id));
			actionManager->RemoveAction(ActionID(id), 0, kInvalidClass);
		}
		menuManager->RemoveMenuItem(separatorPath, kNumoUIRecentFunctionsSeparatorActionID);

		// The session needs no check of its own here: without one, the application check above has
		// already returned.
		InterfacePtr<IWorkspace> workspace(session->QueryWorkspace());
		InterfacePtr<INumoFunctionUsage> functionUsage(workspace, IID_INUMOFUNCTIONUSAGE);
		if (!NUMO_CHECK(functionUsage)) return;
		const int32 count = functionUsage->GetCount();
		// An empty list ends here with the old items gone and no separator, so no line stands over
		// nothing.
		if (count <= 0) return;
		menuManager->AddMenuItem(kNumoUIRecentFunctionsSeparatorActionID, separatorPath, 10.0, 0, 0);
		// Only the IDs of the range are carried out as recently used functions: past them the list is not shown.
		const int32 shown = std::min<int32>(
			count, static_cast<int32>(kNumoUISecondRecentFunctionActionID.Get() - kNumoUIFirstRecentFunctionActionID.Get() + 1));
		// The places run 11.0, 12.0, 13.0 and so on, below the separator's 10.0, which keeps the
		// order of the usage list. A function that cannot be read ends the loop, and the items
		// added before it stay.
		for (int32 i = 0; i < shown; ++i) {
			InterfacePtr<INumoFunction> function(functionUsage->QueryNthFunction(i));
			if (!NUMO_CHECK(function)) return;
			PMString name = function->GetName();
			if (!name.HasTranslated()) name.Translate();
			const ActionID action(kNumoUIFirstRecentFunctionActionID.Get() + static_cast<uint32>(i));
			actionManager->AddAction(kNumoUIActionComponentBoss, action, name, PMString(kNumoUIActionAreaName), 0,
									 IActionManager::kAlwaysEnabled, kInvalidInterfaceID, 0);
			menuManager->AddMenuItem(action, menuPath, 11.0 + i, 0, 0);
		}
	}
};

REGISTER_PMINTERFACE(NumoUIDynamicMenu, kNumoUIDynamicMenuImpl);
