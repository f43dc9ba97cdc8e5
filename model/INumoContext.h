#pragma once

#include "IPMUnknown.h"
#include "NumoModelIDs.h"
#include "PMString.h"

// A context of names and formulas: the document (the global context) or a named table.
class INumoContext : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INUMOCONTEXT;
	// The context's name; the document's name may be a string key.
	virtual PMString GetName() const = 0;
	virtual void SetName(const PMString& name) = 0;
};
