#pragma once

#include <functional>
#include <vector>

#include "IControlView.h"
#include "ViewResources.h"
#include "widgets/WidgetSnapshot.h"

namespace host {
namespace ui {

// What an area above the widgets adds for widgets of its own (the tree views: their selection mode, their rows).
struct WidgetExtension {
	// Called when the factory has made a widget from its definition.
	std::function<void(IControlView* view, const WidgetDef& def)> configure;
	// Fills in the snapshot of a widget of the area, what it holds included, and answers true; false for a widget
	// that is not the area's, whose snapshot the widgets area makes itself.
	std::function<bool(IControlView* view, WidgetState& state)> snapshot;
};

// Registers, at load time of the SDK runtime, an extension of the widget factory and the snapshots.
struct WidgetExtensionRegistrar {
	explicit WidgetExtensionRegistrar(WidgetExtension extension);
};

const std::vector<WidgetExtension>& WidgetExtensions();

}  // namespace ui
}  // namespace host
