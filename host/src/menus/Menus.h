#pragma once

#include <optional>
#include <string>
#include <vector>

#include "IPMUnknown.h"
#include "InterfacePtr.h"
#include "PMPoint.h"
#include "TypedID.h"

// What the user sees of the host's menus and does with them. The test kit and numohost read menus and choose
// their items through these.
namespace host {
namespace menus {

// One item of a menu as it is shown: its action's name and state as the action's component set them just before
// the menu came up.
struct MenuItemView {
	enum class Kind { kAction, kSeparator, kSubMenu };
	Kind kind = Kind::kAction;
	ActionID action;
	std::string name;  // as the user reads it; a submenu's title
	int16 state = 0;   // IActionStateList flags: 1 enabled, 2 checked
	std::string path;  // a submenu's path
	std::vector<MenuItemView> items;  // a submenu's items

	bool IsEnabled() const { return (state & 1) != 0; }
	bool IsChecked() const { return (state & 2) != 0; }
};

struct MenuView {
	std::string path;
	std::string title;
	std::vector<MenuItemView> items;
	bool exists = false;
};

// Opens the menu of the path as the user would: a dynamic menu is rebuilt, then each component sets the states of
// its actions in it (and in its submenus) for the invoking widget. Nothing is chosen.
MenuView ShowMenu(const std::string& path, IPMUnknown* invoker = nullptr, const PMPoint& where = PMPoint(-1, -1));
// The menus of the menu bar, from the left.
std::vector<std::string> MenuBar();
// The menus that pop up on their own (context menus, pop-up buttons' menus), by path.
std::vector<std::string> PopUpMenus();
// The pop-up or context menu in front of the user now, as it came up.
struct PopUp {
	std::string menu;
	PMPoint where;
	InterfacePtr<IPMUnknown> invoker;
	MenuView shown;
};
const PopUp* OpenPopUp();
// The user leaves the pop-up without choosing.
void DismissPopUp();
// Chooses an item the user sees in a menu shown for the invoker: its action is carried out, as one host entry,
// when the item is enabled. A pop-up in front closes first. False for a disabled item, a separator or a submenu.
bool Choose(const MenuItemView& item, IPMUnknown* invoker = nullptr, const PMPoint& where = PMPoint(-1, -1));

}  // namespace menus
}  // namespace host
