// A module built for another version of the host: its descriptor is complete but gives the next version.
#include "PlugInRegistration.h"
#include "PlugInResources.h"

extern "C" HOST_API const PlugInDescriptor* HostPlugInEntry() {
	static const std::vector<ImplementationFactory> factories;
	static const PlugInResources resources{PluginID(0x9BA0), "wrong version", {}, {}, {}, {}, {}, {}};
	static const PlugInDescriptor descriptor{kPlugInABIVersion + 1, &factories, &resources};
	return &descriptor;
}
