/*
 * Gives a boss a wide string: GetString returns it by reference, Get copies what GetString
 * returns.
 */
#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "WideString.h"

class IWideStringData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IWIDESTRINGDATA;
	virtual void Set(const WideString& value) = 0;
	virtual const WideString& GetString() const = 0;
	virtual WideString Get() const { return GetString(); }
};
