#include "IActionManager.h"
#include "IApplication.h"
#include "IEvent.h"
#include "IMenuManager.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUINamesPanelID.h"
#include "NumoUIPanels.h"
#include "PlugInRegistration.h"
#include "TreeViewEventHandler.h"

// The names tree's right button pops up the names context menu, with the tree as the widget its actions are invoked
// from; the selection stays as it is.
class NumoUINamesTreeViewEventHandler : public TreeViewEventHandler {
public:
	explicit NumoUINamesTreeViewEventHandler(IPMUnknown* boss) : TreeViewEventHandler(boss) {}
	~NumoUINamesTreeViewEventHandler() override = default;

	bool16 RButtonDn(IEvent* e) override {
		if (!NumoUIPanels::FrontDocument()) return kTrue;
		ISession* session = GetExecutionContextSession();
		InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
		if (!NUMO_CHECK(app)) return kFalse;
		InterfacePtr<IActionManager> actionManager(app, IID_IACTIONMANAGER);
		InterfacePtr<IMenuManager> menuMgr(actionManager, IID_IMENUMANAGER);
		if (!NUMO_CHECK(menuMgr)) return kFalse;
		const PMString menuName(kNumoUINamesTreeNodeContextMenuKey, PMString::kNoTranslateDuringCall);
		const PMPoint where = e->GlobalWhere();
		menuMgr->PopUpMenu(menuName, where, where, 1, this);
		return kTrue;
	}
};

REGISTER_PMINTERFACE(NumoUINamesTreeViewEventHandler, kNumoUINamesTreeViewEventHandlerImpl);
