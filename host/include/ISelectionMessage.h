#pragma once

#include <algorithm>
#include <vector>

#include "SelectionIDs.h"

class ISelectionManager;

// What a selection broadcast tells its observers: what happened, and which suites the change affected.
class ISelectionMessage {
public:
	ISelectionMessage(const ClassID& type, ISelectionManager* manager, std::vector<PMIID> affected = {})
		: fType(type), fManager(manager), fAffected(std::move(affected)) {}

	// kSelectionChangedMessage or kSelectionAttributeChangedMessage.
	const ClassID& GetMessageType() const { return fType; }
	// Not counted.
	ISelectionManager* GetSelectionManager() const { return fManager; }
	bool16 WasSuiteAffected(const PMIID& suite) const {
		return std::find(fAffected.begin(), fAffected.end(), suite) != fAffected.end();
	}
	const std::vector<PMIID>& GetAffectedSuites() const { return fAffected; }

private:
	ClassID fType;
	ISelectionManager* fManager;
	std::vector<PMIID> fAffected;
};
