#pragma once

#include "BaseTypes.h"
#include "TypedID.h"

// The root of every interface: identity by interface ID and a reference count kept by the object's boss.
class IPMUnknown {
public:
	virtual IPMUnknown* QueryInterface(const PMIID& interfaceID) const = 0;
	virtual void AddRef() const = 0;
	virtual void Release() const = 0;

protected:
	virtual ~IPMUnknown() = default;
};

// Tag for InterfacePtr: query the interface under the target type's default ID.
struct UseDefaultIID {};
