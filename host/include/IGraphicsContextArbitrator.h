#pragma once

#include "DrawingIDs.h"
#include "IPMUnknown.h"

class IGraphicsContext;

// The session's record of the drawing under way (on the session boss).
class IGraphicsContextArbitrator : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IGRAPHICSCONTEXTARBITRATOR;
	// The innermost graphics context alive, not counted; nil while nothing is drawn.
	virtual IGraphicsContext* GetCurrentContext() const = 0;
};
