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

// The string key whose text describes an error code.
struct ErrorStringDef {
	ErrorCode code;
	std::string key;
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
};
