/*
 * Gives access to a boss's UID list, by pointer or as a copy.
 */
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "UIDRef.h"

class IUIDListData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IUIDLISTDATA;
	virtual void Set(const UIDList& list) = 0;
	virtual const UIDList* GetRef() const = 0;
	/* Copies what GetRef() points to, so GetRef() must not be nil here. */
	virtual UIDList Get() const { return *GetRef(); }
};
