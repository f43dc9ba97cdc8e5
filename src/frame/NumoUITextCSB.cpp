/*
 * Answers questions about a text selection and reads or changes the format attributes of its
 * characters. The table UID and frame questions go through SelectedText, which fetches the story
 * and the selected range anew at each call, and are then decided at the range's start. Nothing is
 * kept between calls. The same class also serves as a selection extension, which adds this suite
 * to the broadcast data when text attributes change.
 */
#include "CPMUnknown.h"
#include "INumoUISelectionSuite.h"
#include "ISelectionExtension.h"
#include "ITableModel.h"
#include "ITableTarget.h"
#include "ITableUtils.h"
#include "ITextModel.h"
#include "ITextTarget.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIFormatAttributes.h"
#include "NumoUIFrameLookup.h"
#include "NumoUIID.h"
#include "NumoUITableArea.h"
#include "PlugInRegistration.h"
#include "SelectionExt.h"
#include "UtilsBoss.h"

// The plug-in's selection suite for a text selection: a table only when the selection starts in one, the frame that
// shows its start, and the format attributes of exactly the selected characters.
class NumoUITextCSB : public CPMUnknown<INumoUISelectionSuite> {
public:
	explicit NumoUITextCSB(IPMUnknown* boss) : CPMUnknown<INumoUISelectionSuite>(boss) {}

	bool16 CanGetTableUID() const override {
		InterfacePtr<ITextModel> textModel;
		RangeData range;
		if (!SelectedText(textModel, range)) return kFalse;
		// Only the start is tested: a range from 10 to 25 is asked about at 10, so a table whose
		// text begins at 12 does not count.
		return Utils<ITableUtils>()->InsideTable(textModel, range.Start());
	}
	UID GetTableUID() const override {
		InterfacePtr<ITextModel> textModel;
		RangeData range;
		if (!SelectedText(textModel, range)) return kInvalidUID;
		return Utils<ITableUtils>()->GetTableModel(textModel, range.Start()).GetUID();
	}
	bool16 CanGetSelectedArea() const override {
		InterfacePtr<ITextModel> textModel;
		RangeData range;
		if (!SelectedText(textModel, range)) return kFalse;
		InterfacePtr<ITableTarget> tableTarget(this, IID_ITABLETARGET);
		if (!NUMO_CHECK(tableTarget)) return kFalse;
		const GridArea area = tableTarget->GetRange();
		// A named area is not enough: the start must also lie inside a table, the same test as in
		// CanGetTableUID, so no area is offered without a table.
		if (!Utils<ITableUtils>()->InsideTable(textModel, range.Start())) return kFalse;
		return NumoUITableArea::IsNamedArea(area);
	}
	GridArea GetSelectedArea() const override { return NumoUITableArea::AreaOf(this); }
	bool16 CanGetSelectedFrame() const override {
		InterfacePtr<ITextModel> textModel;
		RangeData range;
		if (!SelectedText(textModel, range)) return kFalse;
		return NumoUIFrameLookup::HasFrame(textModel, range.Start());
	}
	int32 GetSelectedFrame() const override {
		InterfacePtr<ITextModel> textModel;
		RangeData range;
		if (!SelectedText(textModel, range)) return -1;
		return NumoUIFrameLookup::FrameIndex(textModel, range.Start());
	}
	bool16 IsTextSelection() override { return kTrue; }

	void GetFormulaAttributes(std::shared_ptr<AttributeBossList>& attrList) override {
		if (!NUMO_CHECK(attrList.get())) return;
		// Cleared before the target is looked up, so an early return leaves no overrides from an
		// earlier read in the list.
		attrList->ClearAllOverrides();
		InterfacePtr<ITextTarget> textTarget(this, IID_ITEXTTARGET);
		if (!NUMO_CHECK(textTarget)) return;
		// A missing text model shows as a missing compose scanner.
		InterfacePtr<ITextModel> textModel(textTarget->QueryTextModel());
		NumoUIFormatAttributes::ReadRange(textModel, textTarget->GetRange(), *attrList, true);
	}
	void SetFormulaAttributes(std::shared_ptr<AttributeBossList>& attrList) override {
		if (!NUMO_CHECK(attrList.get())) return;
		InterfacePtr<ITextModel> textModel;
		RangeData range;
		if (!SelectedText(textModel, range)) return;
		// The selection goes in as a list of one range. Formulas are evaluated only after Apply
		// has succeeded, and then only for a list that holds a character style.
		if (!NumoUIFormatAttributes::Apply(textModel, {range}, attrList)) return;
		if (NumoUIFormatAttributes::HoldsCharacterStyle(*attrList)) NumoUIFormatAttributes::EvaluateSelectedFormulas();
	}
	bool16 AllowTextAttrChange() override { return kTrue; }

	// The selection extension's calls.
	void Startup() {}
	void Shutdown() {}
	void SelectionChanged(SelectionSuiteBroadcastData*, const PMIID&, void*) {}
	// An attribute change of the selection reports this suite as affected.
	void SelectionAttributeChanged(SelectionSuiteBroadcastData* broadcastData, const PMIID& protocol, void*) {
		if (protocol != IID_ITEXTATTRCHANGE) return;
		if (!NUMO_CHECK(broadcastData)) return;
		// The data is sorted by key, and a result of 0 or more means the suite is already in it,
		// so a repeated call adds no second entry.
		if (FindLocationInSorted(*broadcastData, IID_INUMOUISELECTIONSUITE) >= 0) return;
		InsertKeyValueInSorted(*broadcastData, IID_INUMOUISELECTIONSUITE, std::make_shared<SelectionSuiteData>());
	}
	void HandleIntegratorSuiteMessage(void*, const ClassID&, ISubject*, const PMIID&, void*) {}
	std::unique_ptr<K2Vector<PMIID>> CreateObserverProtocolCollection() {
		return std::make_unique<K2Vector<PMIID>>(K2Vector<PMIID>{IID_INUMOFORMULA, IID_INUMOFORMULALIST});
	}

private:
	// The range is written only on success, so callers return before reading it when this answers
	// false.
	bool SelectedText(InterfacePtr<ITextModel>& textModel, RangeData& range) const {
		InterfacePtr<ITextTarget> textTarget(this, IID_ITEXTTARGET);
		if (!NUMO_CHECK(textTarget)) return false;
		textModel.reset(textTarget->QueryTextModel());
		if (!NUMO_CHECK(textModel)) return false;
		range = textTarget->GetRange();
		return true;
	}
};

REGISTER_PMINTERFACE(NumoUITextCSB, kNumoUITextCSBImpl);
// The methods from Startup to CreateObserverProtocolCollection override nothing here, so they have
// to fit the calls that SelectionExt makes on its template argument.
REGISTER_PMINTERFACE(SelectionExt<NumoUITextCSB>, kNumoUITextSelectionExtImpl);
