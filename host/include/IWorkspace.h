#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

// The settings of the session or of one document; the host and the plug-ins keep their settings on its boss.
class IWorkspace : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IWORKSPACE;
	virtual bool16 IsSessionWorkspace() const = 0;
};
