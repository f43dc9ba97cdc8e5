// A module whose entry point hands the host nothing.
#include "PlugInRegistration.h"

extern "C" HOST_API const PlugInDescriptor* HostPlugInEntry() { return nullptr; }
