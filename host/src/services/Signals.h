#pragma once

#include "TypedID.h"
#include "UIDRef.h"

namespace host {

// Sends a document signal to every responder registered for it, in the order of the service registry.
void SendSignal(const ServiceID& signal, const UIDRef& document);

}  // namespace host
