#pragma once

#include "IPMUnknown.h"
#include "NumoModelIDs.h"

class NumoTerm;

// Where a formula that is being parsed belongs: asked on the boss of a scratch formula.
class INumoFormulaLocation : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INUMOFORMULALOCATION;
	// A new term the caller owns (a cell, or a name), or nil.
	virtual NumoTerm* GetFormulaLocation() = 0;
};
