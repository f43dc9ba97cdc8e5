#pragma once

#include "HostAPI.h"
#include "IDataBase.h"
#include "IPMUnknown.h"
#include "UIDRef.h"

// Makes a boss that lives in no database and gives one reference to its interface (nil when the class or the
// interface is unknown).
HOST_API IPMUnknown* CreateObject(const ClassID& classID, const PMIID& interfaceID);

template <class T>
T* CreateObject2(const ClassID& classID, const PMIID& interfaceID = T::kDefaultIID) {
	return static_cast<T*>(CreateObject(classID, interfaceID));
}

// Where an object lives: its database (nil for an object in none), its UID there, and its boss class.
HOST_API IDataBase* GetDataBase(const IPMUnknown* object);
HOST_API UID GetUID(const IPMUnknown* object);
HOST_API UIDRef GetUIDRef(const IPMUnknown* object);
HOST_API ClassID GetClass(const IPMUnknown* object);
// True when both interfaces belong to one boss.
HOST_API bool16 IsSameObject(const IPMUnknown* a, const IPMUnknown* b);
