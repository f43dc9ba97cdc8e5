#pragma once

#include <string>
#include <vector>

#include "BaseTypes.h"
#include "TypedID.h"
#include "ViewResources.h"

// The declarative part of a plug-in: its boss classes, what it adds to the bosses of others, and its texts.

struct InterfaceEntry {
	PMIID iid;
	ImplementationID impl;
};

struct ClassDef {
	ClassID id;
	// The class whose interfaces this one inherits; its own entries replace inherited ones with the same IID.
	ClassID parent;
	std::vector<InterfaceEntry> interfaces;
	std::string name;
};

// Implementations a plug-in adds to a boss class of the host or of another plug-in.
struct AddInDef {
	ClassID target;
	std::vector<InterfaceEntry> interfaces;
};

struct StringDef {
	std::string key;
	std::string text;
};

// A menu action: the component that carries it out (a boss class with IActionComponent), its ID, its name (a string
// key), the area it is listed under, and how the host enables it before the component is asked
// (IActionManager::Enabling).
struct ActionDef {
	ClassID component;
	ActionID id;
	std::string name;
	std::string area;
	int32 enabling = 0;
};

// An item of a menu: the action at a position in the menu of the path ("Main:Formulas"). A path ending in ":-" is a
// separator of the menu before it; an item without an action is the submenu that its path names, at that position
// in the menu above it.
struct MenuItemDef {
	ActionID action;
	std::string path;
	PMReal position = 0;
};

// A menu that the IDynamicMenu of a boss of the class rebuilds each time before the host shows it.
struct DynamicMenuDef {
	std::string path;
	ClassID boss;
};

// The string key whose text describes an error code.
struct ErrorStringDef {
	ErrorCode code;
	std::string key;
};

// A picture of an icon widget or icon button, by its resource number; the headless host shows its name in its place.
struct IconDef {
	RsrcID id = 0;
	std::string name;
};

struct PlugInResources {
	PluginID pluginID;
	std::string name;
	std::vector<ClassDef> classes;
	std::vector<AddInDef> addIns;
	std::vector<StringDef> strings;
	std::vector<ErrorStringDef> errorStrings;
	// Layouts of panels, dialogs and tree rows, and the palette panels made from them.
	std::vector<ViewDef> views;
	std::vector<PaletteDef> palettes;
	// Menu actions and where they sit.
	std::vector<ActionDef> actions{};
	std::vector<MenuItemDef> menuItems{};
	std::vector<DynamicMenuDef> dynamicMenus{};
	std::vector<IconDef> icons{};
};
