/*
 * Keeps one string that callers replace whole through Set.
 */
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "PMString.h"

class IStringData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ISTRINGDATA;
	virtual void Set(const PMString& value) = 0;
	virtual const PMString& GetString() const = 0;
	/* Copies what GetString refers to, so a later Set leaves the caller's string unchanged. */
	virtual PMString Get() const { return GetString(); }
};
