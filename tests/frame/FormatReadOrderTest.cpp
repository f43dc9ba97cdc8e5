// What a read that fails at one attribute leaves: the attributes read before it, in the read order. The attribute
// classes are the test's own here, so that one can be missing or carry the wrong value.
#include <gtest/gtest.h>

#include "CPMUnknown.h"
#include "DocumentBuilder.h"
#include "IAttrReport.h"
#include "INumoFormula.h"
#include "INumoFormulaFormatType.h"
#include "INumoUISelectionSuite.h"
#include "IPMStream.h"
#include "ISelectionUtils.h"
#include "InterfacePtr.h"
#include "NoSortData.h"
#include "NumoModelIDs.h"
#include "PlugInRegistration.h"
#include "TestHost.h"
#include "UserSelection.h"
#include "UtilsBoss.h"

namespace {

// IDs of the test's own, used both in the class definitions and in the registrations below; the
// two uses must agree.
constexpr ImplementationID kTestFormatTypeImpl{0x9B73};
constexpr ImplementationID kTestFormatTypeReportImpl{0x9B74};

// Holds the format type in memory, in place of the model's attribute implementation, as the model
// plug-in is not loaded here.
class TestFormatType : public CPMUnknown<INumoFormulaFormatType> {
public:
	using CPMUnknown::CPMUnknown;
	int32 GetFormatTypeValue() const override { return fType; }
	FormatType GetFormatType() const override { return fType; }
	void SetFormatType(FormatType type) override { fType = type; }

private:
	FormatType fType = kNumber;
};

// Carries the format type through a stream by way of the value interface on the same object, so a
// class that uses this report must also have IID_INUMOFORMULAFORMATTYPE.
class TestFormatTypeReport : public CPMUnknown<IAttrReport> {
public:
	using CPMUnknown::CPMUnknown;
	void ReadWrite(IPMStream* stream) override {
		InterfacePtr<INumoFormulaFormatType> type(this, IID_INUMOFORMULAFORMATTYPE);
		// One path serves both directions: the current value is loaded first, XferInt32 writes it
		// out or replaces it, and only a reading stream stores the result back.
		int32 value = type->GetFormatTypeValue();
		stream->XferInt32(value);
		if (stream->IsReading()) type->SetFormatType(static_cast<INumoFormulaFormatType::FormatType>(value));
	}
};

// An attribute class with the interface that its value is read through and the implementation
// behind that interface.
struct Row {
	ClassID cls;
	PMIID iid;
	ImplementationID impl;
};

// The order is part of the test: a row's index is also the number of attributes read before it,
// which is what a read broken at that row must leave. Moving a row changes what the cases below
// expect.
const Row kOrder[] = {
	{kNumoFormulaFormatTypeAttrBoss, IID_INUMOFORMULAFORMATTYPE, kTestFormatTypeImpl},
	{kNumoFormulaDecimalPlacesAttrBoss, IID_ITEXTATTRINT16, kTextAttrInt16Impl},
	{kNumoFormulaLeadingZerosAttrBoss, IID_ITEXTATTRINT16, kTextAttrInt16Impl},
	{kNumoFormulaDecimalSymbolAttrBoss, IID_ITEXTATTRINT32, kTextAttrInt32Impl},
	{kNumoFormulaThousandsSymbolAttrBoss, IID_ITEXTATTRINT32, kTextAttrInt32Impl},
	{kNumoFormulaUseThousandsSeparatorAttrBoss, IID_ITEXTATTRBOOLEAN, kTextAttrBooleanImpl},
	{kNumoFormulaCurrencyFormatAttrBoss, IID_ITEXTATTRSTRING, kTextAttrStringImpl},
	{kNumoFormulaPercentageFormatAttrBoss, IID_ITEXTATTRSTRING, kTextAttrStringImpl},
	{kNumoFormulaCustomFormatAttrBoss, IID_ITEXTATTRSTRING, kTextAttrStringImpl},
	{kNumoFormulaPositiveFormatAttrBoss, IID_ITEXTATTRSTRING, kTextAttrStringImpl},
	{kNumoFormulaPositiveCharStyleAttrBoss, IID_ITEXTATTRUID, kTextAttrUIDImpl},
	{kNumoFormulaPositiveCellStyleAttrBoss, IID_ITEXTATTRUID, kTextAttrUIDImpl},
	{kNumoFormulaNegativeFormatAttrBoss, IID_ITEXTATTRSTRING, kTextAttrStringImpl},
	{kNumoFormulaNegativeCharStyleAttrBoss, IID_ITEXTATTRUID, kTextAttrUIDImpl},
	{kNumoFormulaNegativeCellStyleAttrBoss, IID_ITEXTATTRUID, kTextAttrUIDImpl},
};

// The fifteen classes; the broken one is left out, or given another value interface than the read asks for.
PlugInResources AttributeClasses(int32 broken, bool wrongValue) {
	PlugInResources r;
	r.name = "format attribute classes";
	for (int32 i = 0; i < 15; ++i) {
		const Row& row = kOrder[i];
		// Leaving the class out altogether means no attribute can be made from it, so the read
		// stops for want of a report.
		if (i == broken && !wrongValue) continue;
		// The format type has its own value interface and so needs the report that goes with it;
		// the other rows share the text attribute report.
		const ImplementationID report = row.impl == kTestFormatTypeImpl ? kTestFormatTypeReportImpl : kTextAttrReportImpl;
		// This class keeps a report, so the read gets past that step and stops at the value
		// interface. It is given an int16 value, so the broken row must be one that is read
		// through another interface; rows 1 and 2 would still work.
		if (i == broken)
			r.classes.push_back(ClassDef{row.cls, kInvalidClass, {{IID_IATTRREPORT, kTextAttrReportImpl}, {IID_ITEXTATTRINT16, kTextAttrInt16Impl}}, "broken"});
		else
			r.classes.push_back(ClassDef{row.cls, kInvalidClass, {{IID_IATTRREPORT, report}, {row.iid, row.impl}}, "attribute"});
	}
	return r;
}

}  // namespace

