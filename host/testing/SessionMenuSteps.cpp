// Steps about menus: choosing an item, showing a menu with the states of its items, checking one item.
#include <cctype>

#include "SessionInternal.h"
#include "UserMenus.h"
#include "menus/Menus.h"

namespace testkit::session {

namespace {

// Folds byte by byte, so both sides of a comparison must go through it. The cast to unsigned char
// matters: tolower is undefined for the negative values that bytes above 127 have where char is
// signed.
std::string Lower(std::string text) {
	for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
	return text;
}

// The parts of a menu's name: titles joined by ":" ("Numora:Labels").
std::vector<std::string> Titles(const std::string& name) {
	// "Numora:Labels" has its colon at 6: the first turn adds "Numora" and moves start to 7, the
	// second finds no colon and adds "Labels". An empty name gives one empty part, so callers may
	// use front() unchecked.
	std::vector<std::string> parts;
	std::size_t start = 0;
	while (true) {
		const std::size_t colon = name.find(':', start);
		parts.push_back(name.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
		if (colon == std::string::npos) return parts;
		start = colon + 1;
	}
}

// Looks at direct children only. The result points into items and is good only as long as that
// vector is neither changed nor destroyed.
const MenuItemView* SubMenu(const std::vector<MenuItemView>& items, const std::string& title) {
	for (const MenuItemView& item : items)
		if (item.kind == MenuItemView::Kind::kSubMenu && Lower(item.name) == Lower(title)) return &item;
	return nullptr;
}

// The menu a session names, as it shows when the user opens it: the pop-up in front (no name), a panel's menu (the
// panel's name), a menu of the menu bar and its submenus by their titles, or a pop-up by its title.
MenuView ResolveMenu(Context& c, const std::string& name) {
	if (name.empty()) {
		std::optional<MenuView> popUp = UserMenus::PopUp();
		if (!popUp) throw StepError{"no pop-up or context menu is open: name the menu"};
		return *popUp;
	}
	// Tried before panels and the menu bar, so an open pop-up wins over another menu of the same
	// title.
	if (std::optional<MenuView> popUp = UserMenus::PopUp(); popUp && Lower(popUp->title) == Lower(name)) return *popUp;
	// A dialog's name, or that of a single widget, falls through to the menus below.
	if (std::optional<WidgetRef> window = FindWidget(name); window && window->IsWindow() && !window->dialog) {
		c.CheckWindow(*window);
		MenuView view = UserMenus::OpenPanelMenu(window->window);
		if (!view.exists) throw StepError{"the " + window->name + " panel has no menu"};
		return view;
	}
	const std::vector<std::string> titles = Titles(name);
	// The title is known only from the opened view, so the menus are opened in turn until one
	// matches the first part.
	for (const std::string& path : UserMenus::MenuBar()) {
		MenuView view = UserMenus::Open(path);
		if (Lower(view.title) != Lower(titles.front())) continue;
		for (std::size_t i = 1; i < titles.size(); ++i) {
			// sub points into view.items. Its parts are copied into inner before view is replaced,
			// since that assignment destroys the items sub belongs to.
			const MenuItemView* sub = SubMenu(view.items, titles[i]);
			if (!sub) throw StepError{"the menu " + Quote(view.title) + " has no submenu " + Quote(titles[i])};
			MenuView inner;
			inner.path = sub->path;
			inner.title = sub->name;
			inner.items = sub->items;
			inner.exists = true;
			view = std::move(inner);
		}
		return view;
	}
	// Compared with the whole name, colons included: a pop-up is not searched for submenus here.
	for (const std::string& path : host::menus::PopUpMenus()) {
		MenuView view = UserMenus::Open(path);
		if (Lower(view.title) == Lower(name)) return view;
	}
	throw StepError{"no menu is called " + Quote(name)};
}

// The item the user chooses or checks: in the named menu, in the pop-up in front, or anywhere in the menu bar.
struct Found {
	// item is looked up in this very menu, so the two must stay together: keep the Found for as
	// long as item is used.
	MenuView menu;
	const MenuItemView* item = nullptr;
	bool fromPopUp = false;
};

// With mustExist false a missing item comes back as a null item. A menu that cannot be resolved
// and an item that stands in several menus still throw.
Found FindItem(Context& c, const std::string& menu, const std::string& name, bool mustExist = true) {
	Found found;
	if (!menu.empty() || UserMenus::PopUp()) {
		found.menu = ResolveMenu(c, menu);
		// Compares paths, so a pop-up the session named by its title counts as well as one it left
		// unnamed.
		found.fromPopUp = UserMenus::PopUp() && found.menu.path == UserMenus::PopUp()->path;
		found.item = UserMenus::Find(found.menu, name);
		if (!found.item && mustExist) throw StepError{"the menu " + Quote(found.menu.title) + " has no item " + Quote(name)};
		return found;
	}
	std::string where;
	for (const std::string& path : UserMenus::MenuBar()) {
		MenuView view = UserMenus::Open(path);
		int count = 0;
		if (!UserMenus::Find(view, name, &count)) continue;
		// The search goes on after a match to catch a second one. Two matches within one menu are
		// refused too, as either could be meant.
		if (found.item || count > 1) throw StepError{Quote(name) + " stands in several menus: name the menu"};
		where = path;
		found.menu = std::move(view);
		found.item = UserMenus::Find(found.menu, name);
	}
	if (!found.item && mustExist) throw StepError{"no menu of the menu bar has an item " + Quote(name)};
	return found;
}

// Checked comes first: an item that is checked and enabled reports "checked", not "enabled".
std::string StateOf(const MenuItemView* item) {
	if (!item) return "absent";
	return item->IsChecked() ? "checked" : item->IsEnabled() ? "enabled" : "disabled";
}

// A lone argument is the item, though it is read into menu first. The action captures copies, as
// it runs after the parsing is over.
Action Menu(Args& args) {
	std::string menu = args.Text("the item, or the menu and the item");
	std::string item;
	if (args.AtEnd()) {
		item = menu;
		menu.clear();
	} else {
		item = args.Text("the item");
	}
	args.End();
	return [=](Context& c) {
		const Found found = FindItem(c, menu, item);
		// item is not null here: FindItem throws for a missing item unless told otherwise.
		if (!found.item->IsEnabled())
			throw StepError{Quote(item) + " is disabled in the menu " + Quote(found.menu.title) + ": the user cannot choose it"};
		const bool chosen = found.fromPopUp ? UserMenus::ChooseFromPopUp(item) : UserMenus::Choose(found.menu.path, item);
		if (!chosen) throw StepError{Quote(item) + " cannot be chosen"};
		c.out << "  chose " << Quote(item) << " in " << Quote(found.menu.title) << "\n";
	};
}

}  // namespace

Action ShowMenu(Args& args) {
	const std::string name = args.AtEnd() ? std::string() : args.Text("the menu");
	args.End();
	return [name](Context& c) {
		const MenuView view = ResolveMenu(c, name);
		c.out << "  menu " << Quote(view.title) << "\n";
		std::string lines = DescribeMenu(view);
		for (std::size_t start = 0; start < lines.size();) {
			const std::size_t end = lines.find('\n', start);
			c.out << "    " << lines.substr(start, end - start) << "\n";
			start = end + 1;
		}
	};
}

// The words are told apart from the end: the last is the state, the one before it the item, and a
// third in front the menu.
Action ExpectMenuItem(Args& args) {
	std::vector<std::string> words;
	while (!args.AtEnd()) words.push_back(args.Text("the menu, the item and its state"));
	if (words.size() < 2 || words.size() > 3)
		throw SyntaxError{"expect menu-item [MENU] ITEM enabled|disabled|checked|unchecked|absent"};
	const std::string state = Lower(words.back());
	if (state != "enabled" && state != "disabled" && state != "checked" && state != "unchecked" && state != "absent")
		throw SyntaxError{"a menu item is enabled, disabled, checked, unchecked or absent, not " + Quote(words.back())};
	const std::string menu = words.size() == 3 ? words[0] : std::string();
	const std::string item = words[words.size() - 2];
	return [=](Context& c) {
		// Must not throw for a missing item, or "absent" could not be checked.
		const Found found = FindItem(c, menu, item, false);
		const std::string actual = StateOf(found.item);
		// StateOf has no word for "unchecked", so it is worked out here: the item must exist and
		// bear no check, whether enabled or disabled.
		const bool holds = state == "unchecked" ? found.item && !found.item->IsChecked() : actual == state;
		if (!holds) throw CheckFailure{"the menu item " + Quote(item) + " to be " + state, state, actual};
		c.out << "  ok: " << Quote(item) << " is " << state << "\n";
	};
}

// Only choosing is a step of its own; ShowMenu and ExpectMenuItem are reached through the show and
// expect steps.
void AddMenuSteps(std::vector<StepKind>& kinds) {
	kinds.push_back({"menu", "menu [MENU] ITEM", Menu});
}

}  // namespace testkit::session
