// A module that registers an implementation under an ID the host registers already.
#include "HostIDs.h"
#include "PlugInRegistration.h"
#include "PlugInResources.h"

extern "C" HOST_API const PlugInDescriptor* HostPlugInEntry() {
	static const std::vector<ImplementationFactory> factories{
		ImplementationFactory{kMemoryStreamImpl, "ClashingStream", nullptr, nullptr, 0}};
	static const PlugInResources resources{PluginID(0x9BA1), "clashing", {}, {}, {}, {}, {}, {}};
	static const PlugInDescriptor descriptor{kPlugInABIVersion, &factories, &resources};
	return &descriptor;
}
