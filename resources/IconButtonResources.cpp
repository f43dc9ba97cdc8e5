#include "NumoUIID.h"
#include "NumoUIResourceParts.h"
#include "WidgetIDs.h"

// Icon buttons that keep an on/off state, for any layout of the plug-in.
void AddIconButtonResources(PlugInResources& r) {
	r.classes.push_back(ClassDef{kNumoUITriStateIconButtonBoss,
								 kTriStateIconButtonWidgetBoss,
								 {{IID_IEVENTHANDLER, kNumoUIIconButtonEventHandlerImpl}},
								 "kNumoUITriStateIconButtonBoss"});
}
