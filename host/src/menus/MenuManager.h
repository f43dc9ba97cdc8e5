#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CPMUnknown.h"
#include "IMenuManager.h"
#include "menus/Menus.h"

namespace host {
namespace menus {

// The menus of the host: the items of each menu by its path, the dynamic menus, and the pop-up in front of the
// user. The items of the plug-ins' resources are read the first time any menu is asked for.
class MenuManagerImpl final : public CPMUnknown<IMenuManager> {
public:
	using CPMUnknown::CPMUnknown;
	~MenuManagerImpl() override;

	static MenuManagerImpl* Get();  // the session's; not counted

	void AddMenuItem(ActionID action, const PMString& menuPath, PMReal position, int32, int32) override;
	void RemoveMenuItem(const PMString& menuPath, ActionID action) override;
	bool16 HasMenuItem(const PMString& menuPath, ActionID action) const override;
	bool16 PopUpMenu(const PMString& menuName, const PMPoint& where, const PMPoint& reference, int32 flags,
					 IPMUnknown* invokingObject) override;

	bool HasMenu(const std::string& path) const;
	MenuView Show(const std::string& path, IPMUnknown* invoker, const PMPoint& where);
	std::vector<std::string> TopLevelMenus(const std::string& root) const;
	// The menus that are no menu's submenu, but for the menu bar and the table's context menu.
	std::vector<std::string> RootMenus() const;
	const PopUp* CurrentPopUp() const { return fPopUp ? &*fPopUp : nullptr; }
	void Dismiss() { fPopUp.reset(); }

private:
	struct Item {
		MenuItemView::Kind kind = MenuItemView::Kind::kAction;
		ActionID action;
		PMReal position = 0;
		uint64 order = 0;
		std::string submenu;
	};
	void Ensure() const;
	void Add(MenuItemView::Kind kind, ActionID action, const std::string& menu, PMReal position,
			 const std::string& submenu = std::string()) const;
	// Lists a submenu in the menu above it, at the position when it is declared, else at its first item's.
	void EnsureParent(const std::string& path, PMReal position, bool declared) const;
	void Rebuild(const std::string& path, IPMUnknown* invoker) const;
	void Collect(const std::string& path, IPMUnknown* invoker, std::vector<MenuItemView>& items) const;

	mutable bool fLoaded = false;
	mutable uint64 fNextOrder = 0;
	mutable std::map<std::string, std::vector<Item>> fMenus;
	mutable std::map<std::string, ClassID> fDynamic;
	std::optional<PopUp> fPopUp;
};

}  // namespace menus
}  // namespace host
