#pragma once

#include <memory>

#include "IPMUnknown.h"
#include "InterfacePtr.h"
#include "K2Vector.h"
#include "SelectionIDs.h"

// The concrete suites of one suite IID that make up the current selection; the collection holds one reference to
// each and is the caller's.
using TargetSuiteCollection = K2Vector<InterfacePtr<IPMUnknown>>;

// On the abstract selection boss: where the abstract side of a suite finds its concrete sides.
class IIntegratorTarget : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IINTEGRATORTARGET;
	// The suite of every concrete selection boss of the current selection that carries it, in the selection's order.
	virtual std::unique_ptr<TargetSuiteCollection> GetTarget(const PMIID& suiteIID) const = 0;
};
