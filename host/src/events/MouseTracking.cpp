/*
 * Tells whether a mouse drag is under way. Each living scope adds one to a shared counter, which
 * the free function and the utils interface both read.
 */
#include "events/MouseTracking.h"

#include "CPMUnknown.h"
#include "HostIDs.h"
#include "IMouseTrackingUtils.h"
#include "PlugInRegistration.h"
#include "core/HostResourceRegistrar.h"

namespace host {
namespace ui {

namespace {

// A depth, not a flag: when the inner of two scopes ends it falls from 2 to 1 and tracking goes
// on.
int gTrackingDepth = 0;

class MouseTrackingUtils final : public CPMUnknown<IMouseTrackingUtils> {
public:
	using CPMUnknown::CPMUnknown;
	bool16 IsTracking() const override { return IsMouseTracking() ? kTrue : kFalse; }
};

}  // namespace

MouseTrackingScope::MouseTrackingScope() { ++gTrackingDepth; }
MouseTrackingScope::~MouseTrackingScope() { --gTrackingDepth; }

bool IsMouseTracking() { return gTrackingDepth > 0; }

}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(host::ui::MouseTrackingUtils, kMouseTrackingUtilsImpl);

static const host::HostResourceRegistrar gMouseTrackingClasses({},
	{AddInDef{kUtilsBoss, {{IID_IMOUSETRACKINGUTILS, kMouseTrackingUtilsImpl}}}});
