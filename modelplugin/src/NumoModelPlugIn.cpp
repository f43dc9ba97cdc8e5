#include "NumoModelIDs.h"
#include "NumoModelResourceParts.h"
#include "PlugInRegistration.h"
#include "PlugInResources.h"

namespace {
const PlugInResources& NumoModelResources() {
	static const PlugInResources resources = [] {
		PlugInResources r;
		r.pluginID = kNumoPluginID;
		r.name = "NumoModel";
		AddFormatAttributeResources(r);
		return r;
	}();
	return resources;
}
}  // namespace

DEFINE_PLUGIN_ENTRY(NumoModelResources)
