#pragma once

#include "HostAPI.h"
#include "IGraphicsContext.h"
#include "IViewPort.h"

// What a graphics context sets up on its port while it lives: the widget's own coordinates (0, 0 at its left top)
// and a clip to the widget and the update region.
struct MAGMAcquireCoordSys {
	static constexpr bool kCoordSys = true, kClip = false;
};
struct MAGMAcquireClip {
	static constexpr bool kCoordSys = false, kClip = true;
};

// The drawing of a widget in a view port: the port's state is saved when it is made and restored when it goes, and
// while it lives the session's arbitrator answers it as the current context.
class HOST_API AGMGraphicsContext : public IGraphicsContext {
public:
	AGMGraphicsContext(IViewPort* viewPort, IControlView* view, SysRgn updateRgn, bool coordSys, bool clip);
	~AGMGraphicsContext() override;
	AGMGraphicsContext(const AGMGraphicsContext&) = delete;
	AGMGraphicsContext& operator=(const AGMGraphicsContext&) = delete;

	IViewPort* GetViewPort() const override { return fViewPort; }
	IControlView* GetView() const override { return fView; }

private:
	IViewPort* fViewPort;
	IControlView* fView;
	bool fSaved = false;
};

template <class... Acquire>
class AGMGraphicsContextWith : public AGMGraphicsContext {
public:
	AGMGraphicsContextWith(IViewPort* viewPort, IControlView* view, SysRgn updateRgn)
		: AGMGraphicsContext(viewPort, view, updateRgn, (Acquire::kCoordSys || ...), (Acquire::kClip || ...)) {}
};
