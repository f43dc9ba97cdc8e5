// The host's menus as the user meets them, and the classes of the area.
#include "menus/Menus.h"

#include "ActionIDs.h"
#include "HostIDs.h"
#include "WidgetIDs.h"
#include "core/HostResourceRegistrar.h"
#include "core/RuntimeListener.h"
#include "menus/ActionManager.h"
#include "menus/MenuManager.h"

namespace host {
namespace menus {

MenuView ShowMenu(const std::string& path, IPMUnknown* invoker, const PMPoint& where) {
	MenuManagerImpl* menus = MenuManagerImpl::Get();
	return menus ? menus->Show(path, invoker, where) : MenuView();
}

std::vector<std::string> MenuBar() {
	MenuManagerImpl* menus = MenuManagerImpl::Get();
	return menus ? menus->TopLevelMenus(kMainMenuPath) : std::vector<std::string>();
}

std::vector<std::string> PopUpMenus() {
	MenuManagerImpl* menus = MenuManagerImpl::Get();
	return menus ? menus->RootMenus() : std::vector<std::string>();
}

const PopUp* OpenPopUp() {
	MenuManagerImpl* menus = MenuManagerImpl::Get();
	return menus ? menus->CurrentPopUp() : nullptr;
}

void DismissPopUp() {
	if (MenuManagerImpl* menus = MenuManagerImpl::Get()) menus->Dismiss();
}

bool Choose(const MenuItemView& item, IPMUnknown* invoker, const PMPoint& where) {
	ActionManagerImpl* actions = ActionManagerImpl::Get();
	if (!actions || item.kind != MenuItemView::Kind::kAction || !item.IsEnabled()) return false;
	// The menu closes as the item is chosen; the invoking widget stays for the action.
	InterfacePtr<IPMUnknown> hold(invoker, IID_IUNKNOWN);
	DismissPopUp();
	return actions->Perform(item.action, hold.get(), where);
}

namespace {

// The pop-up and the components go before the widgets and documents they may hold.
class MenusListener final : public RuntimeListener {
public:
	void BeforeQuit(HostContext&) override {
		DismissPopUp();
		if (ActionManagerImpl* actions = ActionManagerImpl::Get()) actions->DropComponents();
	}
};

const RuntimeListenerRegistrar gMenusListener(70, [](HostContext&) { return std::make_unique<MenusListener>(); });

}  // namespace

}  // namespace menus
}  // namespace host

static const host::HostResourceRegistrar gMenuClasses(
	{
		ClassDef{kActionStateListBoss, kInvalidClass, {{IID_IACTIONSTATELIST, kActionStateListImpl}},
				 "kActionStateListBoss"},
		ClassDef{kPopupMenuButtonWidgetBoss,
				 kIconButtonWidgetBoss,
				 {{IID_IEVENTHANDLER, kPopupMenuButtonEventHandlerImpl},
				  {IID_ISTRINGDATA, kStringDataImpl},
				  {IID_IWIDGETIDDATA, kWidgetIDDataImpl}},
				 "kPopupMenuButtonWidgetBoss"},
	},
	{AddInDef{kApplicationBoss, {{IID_IACTIONMANAGER, kActionManagerImpl}, {IID_IMENUMANAGER, kMenuManagerImpl}}}});
