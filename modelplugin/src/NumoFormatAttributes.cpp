#include "NumoModelResourceParts.h"

void AddFormatAttributeResources(PlugInResources&) {}
