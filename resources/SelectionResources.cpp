#include "NumoUIResourceParts.h"

void AddSelectionResources(PlugInResources&) {}
