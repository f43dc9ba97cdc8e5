#pragma once

#include <optional>
#include <string>
#include <vector>

#include "PMPoint.h"
#include "TypedID.h"
#include "menus/Menus.h"

namespace testkit {

using host::menus::MenuItemView;
using host::menus::MenuView;

// The user in front of the host's menus: opens the menus of the menu bar, a panel's menu, and the pop-up or context
// menu in front, reads what they show (each item's name, enabled, checked, as their components set them when the
// menu came up) and chooses items. Every action is one host entry; any other action of the user closes a pop-up.
class UserMenus {
public:
	// The menus of the menu bar, by path, from the left.
	static std::vector<std::string> MenuBar();
	// A menu by its path ("Main:..."), or a palette panel's menu, as it shows when the user opens it.
	static MenuView Open(const std::string& path);
	static MenuView OpenPanelMenu(const WidgetID& panel);
	// The pop-up in front of the user (a context menu after a right-click, a button's pop-up), as it came up.
	static std::optional<MenuView> PopUp();
	static void DismissPopUp();

	// The user right-clicks into the selected cells: the table's context menu pops up. False without a cell
	// selection in the front document.
	static bool RightClickTable();

	// The item of the view with the name (in its submenus too), or of the action; nil when none is. With several
	// of that name, *count tells how many.
	static const MenuItemView* Find(const MenuView& view, const std::string& name, int* count = nullptr);
	static const MenuItemView* Find(const MenuView& view, const ActionID& action);

	// Chooses an item: from the pop-up in front when one is, else from the menu of the path opened first. False
	// when there is no such item or it is disabled; nothing is carried out then.
	static bool Choose(const std::string& path, const std::string& name);
	static bool Choose(const std::string& path, const ActionID& action);
	static bool ChooseFromPopUp(const std::string& name);
	static bool ChooseFromPopUp(const ActionID& action);
	static bool ChoosePanelMenuItem(const WidgetID& panel, const std::string& name);
};

// What a menu shows, one item a line with its state, submenus indented; separators as "-".
std::string DescribeMenu(const MenuView& view);

}  // namespace testkit
