#pragma once

#include "IPMUnknown.h"
#include "NumoModelIDs.h"
#include "UIDRef.h"

class INumoContext;

// The context an object (a formula, a name, a panel or a dialog) belongs to.
class INumoContextAccess : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INUMOCONTEXTACCESS;
	virtual INumoContext* QueryContext() const = 0;
	virtual IDataBase* GetContextDataBase() const = 0;
	virtual UID GetContextUID() const = 0;
	virtual UIDRef GetContextRef() const = 0;
};
