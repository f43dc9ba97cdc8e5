#pragma once

#include "BaseTypes.h"
#include "IDataBase.h"
#include "TypedID.h"

namespace host {

// What a test watches and steers in a running host: the redraws the host is asked for, the commands it processes,
// the failures a test asks of it. The test kit installs one; a host without a probe keeps no such record.
class HostProbe {
public:
	virtual ~HostProbe() = default;
	virtual void ViewsInvalidated(const IDataBase* document) = 0;
	virtual void CommandProcessed(const ClassID& commandClass, ErrorCode result) = 0;
	// Whether the command is to fail before it runs, and with which error.
	virtual bool TakeInjectedFailure(const ClassID& commandClass, ErrorCode* error) = 0;

	// Nil removes the probe.
	static void Install(HostProbe* probe);
	static HostProbe* Installed();
};

}  // namespace host
