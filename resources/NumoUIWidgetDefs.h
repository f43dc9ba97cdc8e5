/*
 * Builds the WidgetDef records of a layout as nested expressions. Widget makes a record with its
 * children inside, while the modifiers take a definition by value, change one field and return it,
 * so that they can be wrapped around a call.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "ViewResources.h"

// Shorthands for the layouts of the plug-in's panels and dialogs.
namespace numoui_widgets {

inline WidgetDef Widget(WidgetKind kind, WidgetID id, PMRect frame, std::string text = {}, ClassID boss = kInvalidClass,
						std::vector<WidgetDef> children = {}) {
	return WidgetDef{.id = id, .kind = kind, .frame = frame, .text = std::move(text), .boss = boss, .children = std::move(children)};
}

// Labels share kInvalidWidgetID, so code cannot tell one from another by its ID.
inline WidgetDef Label(PMRect frame, std::string key) {
	return Widget(WidgetKind::kStaticText, kInvalidWidgetID, frame, std::move(key));
}

inline WidgetDef Hidden(WidgetDef def) {
	def.visible = false;
	return def;
}

inline WidgetDef Off(WidgetDef def) {
	def.enabled = false;
	return def;
}

inline WidgetDef WithIcon(WidgetDef def, RsrcID icon) {
	def.iconID = icon;
	return def;
}

inline WidgetDef OneRowAtATime(WidgetDef tree) {
	tree.multipleSelection = false;
	return tree;
}

}  // namespace numoui_widgets
