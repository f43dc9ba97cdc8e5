/*
 * Update reads the action of one menu entry, finds its rule by the action's offset in the ID range
 * and lets the rule write the entry's state and, for some actions, its name. The table behind that
 * lookup is built on first use and not changed afterwards; a null slot means the action has no
 * rule. The rules keep nothing between calls and fetch the selection, the workspace flags or the
 * formula list anew each time. A rule that returns before writing leaves the entry as it came,
 * which is a different outcome from disabling it.
 */
#include "NumoUIActionStates.h"

#include <array>

#include "CreateObject.h"
#include "IBoolData.h"
#include "IDocument.h"
#include "IIntData.h"
#include "INumoFormula.h"
#include "INumoFormulaList.h"
#include "ITableModel.h"
#include "IWorkspace.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIActionComponent.h"
#include "NumoUIActionID.h"
#include "NumoUIActionInputs.h"
#include "UIDNodeID.h"

namespace {

using Rule = void (*)(IActiveContext* activeContext, IActionStateList* list, int32 n, ActionID action,
					  IPMUnknown* widget);

// Both ends of the range belong to it, hence the + 1: first ID 10 and last ID 14 would give 5
// slots. An action given a rule must lie in this range, since its offset from the first ID is its
// index in the table.
constexpr std::size_t kActionCount = kNumoUILastActionID.Get() - kNumoUIFirstActionID.Get() + 1;

// Covers the two plain states. A rule that needs the check mark has to call SetNthActionState
// itself, as LabelOption does.
void SetState(IActionStateList* list, int32 n, bool enabled) {
	list->SetNthActionState(n, enabled ? NumoUIActionStates::kEnabled : NumoUIActionStates::kDisabled);
}

// Rename Table and the host's table dialogs: a table is selected, or text in one.
void TableSelected(IActiveContext* activeContext, IActionStateList* list, int32 n, ActionID, IPMUnknown*) {
	// A missing suite disables the entry just as a missing table does; neither is logged, because
	// having nothing suitable selected is ordinary.
	InterfacePtr<INumoUISelectionSuite> suite = NumoUIActionInputs::UISuite(activeContext);
	SetState(list, n, suite && suite->CanGetTableUID());
}

// A toggle of a workspace flag names the change choosing it makes.
template <const PMIID& flag, const char* whenOn, const char* whenOff>
void WorkspaceToggle(IActiveContext* activeContext, IActionStateList* list, int32 n, ActionID, IPMUnknown*) {
	// The context is used without a test, so Update must be given one for these entries. If the
	// flag's interface is missing, that is logged and both name and state stay untouched.
	IWorkspace* workspace = activeContext->GetContextWorkspace();
	InterfacePtr<IBoolData> value(workspace, flag);
	if (!NUMO_CHECK(value)) return;
	// The first text goes with a flag that is on: while formulas are shown the entry reads as the
	// command that hides them.
	list->SetNthActionName(n, PMString(value->Get() ? whenOn : whenOff));
	list->SetNthActionState(n, NumoUIActionStates::kEnabled);
}

// These keys are named arrays because a pointer template argument must refer to an object with
// static storage; a string literal could not be passed to WorkspaceToggle directly.
constexpr char kHideFormulas[] = "qy14f6kNumoHideFormulasCmdKey";
constexpr char kShowFormulas[] = "qy14f6kNumoShowFormulasCmdKey";
constexpr char kDisableLiveUpdates[] = "qy14f6kNumoDisableLiveUpdatesCmdKey";
constexpr char kEnableLiveUpdates[] = "qy14f6kNumoEnableLiveUpdatesCmdKey";

// The number of rows selected in the formula list; -1 when the panel or its list cannot be read (the list is
// logged, the panel only when asked: its absence is ordinary for most rules).
int32 SelectedRowCount(bool logMissingPanel) {
	// The two low results mean different things to callers: 0 is a readable list with nothing
	// selected and disables the entry, while -1 makes them return and leave the entry alone. Test
	// for a negative count before using it.
	InterfacePtr<IPanelControlData> panel = NumoUIActionInputs::FormulasPanel();
	if (!panel) {
		if (logMissingPanel) NUMO_CHECK(panel);
		return -1;
	}
	InterfacePtr<ITreeViewController> treeViewController = NumoUIActionInputs::FormulaList(panel);
	if (!NUMO_CHECK(treeViewController)) return -1;
	// This counts the selected items as the controller reports them, without looking at whether
	// each one is a formula.
	return treeViewController->CountSelectedItems();
}

// The invoking widget decides which selection counts. From a row of the formula list it is the
// rows selected there; from anywhere else it is the model selection, and then only the state is
// written, not the name.
void ConvertFormulaToText(IActiveContext* activeContext, IActionStateList* list, int32 n, ActionID, IPMUnknown* widget) {
	if (NumoUIActionInputs::IsFormulaRow(widget)) {
		const int32 count = SelectedRowCount(false);
		if (count < 0) return;
		// With no row selected the entry is disabled and keeps its name; one row gives the
		// singular text, two or more the plural.
		SetState(list, n, count >= 1);
		if (count == 1) list->SetNthActionName(n, PMString(kNumoUIConvertFormulaToTextYMenuItemKey));
		if (count >= 2) list->SetNthActionName(n, PMString(kNumoUIConvertFormulasToTextYMenuItemKey));
		return;
	}
	InterfacePtr<INumoSelectionSuite> suite = NumoUIActionInputs::ModelSuite(activeContext);
	SetState(list, n, suite && suite->CanConvertFormulaToText());
}

void ConvertTextToFormula(IActiveContext* activeContext, IActionStateList* list, int32 n, ActionID, IPMUnknown*) {
	InterfacePtr<INumoSelectionSuite> suite = NumoUIActionInputs::ModelSuite(activeContext);
	SetState(list, n, suite && suite->CanConvertTextToFormula());
}

void AlwaysEnabled(IActiveContext*, IActionStateList* list, int32 n, ActionID, IPMUnknown*) { SetState(list, n, true); }

void SortTable(IActiveContext* activeContext, IActionStateList* list, int32 n, ActionID, IPMUnknown*) {
	InterfacePtr<INumoUISelectionSuite> suite = NumoUIActionInputs::UISuite(activeContext);
	// No table disables the entry. A table whose model cannot be had is an unexpected failure
	// instead: it is logged and the entry stays as it was.
	if (!suite || !suite->CanGetTableUID()) return SetState(list, n, false);
	InterfacePtr<ITableModel> tableModel = NumoUIActionInputs::SelectedTable(suite);
	if (!NUMO_CHECK(tableModel)) return;
	// The whole table is searched for merged cells, not just the selection, so one merged cell
	// anywhere disables the sort.
	SetState(list, n, !NumoUIActionComponent::HasGridAreaMergedCells(tableModel, tableModel->GetTotalArea()));
}

// Update and delete the formulas selected in the list.
void SelectedFormulas(IActiveContext*, IActionStateList* list, int32 n, ActionID action, IPMUnknown*) {
	// Two actions share this rule, but only the delete entry is renamed. Its singular text also
	// serves a count of 0, where the entry is disabled.
	const int32 count = SelectedRowCount(false);
	if (count < 0) return;
	SetState(list, n, count >= 1);
	if (action == kNumoUIDeleteFormulasActionID)
		list->SetNthActionName(n, PMString(count >= 2 ? kNumoUIDeleteFormulasMenuItemKey : kNumoUIDeleteFormulaMenuItemKey));
}

// Update All and Create Report: the front document has formulas.
void DocumentHasFormulas(IActiveContext*, IActionStateList* list, int32 n, ActionID, IPMUnknown*) {
	InterfacePtr<INumoFormulaList> formulas(NumoUIActionInputs::FrontDocument(), IID_INUMOFORMULALIST);
	// A missing formula list and an empty one come to the same: the entry is disabled and nothing
	// is logged.
	SetState(list, n, formulas && formulas->GetCount() >= 1);
}

// The item names what will be transposed: a square area of more than one cell inside the table, else the table;
// with a merged cell in the way nothing can be.
void Transpose(IActiveContext* activeContext, IActionStateList* list, int32 n, ActionID, IPMUnknown*) {
	// Name and state start as the disabled case and are written once at the end, so this rule sets
	// both on every path, even without a table.
	PMString name;
	int16 state = NumoUIActionStates::kDisabled;
	InterfacePtr<INumoUISelectionSuite> suite = NumoUIActionInputs::UISuite(activeContext);
	InterfacePtr<ITableModel> tableModel = NumoUIActionInputs::SelectedTable(suite);
	if (tableModel) {
		const GridArea total = tableModel->GetTotalArea();
		const GridArea selected = suite->GetSelectedArea();
		// A 3 by 3 block in a 5 by 4 table qualifies. A single cell fails the last test, and a
		// selection covering all of a 4 by 4 table fails the first, so that it is named as the
		// table.
		const bool squareArea = !(selected == total) && selected.ColCount() == selected.RowCount() && selected.ColCount() > 1;
		// A table free of merged cells can be transposed whichever way it is selected. Otherwise
		// only a square area that is itself free of them qualifies: a clean 2 by 2 block is
		// enabled although cells are merged elsewhere, while a 2 by 3 block stays disabled.
		if (!NumoUIActionComponent::HasGridAreaMergedCells(tableModel, total)) {
			state = NumoUIActionStates::kEnabled;
			name = PMString(squareArea ? kNumoUITransposeAreaInTableMenuItemKey : kNumoUITransposeTableMenuItemKey);
		} else if (squareArea && !NumoUIActionComponent::HasGridAreaMergedCells(tableModel, selected)) {
			state = NumoUIActionStates::kEnabled;
			name = PMString(kNumoUITransposeAreaInTableMenuItemKey);
		}
	}
	list->SetNthActionName(n, name);
	list->SetNthActionState(n, state);
}

// Quick functions want more than one cell.
void QuickFunction(IActiveContext* activeContext, IActionStateList* list, int32 n, ActionID, IPMUnknown*) {
	InterfacePtr<INumoUISelectionSuite> suite = NumoUIActionInputs::UISuite(activeContext);
	// Without a selected area the entry is left as the host gave it, not disabled. One row of two
	// cells is enough to enable it, a single cell is not.
	if (!suite || !suite->CanGetSelectedArea()) return;
	const GridArea area = suite->GetSelectedArea();
	SetState(list, n, area.RowCount() > 1 || area.ColCount() > 1);
}

// The label option's item of the current value carries the check mark.
void LabelOption(IActiveContext*, IActionStateList* list, int32 n, ActionID action, IPMUnknown*) {
	// The context comes from the session here, not from the parameter, which this rule ignores.
	IActiveContext* context = NumoUIActionInputs::SessionContext();
	IWorkspace* workspace = context ? context->GetContextWorkspace() : nullptr;
	if (!NUMO_CHECK(workspace)) return;
	InterfacePtr<IIntData> option(workspace, IID_INUMOLABELOPTION);
	if (!NUMO_CHECK(option)) return;
	// The option's value is the action's offset from the first label action: the first item stands
	// for 0, the next for 1. The IDs must therefore stay consecutive and in the order of the
	// values that the draw event handler tests under the same interface ID.
	const int32 value = static_cast<int32>(action.Get() - kNumoUILabelsSelectedTableActionID.Get());
	list->SetNthActionState(n, option->Get() == value ? NumoUIActionStates::kChecked : NumoUIActionStates::kEnabled);
}

// The formula row's context menu names the formula under the mouse, unless it acts on several rows. It counts the
// rows it acts on, not the selected ones: a click outside a selection of two acts on the clicked formula alone.
void FormulaRow(IActiveContext* activeContext, IActionStateList* list, int32 n, ActionID action, IPMUnknown* widget) {
	InterfacePtr<ITreeViewController> treeViewController = NumoUIActionInputs::QueryFormulaList();
	if (!treeViewController) return;
	const NodeIDList rows = NumoUIActionInputs::ClickedRowSet(treeViewController, widget);
	if (rows.empty()) return;
	// The rule serves a range of actions and names two of them; whatever else falls in the range
	// gets the delete texts. An action added to the range needs its own case here.
	const bool convert = action == kNumoUIFormulaTreeNodeConvertToTextActionID;
	if (rows.size() >= 2) {
		list->SetNthActionName(n, PMString(action == kNumoUIFormulaTreeNodeUpdateActionID ? kNumoUIUpdateFormulasMenuItemKey
										   : convert ? kNumoUIConvertFormulasToTextFormulaMenuItemKey
													 : kNumoUIDeleteFormulasMenuItemKey));
		list->SetNthActionState(n, NumoUIActionStates::kEnabled);
		return;
	}
	// Exactly one row is left at this point, so front() is valid. A UID means something only
	// within its database, and the formula is looked up in that of the context's workspace.
	TreeNodePtr<UIDNodeID> uidNodeID(rows.front());
	IWorkspace* workspace = activeContext->GetContextWorkspace();
	InterfacePtr<INumoFormula> formula(::GetDataBase(workspace), uidNodeID->GetUID(), IID_INUMOFORMULA);
	if (!NUMO_CHECK(formula)) return;
	PMString name(action == kNumoUIFormulaTreeNodeUpdateActionID ? kNumoUIUpdateFormulaMenuItemKey
				  : convert ? kNumoUIConvertFormulaFormulaMenuItemKey
							: kNumoUIDeleteFormulaMenuItemKey);
	// The key has to be translated before anything is appended, since the longer string would no
	// longer match it. Marking the result untranslatable then keeps the finished text from being
	// looked up again. For a formula A1+B1 the name becomes the translated command followed by
	// 'A1+B1' in quotes.
	name.Translate();
	name.SetTranslatable(kFalse);
	name.Append(PMString(" '", PMString::kNoTranslateDuringCall));
	name.Append(formula->GetText());
	name.Append(PMString("'", PMString::kNoTranslateDuringCall));
	// Converting needs words on both sides of the formula, so the second half is translated on its
	// own and appended after the closing quote.
	if (convert) {
		PMString toText(kNumoUIToTextFormulaMenuItemKey);
		toText.Translate();
		name.Append(toText);
	}
	list->SetNthActionName(n, name);
	list->SetNthActionState(n, NumoUIActionStates::kEnabled);
}

// New Name and Load Names need a document in front.
void DocumentInFront(IActiveContext* activeContext, IActionStateList* list, int32 n, ActionID, IPMUnknown*) {
	SetState(list, n, activeContext->GetContextDocument() != nullptr);
}

// The table is filled by a lambda that runs once, on the first call; later calls return the same
// array. Value-initialising it first makes each slot without a rule null, which HasRule and Update
// depend on.
const std::array<Rule, kActionCount>& Rules() {
	static const std::array<Rule, kActionCount> rules = [] {
		std::array<Rule, kActionCount> table{};
		// Both ends are included. Nothing checks the bounds or whether a slot is already taken: a
		// later call for the same ID replaces the earlier rule.
		auto set = [&](ActionID first, ActionID last, Rule rule) {
			for (uint32 id = first.Get(); id <= last.Get(); ++id) table[id - kNumoUIFirstActionID.Get()] = rule;
		};
		auto one = [&](ActionID id, Rule rule) { set(id, id, rule); };
		set(kNumoUIRenameTableActionID, kNumoUITableOptions5ActionID, TableSelected);
		// Argument order matters: the text for a flag that is on comes first, so swapping the keys
		// would make the entry announce the state it already has.
		one(kNumoUIShowFormulasActionID, WorkspaceToggle<IID_INUMOSHOWFORMULASBOOLDATA, kHideFormulas, kShowFormulas>);
		one(kNumoUILiveUpdatesActionID,
			WorkspaceToggle<IID_INUMOENABLEUPDATEBOOLDATA, kDisableLiveUpdates, kEnableLiveUpdates>);
		one(kNumoUIConvertFormulaToTextActionID, ConvertFormulaToText);
		one(kNumoUIConvertTextToFormulaActionID, ConvertTextToFormula);
		one(kNumoUINumberFormatOptionsActionID, AlwaysEnabled);
		one(kNumoUISortTableActionID, SortTable);
		one(kNumoUIUpdateFormulasActionID, SelectedFormulas);
		one(kNumoUIUpdateAllFormulasActionID, DocumentHasFormulas);
		one(kNumoUITransposeTableActionID, Transpose);
		one(kNumoUICreateReportActionID, DocumentHasFormulas);
		one(kNumoUIDeleteFormulasActionID, SelectedFormulas);
		set(kNumoUIQuickSumActionID, kNumoUIQuickMaxActionID, QuickFunction);
		set(kNumoUILabelsSelectedTableActionID, kNumoUILabelsOffActionID, LabelOption);
		set(kNumoUIFormulaTreeNodeUpdateActionID, kNumoUIFormulaTreeNodeDeleteActionID, FormulaRow);
		one(kNumoUINewNameActionID, DocumentInFront);
		one(kNumoUILoadNamesActionID, DocumentInFront);
		return table;
	}();
	return rules;
}

Rule RuleOf(ActionID action) {
	// The range test must come before the subtraction, because an ID below the first would
	// otherwise yield an index outside the array.
	if (action < kNumoUIFirstActionID || action > kNumoUILastActionID) return nullptr;
	return Rules()[action.Get() - kNumoUIFirstActionID.Get()];
}

}  // namespace

bool NumoUIActionStates::HasRule(ActionID action) { return RuleOf(action) != nullptr; }

// The list must exist and n must be a valid entry of it. An entry whose action has no rule is left
// untouched.
void NumoUIActionStates::Update(IActiveContext* activeContext, IActionStateList* list, int32 n, IPMUnknown* widget) {
	const ActionID action = list->GetNthAction(n);
	if (Rule rule = RuleOf(action)) rule(activeContext, list, n, action, widget);
}
