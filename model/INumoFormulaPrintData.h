#pragma once

#include "IPMUnknown.h"
#include "NumoModelIDs.h"

// Whether and how formulas print, on the host's print data.
class INumoFormulaPrintData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INUMOFORMULAPRINTDATA;
	virtual void SetPrintFormulas(bool16 printFormulas) = 0;
	virtual bool16 GetPrintFormulas() const = 0;
	// 0 the results, 1 the formulas' texts, 2 both.
	virtual void SetMode(int32 mode) = 0;
	virtual int32 GetMode() const = 0;
};
