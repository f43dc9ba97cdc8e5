#include "NumoValueTerm.h"

#include "INumoFormulaFormatType.h"

using numo::lang::Value;
using numo::lang::ValueType;

// The model keeps no diagnostic log of its own: a term's context that cannot be had gives its text without it.
void NumoTermLogNil(const char*, int32, const char*) {}

namespace numomodel {

int32 TermTypeOf(const Value& value) {
	switch (value.Type()) {
	case ValueType::kNumber: return kNumoNumberTermType;
	case ValueType::kText: return kNumoTextTermType;
	case ValueType::kBoolean: return kNumoBooleanTermType;
	case ValueType::kError: return kNumoErrorTermType;
	case ValueType::kEmpty: break;
	}
	return kNumoEmptyTermType;
}

NumoValueTerm::NumoValueTerm(const Value& value) : NumoTerm(TermTypeOf(value)), fValue(value) {}

void NumoValueTerm::ReadWrite(IPMStream* stream) {
	if (!stream) return;
	// The kind is the type code; only the value of that kind travels.
	switch (fValue.Type()) {
	case ValueType::kNumber: {
		PMReal number = fValue.AsNumber();
		stream->XferReal(number);
		if (stream->IsReading()) fValue = Value::Number(number);
		break;
	}
	case ValueType::kBoolean: {
		bool16 flag = fValue.AsBoolean() ? kTrue : kFalse;
		stream->XferBool(flag);
		if (stream->IsReading()) fValue = Value::Boolean(flag != kFalse);
		break;
	}
	case ValueType::kText:
	case ValueType::kError: {
		WideString text(fValue.AsText());
		text.ReadWrite(stream);
		if (stream->IsReading())
			fValue = fValue.IsText() ? Value::Text(text.GetText()) : Value::Error(fValue.Error(), text.GetText());
		break;
	}
	case ValueType::kEmpty: break;
	}
}

WideString NumoValueTerm::GetAsString(int16) const { return WideString(numo::lang::ValueText(fValue)); }

bool16 NumoValueTerm::CanGetAsNumber() const { return fValue.IsNumber() ? kTrue : kFalse; }

PMReal NumoValueTerm::GetAsNumber(int16* flag) const {
	if (flag) *flag = fValue.IsNumber() ? 0 : 1;
	return fValue.IsNumber() ? fValue.AsNumber() : 0.0;
}

bool16 NumoValueTerm::IsEqual(const NumoTerm* other) const {
	if (!other || other->GetType() != fType) return kFalse;
	// A term of this type code is always made by this plug-in.
	return static_cast<const NumoValueTerm*>(other)->fValue == fValue ? kTrue : kFalse;
}

std::u32string FormatResult(const Value& value, const numo::lang::NumberFormat& format) {
	return numo::lang::FormatValue(value, format);
}

}  // namespace numomodel
