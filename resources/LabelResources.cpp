#include "DrawingIDs.h"
#include "HostIDs.h"
#include "NumoUIID.h"
#include "NumoUIResourceParts.h"

// The boss of the draw-event handler and its service provider.
constexpr ClassID kNumoUIDrwEvtBoss{0x14F7D0};

void AddLabelResources(PlugInResources& r) {
	r.classes.push_back(ClassDef{kNumoUIDrwEvtBoss,
								 kInvalidClass,
								 {{IID_IK2SERVICEPROVIDER, kNumoUIDrwEvtServiceProviderImpl},
								  {IID_IDRWEVTHANDLER, kNumoUIDrwEvtHandlerImpl}},
								 "kNumoUIDrwEvtBoss"});
}
