// The model's view of the selection, on the abstract selection boss: the formulas of the selected cells and text,
// making a formula at the selection, and converting between formulas and text.
#include <algorithm>
#include <vector>

#include "CPMUnknown.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "IIntData.h"
#include "IIntegratorTarget.h"
#include "IItemStrand.h"
#include "INumoSelectionSuite.h"
#include "IRangeData.h"
#include "ISelectionManager.h"
#include "ITableModel.h"
#include "ITableSelectionSuite.h"
#include "ITableTarget.h"
#include "ITextModel.h"
#include "ITextSelectionSuite.h"
#include "ITextStoryThread.h"
#include "ITextTarget.h"
#include "IWideStringData.h"
#include "InterfacePtr.h"
#include "NumoEvaluation.h"
#include "NumoFormulaText.h"
#include "NumoModelIDs.h"
#include "NumoModelImpls.h"
#include "PlugInRegistration.h"
#include "numo/lang/Parser.h"

namespace numomodel {

namespace {

// A place in a story: where a formula can be made, or text that can become one.
struct TextPlace {
	UIDRef story;
	int32 start = 0;
	int32 end = 0;
	// For a cell of a table selection: the table and the selected area.
	UIDRef table;
	GridArea area;
};

template <class Target>
std::vector<InterfacePtr<Target>> Targets(const IPMUnknown* selection, const PMIID& iid) {
	std::vector<InterfacePtr<Target>> found;
	InterfacePtr<IIntegratorTarget> integrator(selection, IID_IINTEGRATORTARGET);
	if (!integrator) return found;
	std::unique_ptr<TargetSuiteCollection> targets = integrator->GetTarget(iid);
	if (!targets) return found;
	for (const InterfacePtr<IPMUnknown>& target : *targets)
		found.push_back(InterfacePtr<Target>(target.get(), iid));
	return found;
}

// The text of each selected cell's anchor, in the order of the area: its story and range without the closing
// character. A merged cell counts once.
std::vector<TextPlace> SelectedCells(const IPMUnknown* selection) {
	std::vector<TextPlace> cells;
	for (const InterfacePtr<ITableTarget>& target : Targets<ITableTarget>(selection, IID_ITABLETARGET)) {
		InterfacePtr<ITableModel> model(target ? target->QueryModel() : nullptr);
		if (!model) continue;
		const GridArea area = target->GetRange();
		std::vector<GridAddress> anchors;
		for (int32 row = area.topRow; row < area.bottomRow; ++row)
			for (int32 column = area.leftCol; column < area.rightCol; ++column) {
				const GridAddress anchor = model->GetCellAnchor(GridAddress(row, column));
				if (anchor.row == kBadCoord || std::find(anchors.begin(), anchors.end(), anchor) != anchors.end()) continue;
				anchors.push_back(anchor);
				InterfacePtr<IPMUnknown> content(model->QueryCellContentBoss(anchor));
				InterfacePtr<ITextStoryThread> thread(content, IID_ITEXTSTORYTHREAD);
				if (thread)
					cells.push_back(TextPlace{thread->GetTextModelRef(), thread->GetTextStart(), thread->GetTextEnd() - 1,
											  target->GetModelRef(), area});
			}
	}
	return cells;
}

// Text selections outside tables (text in a cell is the cell's).
std::vector<TextPlace> SelectedText(const IPMUnknown* selection) {
	std::vector<TextPlace> texts;
	for (const InterfacePtr<ITableTarget>& table : Targets<ITableTarget>(selection, IID_ITABLETARGET))
		if (table && table->GetModelRef().GetDataBase()) return texts;
	for (const InterfacePtr<ITextTarget>& target : Targets<ITextTarget>(selection, IID_ITEXTTARGET)) {
		if (!target || !target->GetTextModelRef().GetDataBase()) continue;
		const RangeData range = target->GetRange();
		texts.push_back(TextPlace{target->GetTextModelRef(), range.Start(), range.End(), UIDRef(), GridArea()});
	}
	return texts;
}

UIDList FormulasIn(const TextPlace& place, bool caretFindsItsFormula) {
	InterfacePtr<ITextModel> model(place.story, IID_ITEXTMODEL);
	InterfacePtr<IItemStrand> strand(
		static_cast<IItemStrand*>(model ? model->QueryStrand(kOwnedItemStrandBoss, IID_IITEMSTRAND) : nullptr));
	if (!strand) return UIDList();
	UIDList found = strand->GetOwnedItems(place.start, place.end, kNumoFormulaBoss);
	if (!found.IsEmpty() || !caretFindsItsFormula || place.end != place.start) return found;
	// A caret stands in a formula's text when it lies in its range or right after it.
	IDataBase* db = place.story.GetDataBase();
	FormulaListImpl* list = FormulaListOf(db);
	if (!list) return found;
	for (UID uid : list->Formulas()) {
		FormulaRange range = RangeOfFormula(db, uid);
		if (range.story == place.story && place.start >= range.start && place.start <= range.end) found.Append(uid);
	}
	return found;
}

// A text of a cell or a selection that reads as a formula, with no formula in it yet.
bool CanBecomeFormula(const TextPlace& place) {
	if (place.end <= place.start || FormulasInRange(place.story, place.start, place.end)) return false;
	const std::u32string text = StoryText(place.story, place.start, place.end);
	return numo::lang::Parse(text, Functions()).Ok();
}

class SelectionSuite final : public CPMUnknown<INumoSelectionSuite> {
public:
	explicit SelectionSuite(IPMUnknown* boss) : CPMUnknown(boss) {}

