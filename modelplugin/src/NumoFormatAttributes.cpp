// The model's text attributes: the mark of the formula being edited and the fifteen format attributes of a formula's
// result. Each is a host text attribute class with its value interface; the format type's value is the model's.
#include "CPMUnknown.h"
#include "IAttrReport.h"
#include "INumoFormulaFormatType.h"
#include "IPMStream.h"
#include "InterfacePtr.h"
#include "NumoModelIDs.h"
#include "NumoModelResourceParts.h"
#include "PlugInRegistration.h"
#include "TextIDs.h"

namespace {

// Holds the format type in memory for one attribute boss. It does no streaming of its own: the
// report class below reaches it through its interface on the same boss, so a boss that carries one
// needs the other too.
class NumoFormulaFormatType : public CPMUnknown<INumoFormulaFormatType> {
public:
	explicit NumoFormulaFormatType(IPMUnknown* boss) : CPMUnknown<INumoFormulaFormatType>(boss) {}
	// The same field as GetFormatType, given as the plain number that the report streams.
	int32 GetFormatTypeValue() const override { return fType; }
	FormatType GetFormatType() const override { return fType; }
	void SetFormatType(FormatType type) override { fType = type; }

private:
	// A new attribute stands at kGeneral until SetFormatType is called, by a client or by the
	// report when it reads.
	FormatType fType = kGeneral;
};

// The stored form of the format type, by which the host copies and compares the attribute.
class NumoFormulaFormatTypeReport : public CPMUnknown<IAttrReport> {
public:
	explicit NumoFormulaFormatTypeReport(IPMUnknown* boss) : CPMUnknown<IAttrReport>(boss) {}
	void ReadWrite(IPMStream* stream) override {
		// The report keeps no value itself; it asks its own boss for the value interface. Without
		// that interface, or without a stream, nothing is transferred.
		InterfacePtr<INumoFormulaFormatType> type(this, IID_INUMOFORMULAFORMATTYPE);
		if (!stream || !type) return;
		// Loaded before the transfer because one call serves both directions: a writing stream
		// takes this number, a reading stream overwrites it. The stored form is therefore one
		// int32 either way.
		int32 value = type->GetFormatTypeValue();
		stream->XferInt32(value);
		// Only a reading stream changes the attribute; writing leaves it as it was.
		if (stream->IsReading()) type->SetFormatType(static_cast<INumoFormulaFormatType::FormatType>(value));
	}
};

// Serves the attributes whose value is of a host type: the host's report implementation is fixed
// here, and the caller chooses only the value interface and its implementation.
ClassDef Attribute(const ClassID& cls, const PMIID& valueIID, const ImplementationID& value, const char* name) {
	return ClassDef{cls, kInvalidClass, {{IID_IATTRREPORT, kTextAttrReportImpl}, {valueIID, value}}, name};
}

}  // namespace

REGISTER_PMINTERFACE(NumoFormulaFormatType, kNumoFormulaFormatTypeImpl);
REGISTER_PMINTERFACE(NumoFormulaFormatTypeReport, kNumoFormulaFormatTypeReportImpl);

// Appends sixteen classes: the format type first, then the fifteen of the table.
void AddFormatAttributeResources(PlugInResources& r) {
	// Written out instead of made by Attribute(), which would give it the host's report; this
	// value needs the model's own.
	r.classes.push_back(ClassDef{kNumoFormulaFormatTypeAttrBoss,
								 kInvalidClass,
								 {{IID_IATTRREPORT, kNumoFormulaFormatTypeReportImpl},
								  {IID_INUMOFORMULAFORMATTYPE, kNumoFormulaFormatTypeImpl}},
								 "kNumoFormulaFormatTypeAttrBoss"});
	// In each row the interface and the implementation must be of the same kind, as
	// IID_ITEXTATTRINT16 with kTextAttrInt16Impl; the compiler does not check the pairing.
	const struct {
		ClassID cls;
		PMIID iid;
		ImplementationID impl;
		const char* name;
	} attributes[] = {
		{kNumoEditingFormulaAttrBoss, IID_ITEXTATTRINT16, kTextAttrInt16Impl, "kNumoEditingFormulaAttrBoss"},
		{kNumoFormulaDecimalPlacesAttrBoss, IID_ITEXTATTRINT16, kTextAttrInt16Impl, "kNumoFormulaDecimalPlacesAttrBoss"},
		{kNumoFormulaLeadingZerosAttrBoss, IID_ITEXTATTRINT16, kTextAttrInt16Impl, "kNumoFormulaLeadingZerosAttrBoss"},
		{kNumoFormulaDecimalSymbolAttrBoss, IID_ITEXTATTRINT32, kTextAttrInt32Impl, "kNumoFormulaDecimalSymbolAttrBoss"},
		{kNumoFormulaThousandsSymbolAttrBoss, IID_ITEXTATTRINT32, kTextAttrInt32Impl,
		 "kNumoFormulaThousandsSymbolAttrBoss"},
		{kNumoFormulaUseThousandsSeparatorAttrBoss, IID_ITEXTATTRBOOLEAN, kTextAttrBooleanImpl,
		 "kNumoFormulaUseThousandsSeparatorAttrBoss"},
		{kNumoFormulaCurrencyFormatAttrBoss, IID_ITEXTATTRSTRING, kTextAttrStringImpl,
		 "kNumoFormulaCurrencyFormatAttrBoss"},
		{kNumoFormulaPercentageFormatAttrBoss, IID_ITEXTATTRSTRING, kTextAttrStringImpl,
		 "kNumoFormulaPercentageFormatAttrBoss"},
		{kNumoFormulaCustomFormatAttrBoss, IID_ITEXTATTRSTRING, kTextAttrStringImpl, "kNumoFormulaCustomFormatAttrBoss"},
		{kNumoFormulaPositiveFormatAttrBoss, IID_ITEXTATTRSTRING, kTextAttrStringImpl,
		 "kNumoFormulaPositiveFormatAttrBoss"},
		{kNumoFormulaPositiveCharStyleAttrBoss, IID_ITEXTATTRUID, kTextAttrUIDImpl,
		 "kNumoFormulaPositiveCharStyleAttrBoss"},
		{kNumoFormulaPositiveCellStyleAttrBoss, IID_ITEXTATTRUID, kTextAttrUIDImpl,
		 "kNumoFormulaPositiveCellStyleAttrBoss"},
		{kNumoFormulaNegativeFormatAttrBoss, IID_ITEXTATTRSTRING, kTextAttrStringImpl,
		 "kNumoFormulaNegativeFormatAttrBoss"},
		{kNumoFormulaNegativeCharStyleAttrBoss, IID_ITEXTATTRUID, kTextAttrUIDImpl,
		 "kNumoFormulaNegativeCharStyleAttrBoss"},
		{kNumoFormulaNegativeCellStyleAttrBoss, IID_ITEXTATTRUID, kTextAttrUIDImpl,
		 "kNumoFormulaNegativeCellStyleAttrBoss"},
	};
	for (const auto& a : attributes) r.classes.push_back(Attribute(a.cls, a.iid, a.impl, a.name));
}
