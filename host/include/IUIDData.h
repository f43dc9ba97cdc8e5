#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "UIDRef.h"

class IUIDData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IUIDDATA;
	virtual void Set(const UIDRef& ref) = 0;
	virtual void Set(IDataBase* db, UID uid) = 0;
	// The object must live in a database; otherwise the data becomes UIDRef::gNull.
	virtual void Set(const IPMUnknown* object) = 0;
	virtual const UIDRef& GetRef() const = 0;
	virtual UID GetItemUID() const = 0;
	virtual IDataBase* GetItemDataBase() const = 0;
	// A new reference to the object's interface, or nil.
	virtual IPMUnknown* Instantiate(const PMIID& interfaceID) const = 0;
};
