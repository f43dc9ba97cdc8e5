#include "core/HostResourceRegistrar.h"

namespace host {

namespace {
PlugInResources& BuiltInResources() {
	static PlugInResources resources{PluginID(0x9000), "host", {}, {}, {}, {}, {}, {}};
	return resources;
}
}  // namespace

HostResourceRegistrar::HostResourceRegistrar(std::vector<ClassDef> classes, std::vector<AddInDef> addIns,
											 std::vector<StringDef> strings) {
	PlugInResources& r = BuiltInResources();
	r.classes.insert(r.classes.end(), classes.begin(), classes.end());
	r.addIns.insert(r.addIns.end(), addIns.begin(), addIns.end());
	r.strings.insert(r.strings.end(), strings.begin(), strings.end());
}

const PlugInResources& HostResources() { return BuiltInResources(); }

}  // namespace host
