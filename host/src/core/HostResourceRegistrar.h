#pragma once

#include <vector>

#include "PlugInResources.h"

namespace host {

// Classes and add-ins of the host's own areas, declared at load time of the SDK runtime.
struct HostResourceRegistrar {
	HostResourceRegistrar(std::vector<ClassDef> classes, std::vector<AddInDef> addIns = {},
						  std::vector<StringDef> strings = {}, std::vector<ViewDef> views = {});
};

// What the host's areas declared, as one module's resources; its layouts are found under kHostPluginID.
constexpr PluginID kHostPluginID{0x9000};
const PlugInResources& HostResources();

}  // namespace host
