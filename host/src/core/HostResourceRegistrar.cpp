/*
 * Collects the resources declared by the host's areas into one shared list, which grows with each
 * registrar constructed.
 */
#include "core/HostResourceRegistrar.h"

namespace host {

namespace {
PlugInResources& BuiltInResources() {
	// Built on first use, because registrars in different source files are constructed in no fixed
	// order.
	static PlugInResources resources{kHostPluginID, "host", {}, {}, {}, {}, {}, {}};
	return resources;
}
}  // namespace

HostResourceRegistrar::HostResourceRegistrar(std::vector<ClassDef> classes, std::vector<AddInDef> addIns,
											 std::vector<StringDef> strings, std::vector<ViewDef> views) {
	PlugInResources& r = BuiltInResources();
	r.views.insert(r.views.end(), views.begin(), views.end());
	r.classes.insert(r.classes.end(), classes.begin(), classes.end());
	r.addIns.insert(r.addIns.end(), addIns.begin(), addIns.end());
	r.strings.insert(r.strings.end(), strings.begin(), strings.end());
}

const PlugInResources& HostResources() { return BuiltInResources(); }

}  // namespace host
