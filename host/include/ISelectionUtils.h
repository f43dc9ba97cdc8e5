#pragma once

#include "IPMUnknown.h"
#include "SelectionIDs.h"

class ISelectionManager;

// The selection utility (a utility of the utility boss).
class ISelectionUtils : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ISELECTIONUTILS;
	// The active context's selection manager: not counted, or counted.
	virtual ISelectionManager* GetActiveSelection() const = 0;
	virtual ISelectionManager* QueryActiveSelection() const = 0;
};
