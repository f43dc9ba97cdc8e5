/*
 * Gives a test scripted fakes in their default state, a document and a user who selects in it,
 * with helpers to build format attributes and check where they end up. The scripts live outside
 * the fixture, so they are reset both before and after a test. Everything and DecimalPlaces build
 * lists to write, Classes and DecimalPlacesIn inspect a list already read, and DecimalPlacesAt
 * asks the story itself, independently of the selection. A derived fixture has to run this SetUp
 * before it touches the document or the user.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CreateObject.h"
#include "DocumentTest.h"
#include "IAttrReport.h"
#include "IComposeScanner.h"
#include "INumoFormulaFormatType.h"
#include "INumoUISelectionSuite.h"
#include "ISelectionManager.h"
#include "ISelectionUtils.h"
#include "ITextAttrInt16.h"
#include "ITextAttrString.h"
#include "InterfacePtr.h"
#include "NumoModelIDs.h"
#include "SuiteFakes.h"
#include "UserSelection.h"
#include "UtilsBoss.h"

// A host with both plug-ins, a document, and a user who selects in it; the plug-in's selection suite is reached as
// its callers reach it, through the active selection manager.
class SuiteFixture : public testkit::DocumentTest {
protected:
	std::vector<PlugInResources> Fakes() const override { return suitefakes::Resources(); }
	void SetUp() override {
		suitefakes::ModelSuite() = {};
		suitefakes::Scripted() = {};
		DocumentTest::SetUp();
		// The user is built on the document, so the base SetUp has to come first; TearDown
		// releases the two in the opposite order.
		user = std::make_unique<testkit::UserSelection>(document);
	}
	void TearDown() override {
		// The scripts hold attributes and lists: they go before the host quits.
		suitefakes::ModelSuite() = {};
		suitefakes::Scripted() = {};
		user.reset();
		DocumentTest::TearDown();
	}

	static InterfacePtr<INumoUISelectionSuite> Suite() {
		return InterfacePtr<INumoUISelectionSuite>(Utils<ISelectionUtils>()->GetActiveSelection(), IID_INUMOUISELECTIONSUITE);
	}
	// The attributes the selection reads, by class, in read order.
	static std::vector<ClassID> ReadClasses(std::shared_ptr<AttributeBossList> list = std::make_shared<AttributeBossList>()) {
		// The default list is made anew at each call, so nothing carries over from an earlier
		// read. A caller that passes its own list can examine it afterwards.
		Suite()->GetFormulaAttributes(list);
		return Classes(*list);
	}
	static std::vector<ClassID> Classes(const AttributeBossList& list) {
		// The result follows this table, not the order inside the list, so two results can be
		// compared directly. A class missing from the table is passed over silently.
		static const ClassID order[] = {
			kNumoFormulaFormatTypeAttrBoss,		  kNumoFormulaDecimalPlacesAttrBoss,
			kNumoFormulaLeadingZerosAttrBoss,	  kNumoFormulaDecimalSymbolAttrBoss,
			kNumoFormulaThousandsSymbolAttrBoss,  kNumoFormulaUseThousandsSeparatorAttrBoss,
			kNumoFormulaCurrencyFormatAttrBoss,	  kNumoFormulaPercentageFormatAttrBoss,
			kNumoFormulaCustomFormatAttrBoss,	  kNumoFormulaPositiveFormatAttrBoss,
			kNumoFormulaPositiveCharStyleAttrBoss, kNumoFormulaPositiveCellStyleAttrBoss,
			kNumoFormulaNegativeFormatAttrBoss,	  kNumoFormulaNegativeCharStyleAttrBoss,
			kNumoFormulaNegativeCellStyleAttrBoss};
		std::vector<ClassID> present;
		for (const ClassID& c : order)
			if (list.ContainsAttribute(c)) present.push_back(c);
		return present;
	}
	static std::vector<ClassID> AllFifteen() {
		AttributeBossList all = *Everything(0);
		return Classes(all);
	}
	// Every format attribute, its values made from the seed.
	static std::shared_ptr<AttributeBossList> Everything(int16 seed) {
		using namespace testkit;
		InterfacePtr<INumoFormulaFormatType> type(
			static_cast<INumoFormulaFormatType*>(CreateObject(kNumoFormulaFormatTypeAttrBoss, IID_INUMOFORMULAFORMATTYPE)));
		type->SetFormatType(static_cast<INumoFormulaFormatType::FormatType>(seed % 6));
		// The InterfacePtr releases its own reference when the function returns; this second one
		// goes with the raw pointer handed to AttributesOf.
		type->AddRef();
		const std::string s = std::to_string(seed);
		// Seed 1 gives 1 decimal place, the symbols '/' and '-', the strings "$1" and "+1", and
		// UIDs 101, 201, 301 and 401. Two seeds of equal parity share the thousands separator
		// flag, and two seeds 6 apart share the format type, so neighbouring seeds are the ones
		// that differ throughout.
		return AttributesOf({type.get(), NewInt16Attribute(kNumoFormulaDecimalPlacesAttrBoss, seed),
							 NewInt16Attribute(kNumoFormulaLeadingZerosAttrBoss, seed),
							 NewInt32Attribute(kNumoFormulaDecimalSymbolAttrBoss, '.' + seed),
							 NewInt32Attribute(kNumoFormulaThousandsSymbolAttrBoss, ',' + seed),
							 NewBooleanAttribute(kNumoFormulaUseThousandsSeparatorAttrBoss, seed % 2),
							 NewStringAttribute(kNumoFormulaCurrencyFormatAttrBoss, "$" + s),
							 NewStringAttribute(kNumoFormulaPercentageFormatAttrBoss, "%" + s),
							 NewStringAttribute(kNumoFormulaCustomFormatAttrBoss, "c" + s),
							 NewStringAttribute(kNumoFormulaPositiveFormatAttrBoss, "+" + s),
							 NewUIDAttribute(kNumoFormulaPositiveCharStyleAttrBoss, UID(100 + seed)),
							 NewUIDAttribute(kNumoFormulaPositiveCellStyleAttrBoss, UID(200 + seed)),
							 NewStringAttribute(kNumoFormulaNegativeFormatAttrBoss, "-" + s),
							 NewUIDAttribute(kNumoFormulaNegativeCharStyleAttrBoss, UID(300 + seed)),
							 NewUIDAttribute(kNumoFormulaNegativeCellStyleAttrBoss, UID(400 + seed))});
	}
	static std::shared_ptr<AttributeBossList> DecimalPlaces(int16 n) {
		return testkit::AttributesOf({testkit::NewInt16Attribute(kNumoFormulaDecimalPlacesAttrBoss, n)});
	}
	static int16 DecimalPlacesIn(const AttributeBossList& list) {
		InterfacePtr<ITextAttrInt16> v(static_cast<ITextAttrInt16*>(list.QueryByClassID(kNumoFormulaDecimalPlacesAttrBoss, IID_ITEXTATTRINT16)));
		// -1 means the list lacks the attribute, so tests should not use -1 as a real value.
		return v ? v->Get() : -1;
	}
	// The decimal places on one character of a story.
	static int16 DecimalPlacesAt(const UIDRef& story, int32 index) {
		InterfacePtr<IComposeScanner> scanner(story, IID_ICOMPOSESCANNER);
		// The temporary InterfacePtr keeps the report alive until the end of this statement, long
		// enough to query the value interface from it.
		InterfacePtr<ITextAttrInt16> v(
			InterfacePtr<IAttrReport>(scanner->QueryAttributeAt(index, index + 1, kNumoFormulaDecimalPlacesAttrBoss)).get(),
			IID_ITEXTATTRINT16);
		return v ? v->Get() : -1;
	}
	bool LogHas(const std::string& text) const {
		for (const std::string& line : host->LogLines())
			if (line.find(text) != std::string::npos) return true;
		return false;
	}

	std::unique_ptr<testkit::UserSelection> user;
};