// The UI plug-in's Formulas panel carries the model's scratch formula; without the model this stands in for it.
class NoScratchFormula : public CPMUnknown<INumoFormula> {
public:
	using CPMUnknown::CPMUnknown;
	// Answers as a formula with nothing in it: parsing and asking for the result text fail, there
	// is no result term, and no name is used.
	bool16 HasNoLiveResult() const override { return kTrue; }
	ErrorCode Parse(const WideString&, int32*, int32*) override { return kFailure; }
	WideString GetText() const override { return WideString(); }
	NumoTerm* GetResultTerm() const override { return nullptr; }
	ErrorCode GetResultText(WideString&, PMString*, int32, int32) const override { return kFailure; }
	bool16 UsesName(const WideString&) const override { return kFalse; }
	bool16 UsesContextName(const WideString&) const override { return kFalse; }
};

REGISTER_PMINTERFACE(TestFormatType, kTestFormatTypeImpl);
// Registered under the ID that the panel's class refers to, so the scratch formula can be created
// without the model.
REGISTER_PMINTERFACE(NoScratchFormula, kNumoFormulaImpl);
REGISTER_PMINTERFACE(TestFormatTypeReport, kTestFormatTypeReportImpl);

TEST(FormatReadOrderTest, AReadThatFailsAtAnAttributeKeepsOnlyThoseBeforeIt) {
	// Row 3 is left out, so three attributes remain; row 6 has the wrong value interface, so six
	// remain; row 0 is left out, so the list stays empty. The log text tells which of the two
	// steps stopped the read.
	struct Case {
		int32 broken;
		bool wrongValue;
		const char* log;
	} cases[] = {{3, false, "attrReport == nil"}, {6, true, "attr == nil"}, {0, false, "attrReport == nil"}};
	for (const Case& c : cases) {
		testkit::TestHostOptions options;
		// The model would bring its own attribute classes, and none could then be missing or
		// broken.
		options.loadModelPlugin = false;
		options.resources = {AttributeClasses(c.broken, c.wrongValue)};
		// Each case starts a host of its own, because the classes are handed over in its options
		// before it starts.
		testkit::TestHost host(options);
		std::string error;
		ASSERT_TRUE(host.Start(&error)) << error;
		{
			// The inner scope releases the suite, the builder and the selection before Quit;
			// references still held would show up in the count of objects left.
			const UIDRef document = host.NewDocument();
			testkit::DocumentBuilder builder(document);
			const UIDRef story = builder.StoryOf(builder.NewTextFrame("12345"));
			testkit::UserSelection user(document);
			ASSERT_TRUE(user.SelectText(story, 0, 5));
			InterfacePtr<INumoUISelectionSuite> suite(Utils<ISelectionUtils>()->GetActiveSelection(), IID_INUMOUISELECTIONSUITE);
			auto list = std::make_shared<AttributeBossList>();
			suite->GetFormulaAttributes(list);
			// The count and the loop below together fix the exact contents: the first rows of
			// kOrder and nothing after the broken one. For case 3 these are the format type,
			// decimal places and leading zeros.
			ASSERT_EQ(list->CountBosses(), c.broken) << c.broken;
			for (int32 i = 0; i < c.broken; ++i) EXPECT_TRUE(list->ContainsAttribute(kOrder[i].cls)) << i;
			bool logged = false;
			for (const std::string& line : host.LogLines()) logged = logged || line.find(c.log) != std::string::npos;
			EXPECT_TRUE(logged) << c.log;
		}
		host.Quit();
		// A read that stops halfway must also release what it had created up to then.
		EXPECT_EQ(host.ObjectsLeft(), 0);
	}
}
