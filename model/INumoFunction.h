#pragma once

#include "IPMUnknown.h"
#include "NumoModelIDs.h"
#include "PMString.h"

// One function of the formula language, as the function catalogue shows it.
class INumoFunction : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INUMOFUNCTION;
	// A string key whose text is the name as formulas write it (qy14f6kNumoSumFunctionNameKey gives SUM).
	virtual PMString GetName() const = 0;
	// The call with its arguments, SUM(number1, number2, ...).
	virtual PMString GetDisplayText() const = 0;
	// What the function does.
	virtual PMString GetComment() const = 0;
	virtual bool16 TakesArguments() const = 0;
};
