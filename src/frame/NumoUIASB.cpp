/*
 * Passes each question about the selection on to concrete suites of the same interface, by two
 * routes. The "can" questions and the attribute calls use the selection templates, which work
 * across the suites. The values, IsTextSelection and AllowTextAttrChange go through QueryTarget,
 * which finds a suite only when there is exactly one. With several suites a "can" question may
 * therefore be answered with yes while the matching value is still the empty one.
 */
#include <memory>

#include "CPMUnknown.h"
#include "IIntegratorTarget.h"
#include "INumoUISelectionSuite.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"
#include "SelectionTemplates.h"

// The abstract side of the plug-in's selection suite: it answers from the concrete suites of the current selection.
// Questions of "can" are answered by any suite, the values only by a single one; the attributes go through them all.
class NumoUIASB : public CPMUnknown<INumoUISelectionSuite> {
public:
	explicit NumoUIASB(IPMUnknown* boss) : CPMUnknown<INumoUISelectionSuite>(boss) {}

	bool16 CanGetTableUID() const override {
		return AnyCSBSupports<INumoUISelectionSuite>([](INumoUISelectionSuite* s) { return s->CanGetTableUID(); }, this);
	}
	UID GetTableUID() const override {
		// QueryTarget hands over a counted reference, which the InterfacePtr releases on leaving.
		// The same holds for the other calls of it.
		InterfacePtr<INumoUISelectionSuite> target(QueryTarget());
		return target ? target->GetTableUID() : kInvalidUID;
	}
	bool16 CanGetSelectedArea() const override {
		return AnyCSBSupports<INumoUISelectionSuite>([](INumoUISelectionSuite* s) { return s->CanGetSelectedArea(); },
													 this);
	}
	GridArea GetSelectedArea() const override {
		InterfacePtr<INumoUISelectionSuite> target(QueryTarget());
		return target ? target->GetSelectedArea() : GridArea();
	}
	bool16 CanGetSelectedFrame() const override {
		return AnyCSBSupports<INumoUISelectionSuite>([](INumoUISelectionSuite* s) { return s->CanGetSelectedFrame(); },
													 this);
	}
	int32 GetSelectedFrame() const override {
		InterfacePtr<INumoUISelectionSuite> target(QueryTarget());
		// -1 means no frame index, the same answer NumoUILayoutCSB gives for page items.
		return target ? target->GetSelectedFrame() : -1;
	}
	bool16 IsTextSelection() override {
		InterfacePtr<INumoUISelectionSuite> target(QueryTarget());
		return target ? target->IsTextSelection() : kFalse;
	}
	void GetFormulaAttributes(std::shared_ptr<AttributeBossList>& attributes) override {
		CallEach<INumoUISelectionSuite>([&](INumoUISelectionSuite* s) { s->GetFormulaAttributes(attributes); }, this);
	}
	void SetFormulaAttributes(std::shared_ptr<AttributeBossList>& attributes) override {
		CallEach<INumoUISelectionSuite>([&](INumoUISelectionSuite* s) { s->SetFormulaAttributes(attributes); }, this);
	}
	bool16 AllowTextAttrChange() override {
		InterfacePtr<INumoUISelectionSuite> target(QueryTarget());
		return target ? target->AllowTextAttrChange() : kFalse;
	}

	// The one concrete suite of the selection, counted; nil with none or with several.
	virtual INumoUISelectionSuite* QueryTarget() const {
		InterfacePtr<IIntegratorTarget> integratorTarget(this, IID_IINTEGRATORTARGET);
		if (!NUMO_CHECK(integratorTarget)) return nullptr;
		std::unique_ptr<TargetSuiteCollection> selectionSuites = integratorTarget->GetTarget(IID_INUMOUISELECTIONSUITE);
		if (!NUMO_CHECK(selectionSuites.get())) return nullptr;
		// This also guards front(), which must not be called on an empty collection.
		if (selectionSuites->size() != 1) return nullptr;
		IPMUnknown* suite = selectionSuites->front().get();
		// The reference is added while the collection still holds the suite, since the collection
		// is destroyed on return.
		suite->AddRef();
		// The cast is unchecked and relies on the collection having been requested for this very
		// interface.
		return static_cast<INumoUISelectionSuite*>(suite);
	}
};

REGISTER_PMINTERFACE(NumoUIASB, kNumoUIASBImpl);
