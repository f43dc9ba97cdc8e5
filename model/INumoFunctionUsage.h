#pragma once

#include "IPMUnknown.h"
#include "NumoModelIDs.h"
#include "PMString.h"

class INumoFunction;

// The functions used last, the most recent first, on the session workspace. A formula stored by a command puts the
// functions it calls in front; the list holds at most kMaxCount.
class INumoFunctionUsage : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INUMOFUNCTIONUSAGE;
	static constexpr int32 kMaxCount = 2;
	virtual int32 GetCount() const = 0;
	// A new reference, or nil outside 0 to count - 1.
	virtual INumoFunction* QueryNthFunction(int32 index) const = 0;
	// Puts the function with the name in front; an unknown name changes nothing.
	virtual void AddFunction(const PMString& name) = 0;
	virtual void Clear() = 0;
};
