/*
 * Lets callers read a formula's format type as a plain int32 or as the enum, and set it through
 * the enum only.
 */
#pragma once

#include "IPMUnknown.h"
#include "NumoModelIDs.h"

// The value of the format-type attribute.
class INumoFormulaFormatType : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INUMOFORMULAFORMATTYPE;

	enum FormatType : int32 {
		kGeneral = 0,
		kNumber = 1,
		kCurrency = 2,
		kPercentage = 3,
		kScientific = 4,
		kCustom = 5,
	};

	virtual int32 GetFormatTypeValue() const = 0;
	virtual FormatType GetFormatType() const = 0;
	virtual void SetFormatType(FormatType type) = 0;
};
