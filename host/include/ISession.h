#pragma once

#include "HostAPI.h"
#include "HostIDs.h"
#include "IPMUnknown.h"

class IActiveContext;
class IApplication;
class IWorkspace;
class IDataBase;

// The running host: its application, its session workspace and the context the user works in.
class ISession : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ISESSION;

	// The active context; owned by the session, not counted for the caller.
	virtual IActiveContext* GetActiveContext() const = 0;
	virtual IApplication* QueryApplication() const = 0;
	virtual IWorkspace* QueryWorkspace() const = 0;
	// The database of the session's own objects (the session workspace among them).
	virtual IDataBase* GetSessionDataBase() const = 0;
};

// The session of the calling code; nil before the host has started.
HOST_API ISession* GetExecutionContextSession();
