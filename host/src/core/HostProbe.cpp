/*
 * Keeps one process-wide probe pointer, which it never deletes.
 */
#include "core/HostProbe.h"

namespace host {

namespace {
HostProbe* gProbe = nullptr;
}

void HostProbe::Install(HostProbe* probe) { gProbe = probe; }

HostProbe* HostProbe::Installed() { return gProbe; }

}  // namespace host
