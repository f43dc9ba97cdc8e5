#pragma once

#include "NumoTerm.h"
#include "numo/lang/NumberFormat.h"
#include "numo/lang/Value.h"

namespace numomodel {

// The model's own kinds of term: the value of a formula. The other plug-in reads them through NumoTerm only.
constexpr int32 kNumoNumberTermType = 1;
constexpr int32 kNumoTextTermType = 3;
constexpr int32 kNumoBooleanTermType = 4;
constexpr int32 kNumoEmptyTermType = 5;

class NumoValueTerm final : public NumoTerm {
public:
	explicit NumoValueTerm(const numo::lang::Value& value);

	void ReadWrite(IPMStream* stream) override;
	// The plain text of the value; an error's text for an error.
	WideString GetAsString(int16) const override;
	bool16 CanGetAsNumber() const override;
	// The number, the flag set to 0; for a value that is no number 0.0 and the flag 1.
	PMReal GetAsNumber(int16* flag) const override;
	NumoTerm* Duplicate() const override { return new NumoValueTerm(*this); }
	bool16 IsEqual(const NumoTerm* other) const override;

	const numo::lang::Value& GetValue() const { return fValue; }

private:
	numo::lang::Value fValue;
};

// The type code of a value's term.
int32 TermTypeOf(const numo::lang::Value& value);

// The text a value shows under a number format: numbers by the format, other values by their text.
std::u32string FormatResult(const numo::lang::Value& value, const numo::lang::NumberFormat& format);

}  // namespace numomodel
