#include "SuiteFakes.h"

#include "CPMUnknown.h"
#include "INumoSelectionSuite.h"
#include "INumoUISelectionSuite.h"
#include "ITableModel.h"
#include "ITableTarget.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"
#include "SelectionIDs.h"

namespace suitefakes {

namespace {

// Only the selected formulas are scripted. Creating and converting are refused throughout, so
// nothing gets made through this fake.
class FakeModelSuite : public CPMUnknown<INumoSelectionSuite> {
public:
	using CPMUnknown::CPMUnknown;
	bool16 CanGetSelectedFormulas() const override { return ModelSuite().canGetFormulas; }
	UIDList GetSelectedFormulas() const override { return ModelSuite().formulas; }
	bool16 CanCreateFormula() const override { return kFalse; }
	ErrorCode CreateFormula(const WideString&, UIDRef*) override { return kFailure; }
	bool16 CanConvertFormulaToText() const override { return kFalse; }
	ErrorCode ConvertFormulaToText() override { return kFailure; }
	bool16 CanConvertTextToFormula() const override { return kFalse; }
	ErrorCode ConvertTextToFormula() override { return kFailure; }
};

class ScriptedUISuite : public CPMUnknown<INumoUISelectionSuite> {
public:
	using CPMUnknown::CPMUnknown;
	bool16 CanGetTableUID() const override { return Scripted().canTable; }
	UID GetTableUID() const override { return Scripted().table; }
	bool16 CanGetSelectedArea() const override { return Scripted().canArea; }
	GridArea GetSelectedArea() const override { return Scripted().area; }
	bool16 CanGetSelectedFrame() const override { return Scripted().canFrame; }
	int32 GetSelectedFrame() const override { return Scripted().frame; }
	bool16 IsTextSelection() override { return Scripted().text; }
	// Clearing first makes the read replace what an earlier suite put in the list, which lets a
	// test see which suite read last. The list is changed in place, so the caller must pass one
	// that exists.
	void GetFormulaAttributes(std::shared_ptr<AttributeBossList>& attributes) override {
		attributes->ClearAllOverrides();
		attributes->ApplyAttributes(&Scripted().attributes);
	}
	// Writes are only counted; the list is dropped.
	void SetFormulaAttributes(std::shared_ptr<AttributeBossList>&) override { ++Scripted().writes; }
	bool16 AllowTextAttrChange() override { return Scripted().allow; }
};

class ScriptedTableTarget : public CPMUnknown<ITableTarget> {
public:
	using CPMUnknown::CPMUnknown;
	ITableModel* QueryModel() const override {
		const UIDRef& table = Scripted().targetTable;
		// Without a target table there is no database to ask, so the model is null.
		return table.GetDataBase() ? static_cast<ITableModel*>(table.GetDataBase()->Instantiate(table.GetUID(), IID_ITABLEMODEL))
								   : nullptr;
	}
	UIDRef GetModelRef() const override { return Scripted().targetTable; }
	// The same field feeds ScriptedUISuite::GetSelectedArea, so one setting serves both.
	GridArea GetRange() const override { return Scripted().area; }
};

}  // namespace

ModelSuiteScript& ModelSuite() {
	// Made on first use and kept for the whole process, so values set by one test stay until
	// something assigns them again.
	static ModelSuiteScript script;
	return script;
}

ScriptedSuite& Scripted() {
	static ScriptedSuite script;
	return script;
}

std::vector<PlugInResources> Resources() {
	PlugInResources r;
	r.name = "selection suite test fakes";
	// The first boss carries the scripted suite itself. The second joins the scripted table target
	// to kNumoUITableCSBImpl, which is not a class defined here, so that implementation runs
	// against a table and area the test chooses.
	r.classes = {ClassDef{kScriptedSelectionBoss, kInvalidClass, {{IID_INUMOUISELECTIONSUITE, kScriptedSuiteImpl}},
						  "kScriptedSelectionBoss"},
				 ClassDef{kScriptedCellSelectionBoss,
						  kInvalidClass,
						  {{IID_ITABLETARGET, kScriptedTableTargetImpl}, {IID_INUMOUISELECTIONSUITE, kNumoUITableCSBImpl}},
						  "kScriptedCellSelectionBoss"}};
	// An add-in extends a boss that exists already, here with the fake model suite.
	r.addIns = {AddInDef{kAbstractSelectionBoss, {{IID_INUMOSELECTIONSUITE, kFakeModelSuiteImpl}}}};
	return {r};
}

}  // namespace suitefakes

REGISTER_PMINTERFACE(suitefakes::FakeModelSuite, suitefakes::kFakeModelSuiteImpl);
REGISTER_PMINTERFACE(suitefakes::ScriptedUISuite, suitefakes::kScriptedSuiteImpl);
REGISTER_PMINTERFACE(suitefakes::ScriptedTableTarget, suitefakes::kScriptedTableTargetImpl);