	bool16 CanGetSelectedFormulas() const override { return GetSelectedFormulas().IsEmpty() ? kFalse : kTrue; }

	UIDList GetSelectedFormulas() const override {
		std::vector<UID> uids;
		IDataBase* db = nullptr;
		auto add = [&](const TextPlace& place, bool caret) {
			for (UID uid : FormulasIn(place, caret))
				if (std::find(uids.begin(), uids.end(), uid) == uids.end()) uids.push_back(uid);
			db = place.story.GetDataBase();
		};
		for (const TextPlace& cell : SelectedCells(this)) add(cell, false);
		for (const TextPlace& text : SelectedText(this)) add(text, true);
		if (uids.empty()) return UIDList();
		UIDList list(db);
		for (UID uid : uids) list.Append(uid);
		return list;
	}

	bool16 CanCreateFormula() const override { return WhereToCreate().story.GetDataBase() ? kTrue : kFalse; }

	ErrorCode CreateFormula(const WideString& text, UIDRef* formula) override {
		if (formula) *formula = UIDRef();
		const TextPlace place = WhereToCreate();
		if (!place.story.GetDataBase()) return kNumoNoFormulaPlaceErrorCode;
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoNewFormulaCmdBoss));
		InterfacePtr<IIntData> index(cmd, IID_IINTDATA);
		InterfacePtr<IWideStringData> data(cmd, IID_IWIDESTRINGDATA);
		if (!cmd || !index || !data) return kFailure;
		cmd->SetItemList(UIDList(place.story));
		index->Set(place.start);
		data->Set(text);
		const ErrorCode result = CmdUtils::ProcessCommand(cmd);
		if (result != kSuccess) return result;
		const UIDRef made = cmd->GetItemList()->GetRef(0);
		if (formula) *formula = made;
		Reselect(place, made);
		return kSuccess;
	}

	bool16 CanConvertFormulaToText() const override { return CanGetSelectedFormulas(); }

	ErrorCode ConvertFormulaToText() override {
		UIDList formulas = GetSelectedFormulas();
		if (formulas.IsEmpty()) return kNumoNoFormulaPlaceErrorCode;
		InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoConvertFormulasToTextCmdBoss));
		if (!cmd) return kFailure;
		cmd->SetItemList(formulas);
		return CmdUtils::ProcessCommand(cmd);
	}

	bool16 CanConvertTextToFormula() const override {
		for (const TextPlace& place : TextsToConvert())
			if (CanBecomeFormula(place)) return kTrue;
		return kFalse;
	}

	// Each text that reads as a formula becomes one, by a command of its own; the first failure ends it.
	ErrorCode ConvertTextToFormula() override {
		ErrorCode result = kNumoNotFormulaTextErrorCode;
		for (const TextPlace& place : TextsToConvert()) {
			if (!CanBecomeFormula(place)) continue;
			InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kNumoConvertTextToFormulasCmdBoss));
			InterfacePtr<IRangeData> range(cmd, IID_IRANGEDATA);
			if (!cmd || !range) return kFailure;
			cmd->SetItemList(UIDList(place.story));
			range->Set(place.start, place.end);
			result = CmdUtils::ProcessCommand(cmd);
			if (result != kSuccess) return result;
		}
		return result;
	}

private:
	// Making a formula changes the selection once, always: the same cells are selected again, or the caret goes
	// after the new formula.
	void Reselect(const TextPlace& place, const UIDRef& formula) {
		if (place.table.GetDataBase()) {
			InterfacePtr<ITableSelectionSuite> tables(this, IID_ITABLESELECTIONSUITE);
			InterfacePtr<ITableModel> model(place.table, IID_ITABLEMODEL);
			if (tables && model) tables->SelectCells(model, place.area);
			return;
		}
		InterfacePtr<ITextSelectionSuite> text(this, IID_ITEXTSELECTIONSUITE);
		const FormulaRange range = RangeOfFormula(formula.GetDataBase(), formula.GetUID());
		if (text && range.end >= 0) text->SetTextSelection(place.story, RangeData(range.end, range.end));
	}

	// The first selected cell without a formula, at the end of its text; else the text caret or the start of the
	// selected text.
	TextPlace WhereToCreate() const {
		std::vector<TextPlace> cells = SelectedCells(this);
		if (!cells.empty()) {
			TextPlace cell = cells.front();
			if (!FormulasIn(cell, false).IsEmpty()) return TextPlace();
			cell.start = cell.end;
			return cell;
		}
		for (const TextPlace& text : SelectedText(this)) return TextPlace{text.story, text.start, text.start, UIDRef(), GridArea()};
		return TextPlace();
	}

	std::vector<TextPlace> TextsToConvert() const {
		std::vector<TextPlace> places = SelectedCells(this);
		for (const TextPlace& text : SelectedText(this)) places.push_back(text);
		return places;
	}
};

}  // namespace

}  // namespace numomodel

REGISTER_PMINTERFACE(numomodel::SelectionSuite, kNumoSelectionSuiteImpl);
