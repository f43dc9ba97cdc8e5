#pragma once

#include "IDrwEvtDispatcher.h"

namespace host::drawing {

// The session's dispatcher, counted; nil before the host has started.
IDrwEvtDispatcher* QueryDispatcher();
// Hands the dispatcher to the handlers of every provider of the draw-event service, once per session, so that they
// register; UnRegisterHandlers hands it to them again to unregister, before the host quits.
void RegisterHandlers();
void UnRegisterHandlers();

}  // namespace host::drawing
