#pragma once

#include "HostAPI.h"
#include "IPMUnknown.h"
#include "RsrcSpec.h"

class IDataBase;

// The host's object model: makes objects from their class or from a layout resource.
class HOST_API IObjectModel {
public:
	virtual ~IObjectModel();
	// The widget a 'VIEW' resource lays out, with the widgets it holds, made in the database; one reference to its
	// interface, or nil when the resource, a class or the interface is missing.
	virtual IPMUnknown* CreateObject(IDataBase* db, const RsrcSpec& spec, const PMIID& interfaceID) = 0;
	// A boss of the class in no database, as ::CreateObject.
	virtual IPMUnknown* CreateObject(const ClassID& cls, const PMIID& interfaceID) = 0;
};

HOST_API IObjectModel* GetObjectModelInstance();
