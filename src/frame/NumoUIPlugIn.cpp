#include "NumoUIResourceParts.h"
#include "PlugInRegistration.h"

// The plug-in has no plug-in class of its own: the host gets the plain plug-in object of its factories and resources.
DEFINE_PLUGIN_ENTRY(NumoUIResources)
