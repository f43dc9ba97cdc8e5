#pragma once

#include "HostAPI.h"
#include "TypedID.h"

class IPMStream;
class IPMUnknown;

// A persistent implementation derives from IPMPersist as well as from its interface: the host writes its data
// with ReadWrite and reads it back into a new object the same way. A palette panel's persistent implementations
// are kept with the session workspace when the panel goes away or is hidden, and read back when it is made again.
class HOST_API IPMPersist {
public:
	virtual ~IPMPersist();
	virtual void ReadWrite(IPMStream* stream, ImplementationID implementation) = 0;
};

// Tells the host that the persistent data of the object's boss is about to change, so that it is written again.
HOST_API void PreDirty(const IPMUnknown* object, const ImplementationID& implementation = kInvalidImpl,
					   bool16 allowModification = 1);
