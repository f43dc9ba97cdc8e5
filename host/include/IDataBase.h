#pragma once

#include "HostAPI.h"
#include "IPMUnknown.h"
#include "PMString.h"
#include "UID.h"

// A database of persistent objects: every object in it has a UID and a boss class.
// Documents keep their objects in a database of their own; the document itself is its root, UID 1.
class HOST_API IDataBase {
public:
	virtual ~IDataBase() = default;

	// A new reference to the interface of the object at uid, or nil when there is no such object or interface.
	virtual IPMUnknown* Instantiate(UID uid, const PMIID& interfaceID) const = 0;

	// The boss class of the object at uid; kInvalidClass when the database holds none (never made, or deleted).
	virtual ClassID GetClass(UID uid) const = 0;
	virtual bool16 IsValidUID(UID uid) const = 0;

	// Makes a new object of the given class and gives its UID (kInvalidUID when the class is unknown).
	virtual UID NewUID(const ClassID& classID) = 0;
	// Removes the object: its UID stops being valid at once; the object goes when its last reference goes.
	virtual void DeleteUID(UID uid) = 0;

	virtual UID GetRootUID() const = 0;
	virtual PMString GetName() const = 0;
	virtual int32 GetObjectCount() const = 0;
};
