/*
 * Stores menus as lists of items under colon-separated paths and turns them into a tree of views
 * when one is shown. The lists are read from the plug-ins' resources on first use and then changed
 * by AddMenuItem and RemoveMenuItem. Show has Collect rebuild, sort and tidy the items, then
 * groups the actions by component, lets each component update its group through a state list, and
 * copies states and names back into the tree. PopUpMenu keeps such a view as the current pop-up
 * until it is dismissed or replaced.
 */
#include "menus/MenuManager.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include "CreateObject.h"
#include "IActionComponent.h"
#include "IActionStateList.h"
#include "IApplication.h"
#include "IDynamicMenu.h"
#include "ISession.h"
#include "PlugInRegistration.h"
#include "core/HostContext.h"
#include "core/HostEntry.h"
#include "menus/ActionManager.h"
#include "widgets/WidgetSnapshot.h"

namespace host {
namespace menus {

namespace {

// The menu a separator's path belongs to: the path without its ":-".
bool IsSeparatorPath(const std::string& path) {
	const std::string suffix = kMenuSeparatorSuffix;
	// The path must be longer than the suffix, so a separator always has a menu to belong to.
	return path.size() > suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Cuts the two characters of the suffix, so "Main:Edit:-" gives "Main:Edit". Call it only for a
// path that IsSeparatorPath accepts.
std::string SeparatorMenu(const std::string& path) { return path.substr(0, path.size() - 2); }

// "Main:Edit:Find" gives "Main:Edit", and "Main" gives an empty string, which is what ends the
// climb in EnsureParent.
std::string Above(const std::string& path) {
	const std::size_t colon = path.rfind(':');
	return colon == std::string::npos ? std::string() : path.substr(0, colon);
}

std::string LastPart(const std::string& path) {
	const std::size_t colon = path.rfind(':');
	return colon == std::string::npos ? path : path.substr(colon + 1);
}

// A part of a path as the user reads it: a string key's text, or the part itself.
std::string Title(const std::string& part) { return ui::ShownText(PMString(part.c_str())); }

}  // namespace

MenuManagerImpl::~MenuManagerImpl() = default;

MenuManagerImpl* MenuManagerImpl::Get() {
	ISession* session = GetExecutionContextSession();
	InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
	InterfacePtr<IMenuManager> manager(application, IID_IMENUMANAGER);
	return static_cast<MenuManagerImpl*>(manager.get());  // the application keeps it
}

void MenuManagerImpl::Ensure() const {
	if (fLoaded) return;
	fLoaded = true;
	HostContext* runtime = HostContext::Current();
	if (!runtime) return;
	for (const PlugInResources* resources : runtime->Resources()) {
		for (const MenuItemDef& def : resources->menuItems) {
			// A definition takes one of three forms: a separator path, a path without a valid
			// action, which declares a submenu and its position, or an action to list in the menu
			// of that path.
			if (IsSeparatorPath(def.path)) {
				Add(MenuItemView::Kind::kSeparator, def.action, SeparatorMenu(def.path), def.position);
			} else if (!def.action.IsValid()) {
				EnsureParent(def.path, def.position, true);
			} else {
				Add(MenuItemView::Kind::kAction, def.action, def.path, def.position);
			}
		}
		for (const DynamicMenuDef& def : resources->dynamicMenus) {
			fDynamic[def.path] = def.boss;
			// Creates the entry even without items, so that HasMenu and Show find a dynamic menu
			// before its first rebuild.
			fMenus[def.path];
		}
	}
}

void MenuManagerImpl::Add(MenuItemView::Kind kind, ActionID action, const std::string& menu, PMReal position,
						  const std::string& submenu) const {
	if (menu.empty()) return;
	std::vector<Item>& items = fMenus[menu];
	// An action is listed once per menu, and adding it again leaves the first position in force.
	// Separators are exempt, so several with the same action ID can stand in one menu.
	const bool known = std::any_of(items.begin(), items.end(), [&](const Item& item) {
		return item.kind == kind && (kind == MenuItemView::Kind::kSubMenu ? item.submenu == submenu : item.action == action);
	});
	if (known && kind != MenuItemView::Kind::kSeparator) return;
	items.push_back(Item{kind, action, position, fNextOrder++, submenu});
	EnsureParent(menu, position, false);
}

// Climbs the path until no colon is left. For "Main:Edit:Find" at position 10, it lists that path
// in "Main:Edit" and then "Main:Edit" in "Main", both at 10 unless they are listed already.
void MenuManagerImpl::EnsureParent(const std::string& path, PMReal position, bool declared) const {
	const std::string above = Above(path);
	fMenus[path];
	if (above.empty()) return;
	std::vector<Item>& items = fMenus[above];
	for (Item& item : items)
		if (item.kind == MenuItemView::Kind::kSubMenu && item.submenu == path) {
			// A declared position replaces one taken from an item, whichever came first. The climb
			// can stop here because the menus above were linked when this submenu was first
			// listed.
			if (declared) item.position = position;
			return;
		}
	items.push_back(Item{MenuItemView::Kind::kSubMenu, kInvalidActionID, position, fNextOrder++, path});
	EnsureParent(above, position, false);
}

void MenuManagerImpl::AddMenuItem(ActionID action, const PMString& menuPath, PMReal position, int32, int32) {
	// The resources must be in before the item is added, so that the duplicate check in Add sees
	// their items too.
	Ensure();
	const std::string path = menuPath.GetUTF8String();
	if (IsSeparatorPath(path)) {
		Add(MenuItemView::Kind::kSeparator, action, SeparatorMenu(path), position);
		return;
	}
	Add(MenuItemView::Kind::kAction, action, path, position);
}

void MenuManagerImpl::RemoveMenuItem(const PMString& menuPath, ActionID action) {
	// Loading first keeps a later load from bringing the removed item back.
	Ensure();
	const std::string path = menuPath.GetUTF8String();
	const bool separator = IsSeparatorPath(path);
	auto menu = fMenus.find(separator ? SeparatorMenu(path) : path);
	if (menu == fMenus.end()) return;
	const MenuItemView::Kind kind = separator ? MenuItemView::Kind::kSeparator : MenuItemView::Kind::kAction;
	auto& items = menu->second;
	// Removes each match, so separators sharing the action ID go together. The menu's own entry
	// stays even when it becomes empty, and HasMenu still finds it.
	items.erase(std::remove_if(items.begin(), items.end(),
							   [&](const Item& item) { return item.kind == kind && item.action == action; }),
				items.end());
}

bool16 MenuManagerImpl::HasMenuItem(const PMString& menuPath, ActionID action) const {
	Ensure();
	const std::string path = menuPath.GetUTF8String();
	const bool separator = IsSeparatorPath(path);
	auto menu = fMenus.find(separator ? SeparatorMenu(path) : path);
	if (menu == fMenus.end()) return kFalse;
	const MenuItemView::Kind kind = separator ? MenuItemView::Kind::kSeparator : MenuItemView::Kind::kAction;
	return std::any_of(menu->second.begin(), menu->second.end(),
					   [&](const Item& item) { return item.kind == kind && item.action == action; });
}

bool MenuManagerImpl::HasMenu(const std::string& path) const {
	Ensure();
	return fMenus.count(path) > 0;
}

std::vector<std::string> MenuManagerImpl::TopLevelMenus(const std::string& root) const {
	Ensure();
	std::vector<std::string> menus;
	auto it = fMenus.find(root);
	if (it == fMenus.end()) return menus;
	std::vector<Item> items = it->second;
	// A stable sort keeps items of equal position in the order they were added.
	std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.position < b.position; });
	for (const Item& item : items)
		if (item.kind == MenuItemView::Kind::kSubMenu) menus.push_back(item.submenu);
	return menus;
}

std::vector<std::string> MenuManagerImpl::RootMenus() const {
	Ensure();
	std::vector<std::string> roots;
	// Paths without a colon are the roots, and they come out in the map's order, sorted by path.
	for (const auto& [path, items] : fMenus)
		if (path.find(':') == std::string::npos && path != kMainMenuPath && path != kTableContextMenuPath)
			roots.push_back(path);
	return roots;
}

void MenuManagerImpl::Rebuild(const std::string& path, IPMUnknown* invoker) const {
	auto dynamic = fDynamic.find(path);
	if (dynamic == fDynamic.end()) return;
	ActionManagerImpl* actions = ActionManagerImpl::Get();
	InterfacePtr<IDynamicMenu> menu(actions ? actions->BossOf(dynamic->second, IID_IDYNAMICMENU) : nullptr,
									IID_IDYNAMICMENU);
	if (menu) menu->RebuildMenu(kInvalidActionID, invoker);
}

void MenuManagerImpl::Collect(const std::string& path, IPMUnknown* invoker, std::vector<MenuItemView>& out) const {
	// The rebuild comes before the lookup because the dynamic menu may add or remove items of this
	// path.
	Rebuild(path, invoker);
	auto it = fMenus.find(path);
	if (it == fMenus.end()) return;
	// Works on a copy, since rebuilding a submenu further down may change the stored lists during
	// the loop.
	std::vector<Item> items = it->second;
	std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.position < b.position; });
	ActionManagerImpl* actions = ActionManagerImpl::Get();
	for (const Item& item : items) {
		MenuItemView view;
		view.kind = item.kind;
		view.action = item.action;
		if (item.kind == MenuItemView::Kind::kSubMenu) {
			view.path = item.submenu;
			view.name = Title(LastPart(item.submenu));
			Collect(item.submenu, invoker, view.items);
			// A submenu with nothing to show is left out, along with its title.
			if (view.items.empty()) continue;
		} else if (item.kind == MenuItemView::Kind::kAction) {
			// An item whose action has gone shows nothing.
			if (!actions || !actions->IsValidAction(item.action)) continue;
		} else if (out.empty() || out.back().kind == MenuItemView::Kind::kSeparator) {
			// Separators stand only between items.
			continue;
		}
		out.push_back(std::move(view));
	}
	// Together with the check above, this turns separator, A, separator, separator, B, separator
	// into A, separator, B. The check looks at what was really put out, so separators around a
	// dropped item merge too. It relies on callers passing an empty vector.
	if (!out.empty() && out.back().kind == MenuItemView::Kind::kSeparator) out.pop_back();
}

