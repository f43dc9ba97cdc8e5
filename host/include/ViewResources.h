#pragma once

#include <string>
#include <vector>

#include "PMRect.h"
#include "RsrcSpec.h"
#include "TypedID.h"

// What a widget is; its boss class comes from the kind unless the definition names one.
enum class WidgetKind : int32 {
	kGroup,           // holds widgets; disabling or hiding it does the same to what it holds
	kCluster,         // a group whose radio buttons exclude each other
	kPalettePanel,    // the root of a palette panel's layout
	kDialog,          // the root of a dialog's layout
	kStaticText,
	kEditBox,
	kButton,          // a press reports kTrueStateMessage
	kIconButton,
	kTriStateButton,  // toggles between selected and unselected
	kRadioButton,
	kCheckBox,
	kTreeView,
	kTreeNode,        // the root of a tree row's layout
	kIcon,
	kPopupMenuButton,  // a click pops up the menu it names, with the button as the invoking widget
	kColumnHeader,    // holds its cells side by side, as wide as its width list says
	kDropDownList,    // one entry of a list of texts chosen
	kTriStateIconButton,  // an icon button that keeps an on/off state; a plug-in's event handler makes a click flip it
};

// One widget of a layout and, under it, the widgets it holds.
struct WidgetDef {
	WidgetID id{};
	WidgetKind kind = WidgetKind::kGroup;
	PMRect frame{};      // relative to the widget that holds it
	std::string text{};  // a label, the initial text or a string key; string keys are translated when shown
	ClassID boss = kInvalidClass;  // kInvalidClass: the host's class for the kind
	std::vector<WidgetDef> children{};
	bool visible = true;
	bool enabled = true;
	RsrcID iconID = 0;
	bool multipleSelection = true;  // tree views: whether more than one row can be selected
	std::string popupMenu{};  // pop-up menu buttons: the menu's path
	WidgetID associatedWidget{};  // the WidgetID its IWidgetIDData holds, for a boss that carries one
	std::vector<std::string> entries{};  // drop-down lists: their entries, none chosen
};

// A 'VIEW' resource: the layout of a palette panel, a dialog or a tree row.
struct ViewDef {
	RsrcID id = 0;
	WidgetDef root{};
	RsrcType type = kViewRsrcType;
};

// A palette panel: found by its WidgetID, made from its layout on a boss of its class.
struct PaletteDef {
	WidgetID panel{};
	ClassID boss = kInvalidClass;  // kInvalidClass: the layout's root names it, or the host's palette class
	RsrcID layout = 0;
	std::string title{};
	std::string menu{};  // the path of the panel's menu, or none
};
