#pragma once

#include "DrawingIDs.h"
#include "IPMUnknown.h"

class GraphicsData;
class IDrwEvtDispatcher;

// What comes with a draw event: the page item being drawn, flags, and where the drawing goes.
struct DrawEventData {
	// The item is drawn for print or export, not for the screen: adornments of the screen leave it alone.
	static constexpr int32 kDrawingForOutput = 0x1000;

	IPMUnknown* changedByItem = nullptr;  // not counted
	int32 flags = 0;
	GraphicsData* gd = nullptr;
};

// A handler of draw events, carried by a provider of kDrawEventService. The host hands it the dispatcher to
// register with when drawing starts, and again to unregister from when the host quits.
class IDrwEvtHandler : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IDRWEVTHANDLER;
	virtual void Register(IDrwEvtDispatcher* dispatcher) = 0;
	virtual void UnRegister(IDrwEvtDispatcher* dispatcher) = 0;
	// drawEventData points to a DrawEventData. True: the event is handled, the handlers after this one are not
	// called.
	virtual bool16 HandleDrawEvent(ClassID eventID, void* drawEventData) = 0;
};