MenuView MenuManagerImpl::Show(const std::string& path, IPMUnknown* invoker, const PMPoint& where) {
	Ensure();
	EntryScope entry;
	MenuView view;
	view.path = path;
	view.title = Title(LastPart(path));
	view.exists = fMenus.count(path) > 0;
	// An unknown path still returns its path and title, with exists false and no items.
	if (!view.exists) return view;
	Collect(path, invoker, view.items);

	// The items of each component in the order shown, with the host's states and names.
	ActionManagerImpl* actions = ActionManagerImpl::Get();
	// These pointers lead into the vectors of the view, so they are gathered only after Collect
	// has finished; growing a vector later would leave them dangling.
	std::vector<MenuItemView*> shown;
	std::function<void(std::vector<MenuItemView>&)> gather = [&](std::vector<MenuItemView>& items) {
		for (MenuItemView& item : items) {
			if (item.kind == MenuItemView::Kind::kAction) shown.push_back(&item);
			gather(item.items);
		}
	};
	gather(view.items);
	// For each component, the state list and the vector of items run in parallel: entry i of one
	// belongs to entry i of the other. Add to both or to neither.
	std::map<ClassID, std::pair<InterfacePtr<IActionStateList>, std::vector<MenuItemView*>>> lists;
	for (MenuItemView* item : shown) {
		// No nil check is needed here, because Collect drops the action items when there is no
		// action manager, which leaves this loop empty.
		auto& [list, entries] = lists[actions->GetActionComponent(item->action)];
		if (!list) list.reset(static_cast<IActionStateList*>(CreateObject(kActionStateListBoss, IID_IACTIONSTATELIST)));
		if (!list) continue;
		list->AddAction(item->action, actions->DefaultState(item->action), actions->GetActionName(item->action));
		entries.push_back(item);
	}
	ISession* session = GetExecutionContextSession();
	IActiveContext* context = session ? session->GetActiveContext() : nullptr;
	for (auto& [component, listed] : lists) {
		auto& [list, entries] = listed;
		if (!list) continue;
		InterfacePtr<IActionComponent> updater(actions->BossOf(component), IID_IACTIONCOMPONENT);
		// When the component cannot be made, the defaults put in the list above are what the menu
		// shows.
		if (updater) updater->UpdateActionStates(context, list, where, invoker);
		for (int32 i = 0; i < list->Length(); ++i) {
			MenuItemView* item = entries[static_cast<std::size_t>(i)];
			item->state = list->GetNthActionState(i);
			// An item never shows without a text: an empty name leaves the action's own.
			item->name = ui::ShownText(list->HasNthActionName(i) ? list->GetNthActionName(i)
																 : actions->GetActionName(item->action));
		}
	}
	return view;
}

bool16 MenuManagerImpl::PopUpMenu(const PMString& menuName, const PMPoint& where, const PMPoint&, int32,
								  IPMUnknown* invokingObject) {
	const std::string path = menuName.GetUTF8String();
	if (!HasMenu(path)) {
		std::fprintf(stderr, "numohost: no menu %s can pop up\n", path.c_str());
		return kFalse;
	}
	// The old pop-up goes before the new one is collected, and fPopUp is set only when the view is
	// complete. While components update their states, CurrentPopUp therefore gives nil.
	fPopUp.reset();
	PopUp popUp;
	popUp.menu = path;
	popUp.where = where;
	if (invokingObject) {
		// The pop-up needs a reference of its own, since reset takes one over without adding to
		// the count.
		invokingObject->AddRef();
		popUp.invoker.reset(invokingObject);
	}
	popUp.shown = Show(path, invokingObject, where);
	fPopUp = std::move(popUp);
	// Returns at once, without waiting for a choice; the user's pick arrives later through Choose.
	return kTrue;
}

}  // namespace menus
}  // namespace host

REGISTER_PMINTERFACE(host::menus::MenuManagerImpl, kMenuManagerImpl);
