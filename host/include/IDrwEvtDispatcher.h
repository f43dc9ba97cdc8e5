#pragma once

#include "DrawingIDs.h"
#include "IPMUnknown.h"

class IDrwEvtHandler;

// The session's draw-event dispatcher: handlers registered for an event are called in priority order (lower
// numbers first; equal ones in the order they registered) until one answers true.
class IDrwEvtDispatcher : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IDRWEVTDISPATCHER;
	// The dispatcher keeps a reference to the handler while it is registered; registering twice for one event
	// moves it to the new priority.
	virtual void RegisterHandler(ClassID eventID, IDrwEvtHandler* handler, int32 priority) = 0;
	virtual void UnRegisterHandler(ClassID eventID, IDrwEvtHandler* handler) = 0;
	// Calls the handlers of the event; true when one of them handled it.
	virtual bool16 DispatchDrawEvent(ClassID eventID, void* drawEventData) = 0;
};
