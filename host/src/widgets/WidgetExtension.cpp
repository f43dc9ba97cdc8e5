/*
 * Keeps one process-wide list of extensions, which registrars fill and the widget factory and the
 * snapshots read in registration order.
 */
#include "widgets/WidgetExtension.h"

namespace host {
namespace ui {

namespace {
std::vector<WidgetExtension>& Extensions() {
	// Built on first use, so a registrar that runs during another file's static initialization
	// still finds a constructed list.
	static std::vector<WidgetExtension> extensions;
	return extensions;
}
}  // namespace

WidgetExtensionRegistrar::WidgetExtensionRegistrar(WidgetExtension extension) {
	Extensions().push_back(std::move(extension));
}

const std::vector<WidgetExtension>& WidgetExtensions() { return Extensions(); }

}  // namespace ui
}  // namespace host
