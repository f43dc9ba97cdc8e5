#pragma once

#include "CPMUnknown.h"
#include "ISelectionExtension.h"
#include "InterfacePtr.h"

// Gives a concrete suite class the selection extension of its boss: each call goes to the suite of the same boss
// (its T::kDefaultIID), which must be of class T. The suite has the six operations with the same arguments, less
// the selection manager of HandleIntegratorSuiteMessage.
template <class T>
class SelectionExt : public CPMUnknown<ISelectionExtension> {
public:
	explicit SelectionExt(IPMUnknown* boss) : CPMUnknown<ISelectionExtension>(boss) {}

	void SelectionChanged(SelectionSuiteBroadcastData* broadcastData, const PMIID& protocol, void* message) override {
		if (InterfacePtr<T> suite = Suite()) suite->SelectionChanged(broadcastData, protocol, message);
	}
	void SelectionAttributeChanged(SelectionSuiteBroadcastData* broadcastData, const PMIID& protocol,
								   void* message) override {
		if (InterfacePtr<T> suite = Suite()) suite->SelectionAttributeChanged(broadcastData, protocol, message);
	}
	// The suite is the one of this boss, never looked up on the selection manager: there the suite's IID gives
	// the abstract side, which is no T.
	void HandleIntegratorSuiteMessage(void* message, const ClassID& theChange, ISubject* theSubject,
									  const PMIID& protocol, void* changedBy, ISelectionManager*) override {
		if (InterfacePtr<T> suite = Suite())
			suite->HandleIntegratorSuiteMessage(message, theChange, theSubject, protocol, changedBy);
	}
	std::unique_ptr<K2Vector<PMIID>> CreateObserverProtocolCollection() override {
		InterfacePtr<T> suite = Suite();
		return suite ? suite->CreateObserverProtocolCollection() : nullptr;
	}
	void Startup() override {
		if (InterfacePtr<T> suite = Suite()) suite->Startup();
	}
	void Shutdown() override {
		if (InterfacePtr<T> suite = Suite()) suite->Shutdown();
	}

private:
	InterfacePtr<T> Suite() const {
		return InterfacePtr<T>(static_cast<T*>(this->QueryInterface(T::kDefaultIID)));
	}
};
