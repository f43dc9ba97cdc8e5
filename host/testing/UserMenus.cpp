/*
 * Opens menus as the user would see them and chooses items by name or by action. A path or a panel
 * leads to a MenuView, a tree of items that the lookups search in depth, and the item found is
 * handed to the host's menu code. An open pop-up takes precedence: Choose then ignores its path
 * and picks from the pop-up, while Open dismisses it first.
 */
#include "UserMenus.h"

#include "ActionIDs.h"
#include "IActiveContext.h"
#include "ISelectionManager.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "SelectionIDs.h"
#include "core/HostContext.h"
#include "core/HostEntry.h"
#include "menus/MenuManager.h"

namespace testkit {

namespace {

// Returns the first match in menu order and adds the number of all matches to count, which the
// caller sets to 0. An item "Delete" followed by a submenu holding another "Delete" gives the
// first one and a count of 2.
const MenuItemView* FindIn(const std::vector<MenuItemView>& items, const std::string& name, int* count) {
	const MenuItemView* found = nullptr;
	for (const MenuItemView& item : items) {
		if (item.kind == MenuItemView::Kind::kAction && item.name == name) {
			if (!found) found = &item;
			++*count;
		}
		// The submenu is searched even after a match, because its items still have to be counted.
		if (const MenuItemView* inner = FindIn(item.items, name, count); inner && !found) found = inner;
	}
	return found;
}

// Stops at the first match, as no count is wanted here.
const MenuItemView* FindIn(const std::vector<MenuItemView>& items, const ActionID& action) {
	for (const MenuItemView& item : items) {
		if (item.kind == MenuItemView::Kind::kAction && item.action == action) return &item;
		if (const MenuItemView* inner = FindIn(item.items, action)) return inner;
	}
	return nullptr;
}

void Describe(const std::vector<MenuItemView>& items, const std::string& indent, std::string& out) {
	for (const MenuItemView& item : items) {
		if (item.kind == MenuItemView::Kind::kSeparator) {
			out += indent + "-\n";
			continue;
		}
		if (item.kind == MenuItemView::Kind::kSubMenu) {
			out += indent + item.name + " >\n";
			Describe(item.items, indent + "  ", out);
			continue;
		}
		// A checked item reads as checked whether or not it is enabled; only an unchecked one can
		// read as disabled.
		out += indent + item.name + (item.IsChecked() ? "  (checked)" : item.IsEnabled() ? "" : "  (disabled)") + "\n";
	}
}

// The first palette definition for the panel decides. An empty path means there is no menu to
// open.
std::string PanelMenuPath(const WidgetID& panel) {
	host::HostContext* context = host::HostContext::Current();
	if (!context) return std::string();
	for (const PlugInResources* resources : context->Resources())
		for (const PaletteDef& def : resources->palettes)
			if (def.panel == panel) return def.menu;
	return std::string();
}

template <class Key>
bool ChooseIn(const MenuView& view, const Key& key, IPMUnknown* invoker, const PMPoint& where) {
	const MenuItemView* item = UserMenus::Find(view, key);
	if (!item) return false;
	// A copy, so that the choice does not depend on the view the item was found in while the
	// action runs.
	const MenuItemView chosen = *item;
	return host::menus::Choose(chosen, invoker, where);
}

template <class Key>
bool ChooseFromPopUpIn(const Key& key) {
	const host::menus::PopUp* popUp = host::menus::OpenPopUp();
	if (!popUp) return false;
	// Menu, invoker and place are taken out first, because choosing may dismiss the pop-up and
	// popUp would then point at nothing. The InterfacePtr keeps the invoker alive meanwhile.
	const MenuView shown = popUp->shown;
	InterfacePtr<IPMUnknown> invoker = popUp->invoker;
	const PMPoint where = popUp->where;
	return ChooseIn(shown, key, invoker.get(), where);
}

}  // namespace

std::vector<std::string> UserMenus::MenuBar() { return host::menus::MenuBar(); }

MenuView UserMenus::Open(const std::string& path) {
	host::menus::DismissPopUp();
	return host::menus::ShowMenu(path);
}

MenuView UserMenus::OpenPanelMenu(const WidgetID& panel) {
	const std::string path = PanelMenuPath(panel);
	// Returns before Open, so a pop-up in front stays when the panel has no menu.
	if (path.empty()) return MenuView();
	return Open(path);
}

std::optional<MenuView> UserMenus::PopUp() {
	const host::menus::PopUp* popUp = host::menus::OpenPopUp();
	if (!popUp) return std::nullopt;
	return popUp->shown;
}

void UserMenus::DismissPopUp() { host::menus::DismissPopUp(); }

bool UserMenus::RightClickTable() {
	host::EntryScope entry;
	// Dismissed before the checks, so an earlier pop-up is gone even when the result is false. The
	// new one stays open for PopUp and ChooseFromPopUp.
	host::menus::DismissPopUp();
	ISession* session = GetExecutionContextSession();
	IActiveContext* context = session ? session->GetActiveContext() : nullptr;
	ISelectionManager* selection = context ? context->GetContextSelection() : nullptr;
	host::menus::MenuManagerImpl* menus = host::menus::MenuManagerImpl::Get();
	if (!selection || !selection->SelectionExists(kTableSelectionBoss) || !menus) return false;
	return menus->PopUpMenu(PMString(kTableContextMenuPath, PMString::kNoTranslateDuringCall), PMPoint(), PMPoint(), 1,
							nullptr);
}

// The result points into view, so view has to outlive it. It is nil when nothing matches, and
// count is then 0.
const MenuItemView* UserMenus::Find(const MenuView& view, const std::string& name, int* count) {
	int found = 0;
	const MenuItemView* item = FindIn(view.items, name, &found);
	if (count) *count = found;
	return item;
}

const MenuItemView* UserMenus::Find(const MenuView& view, const ActionID& action) { return FindIn(view.items, action); }

bool UserMenus::Choose(const std::string& path, const std::string& name) {
	if (host::menus::OpenPopUp()) return ChooseFromPopUp(name);
	// The view from Open is a temporary that lives until ChooseIn returns.
	return ChooseIn(Open(path), name, nullptr, PMPoint(-1, -1));
}

bool UserMenus::Choose(const std::string& path, const ActionID& action) {
	if (host::menus::OpenPopUp()) return ChooseFromPopUp(action);
	return ChooseIn(Open(path), action, nullptr, PMPoint(-1, -1));
}

bool UserMenus::ChooseFromPopUp(const std::string& name) { return ChooseFromPopUpIn(name); }

bool UserMenus::ChooseFromPopUp(const ActionID& action) { return ChooseFromPopUpIn(action); }

bool UserMenus::ChoosePanelMenuItem(const WidgetID& panel, const std::string& name) {
	// A panel without a menu gives an empty view, in which nothing is found, so the result is
	// false.
	return ChooseIn(OpenPanelMenu(panel), name, nullptr, PMPoint(-1, -1));
}

std::string DescribeMenu(const MenuView& view) {
	std::string out;
	// Starts with no indent; each submenu level adds two spaces.
	Describe(view.items, "", out);
	return out;
}

}  // namespace testkit
