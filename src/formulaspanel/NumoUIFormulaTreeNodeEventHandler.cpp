#include "IActionManager.h"
#include "IApplication.h"
#include "IEvent.h"
#include "IMenuManager.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIActionID.h"
#include "PlugInRegistration.h"
#include "TreeNodeEventHandler.h"

// A row of the formula list: the right mouse button pops up the formula context menu for the row. The click goes
// to no other handler and leaves the list's selection as it is; every other event is the host's.
class NumoUIFormulaTreeNodeEventHandler : public TreeNodeEventHandler {
public:
	explicit NumoUIFormulaTreeNodeEventHandler(IPMUnknown* boss) : TreeNodeEventHandler(boss) {}
	~NumoUIFormulaTreeNodeEventHandler() override = default;

	bool16 RButtonDn(IEvent* e) override {
		ISession* session = GetExecutionContextSession();
		InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
		if (!NUMO_CHECK(application)) return kFalse;
		InterfacePtr<IActionManager> actionManager(application, IID_IACTIONMANAGER);
		if (!NUMO_CHECK(actionManager)) return kFalse;
		InterfacePtr<IMenuManager> menuManager(actionManager, IID_IMENUMANAGER);
		if (!NUMO_CHECK(menuManager)) return kFalse;
		const PMPoint where = e->GlobalWhere();
		menuManager->PopUpMenu(PMString(kNumoUIFormulaTreeNodeContextMenuKey, PMString::kNoTranslateDuringCall), where,
							   where, 1, this);
		return kTrue;
	}
};

REGISTER_PMINTERFACE(NumoUIFormulaTreeNodeEventHandler, kNumoUIFormulaTreeNodeEventHandlerImpl);
