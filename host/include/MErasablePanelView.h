#pragma once

#include "CControlView.h"
#include "HostAPI.h"

// The view of a palette panel: it erases its background before its widgets draw. A panel that allows only some
// sizes overrides ConstrainDimensions.
class HOST_API MErasablePanelView : public CControlView {
public:
	explicit MErasablePanelView(IPMUnknown* boss) : CControlView(boss) {}
	~MErasablePanelView() override;
};
