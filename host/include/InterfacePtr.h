#pragma once

#include <utility>

#include "IDataBase.h"
#include "IPMUnknown.h"
#include "UIDRef.h"

// Holds one reference to an interface and releases it on every path.
template <class T>
class InterfacePtr {
public:
	InterfacePtr() = default;

	// Adopts a reference the caller already owns: the result of a Query... call or of an instantiation.
	explicit InterfacePtr(T* adopted) : fPtr(adopted) {}

	InterfacePtr(const IPMUnknown* object, const PMIID& interfaceID) : fPtr(Query(object, interfaceID)) {}
	InterfacePtr(const IPMUnknown* object, UseDefaultIID) : fPtr(Query(object, T::kDefaultIID)) {}

	InterfacePtr(IDataBase* db, UID uid, const PMIID& interfaceID) : fPtr(Instantiate(db, uid, interfaceID)) {}
	InterfacePtr(IDataBase* db, UID uid, UseDefaultIID) : fPtr(Instantiate(db, uid, T::kDefaultIID)) {}
	InterfacePtr(const UIDRef& ref, const PMIID& interfaceID)
		: fPtr(Instantiate(ref.GetDataBase(), ref.GetUID(), interfaceID)) {}
	InterfacePtr(const UIDRef& ref, UseDefaultIID)
		: fPtr(Instantiate(ref.GetDataBase(), ref.GetUID(), T::kDefaultIID)) {}

	InterfacePtr(const InterfacePtr& other) : fPtr(other.fPtr) {
		if (fPtr) fPtr->AddRef();
	}
	InterfacePtr(InterfacePtr&& other) noexcept : fPtr(std::exchange(other.fPtr, nullptr)) {}
	InterfacePtr& operator=(const InterfacePtr& other) {
		if (this != &other) {
			if (other.fPtr) other.fPtr->AddRef();
			reset(other.fPtr);
		}
		return *this;
	}
	InterfacePtr& operator=(InterfacePtr&& other) noexcept {
		if (this != &other) reset(std::exchange(other.fPtr, nullptr));
		return *this;
	}
	~InterfacePtr() {
		if (fPtr) fPtr->Release();
	}

	T* get() const { return fPtr; }
	T* operator->() const { return fPtr; }
	T& operator*() const { return *fPtr; }
	operator T*() const { return fPtr; }  // NOLINT: interfaces are passed on as plain pointers

	// Gives up the reference to the caller.
	T* forget() { return std::exchange(fPtr, nullptr); }

	// Releases the held reference and adopts another one.
	void reset(T* adopted = nullptr) {
		T* old = std::exchange(fPtr, adopted);
		if (old) old->Release();
	}

private:
	static T* Query(const IPMUnknown* object, const PMIID& interfaceID) {
		return object ? static_cast<T*>(object->QueryInterface(interfaceID)) : nullptr;
	}
	static T* Instantiate(IDataBase* db, UID uid, const PMIID& interfaceID) {
		return db ? static_cast<T*>(db->Instantiate(uid, interfaceID)) : nullptr;
	}

	T* fPtr = nullptr;
};
