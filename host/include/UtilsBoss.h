#pragma once

#include "HostAPI.h"
#include "IPMUnknown.h"
#include "InterfacePtr.h"

// The host's utility boss: one boss per session that carries the utilities of the host and of the plug-ins.
class HOST_API UtilsBoss {
public:
	// A new reference to the utility with the interface ID, or nil.
	static IPMUnknown* QueryUtils(const PMIID& interfaceID);
};

// A utility held for the length of a statement: Utils<IFoo>()->Bar().
template <class T>
class Utils {
public:
	Utils() : fUtils(static_cast<T*>(UtilsBoss::QueryUtils(T::kDefaultIID))) {}
	T* operator->() const { return fUtils.get(); }
	operator T*() const { return fUtils.get(); }  // NOLINT

private:
	InterfacePtr<T> fUtils;
};
