#pragma once

#include "PlugInResources.h"

// The model plug-in's resource definitions come in parts, one per area.
void AddFormatAttributeResources(PlugInResources& resources);
void AddDocumentFileResources(PlugInResources& resources);
