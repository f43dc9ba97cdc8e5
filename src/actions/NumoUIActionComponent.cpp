/*
 * Routes menu actions to the code that carries them out, and offers static helpers for merged
 * cells, special characters and new names. DoAction sorts out two ranges of IDs first and looks up
 * the rest in a table of handlers, indexed by the distance from the first action ID. The table is
 * built once and is the only state kept between calls; the handlers get what they need as
 * arguments. UpdateActionStates hands the entries of the host's list to NumoUIActionStates one by
 * one.
 */
#include "NumoUIActionComponent.h"

#include <array>

#include "CmdUtils.h"
#include "IActionStateList.h"
#include "ICommand.h"
#include "INumoName.h"
#include "ITableModel.h"
#include "IWideStringData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIActionID.h"
#include "NumoUIActionStates.h"
#include "NumoUIDialogActions.h"
#include "NumoUIFormulaActions.h"
#include "NumoUILoadNamesAction.h"
#include "NumoUIQuickFunctionAction.h"
#include "NumoUITextInsertionActions.h"
#include "NumoUITransposeAction.h"
#include "NumoUIWorkspaceActions.h"
#include "PlugInRegistration.h"

namespace {

using Handler = void (*)(IActiveContext* activeContext, ActionID action, IPMUnknown* widget);

// Both ends count, hence the + 1: IDs from 10 to 14 would need 5 places. An ID without a handler
// still takes up a place.
constexpr std::size_t kActionCount = kNumoUILastActionID.Get() - kNumoUIFirstActionID.Get() + 1;

// Which handler carries out each action of the table; the recently used functions and the special characters are
// sorted out by their ranges before it.
const std::array<Handler, kActionCount>& Handlers() {
	static const std::array<Handler, kActionCount> handlers = [] {
		// The braces set the places to null, so an ID that gets no handler below stays null and
		// DoAction does nothing for it.
		std::array<Handler, kActionCount> table{};
		// Both first and last are included. They must lie between kNumoUIFirstActionID and
		// kNumoUILastActionID, as the index is not checked, and a later call replaces what an
		// earlier one set for the same ID.
		auto set = [&](ActionID first, ActionID last, Handler handler) {
			for (uint32 id = first.Get(); id <= last.Get(); ++id) table[id - kNumoUIFirstActionID.Get()] = handler;
		};
		auto one = [&](ActionID id, Handler handler) { set(id, id, handler); };
		// The lambdas capture nothing, which is what lets them convert to the plain function
		// pointer of Handler.
		one(kNumoUIRenameTableActionID, [](IActiveContext* c, ActionID, IPMUnknown*) {
			NumoUIDialogActions::RenameTable(c);
		});
		set(kNumoUITableOptions1ActionID, kNumoUITableOptions5ActionID, [](IActiveContext*, ActionID a, IPMUnknown*) {
			NumoUIDialogActions::TableOptions(a);
		});
		one(kNumoUIShowFormulasActionID, [](IActiveContext* c, ActionID, IPMUnknown*) {
			NumoUIWorkspaceActions::ToggleShowFormulas(c);
		});
		one(kNumoUILiveUpdatesActionID, [](IActiveContext* c, ActionID, IPMUnknown*) {
			NumoUIWorkspaceActions::ToggleLiveUpdates(c);
		});
		one(kNumoUIConvertFormulaToTextActionID, [](IActiveContext* c, ActionID, IPMUnknown* w) {
			NumoUIFormulaActions::ConvertFormulaToText(c, w);
		});
		one(kNumoUIConvertTextToFormulaActionID, [](IActiveContext* c, ActionID, IPMUnknown*) {
			NumoUIFormulaActions::ConvertTextToFormula(c);
		});
		one(kNumoUINumberFormatOptionsActionID, [](IActiveContext* c, ActionID, IPMUnknown*) {
			NumoUIDialogActions::NumberFormatOptions(c);
		});
		one(kNumoUISortTableActionID, [](IActiveContext* c, ActionID, IPMUnknown*) { NumoUIDialogActions::SortTable(c); });
		// Updating and deleting the selected formulas share one function, so the action ID goes
		// along to tell it which is meant.
		one(kNumoUIUpdateFormulasActionID, [](IActiveContext* c, ActionID a, IPMUnknown*) {
			NumoUIFormulaActions::UpdateOrDeleteSelected(c, a);
		});
		one(kNumoUIUpdateAllFormulasActionID, [](IActiveContext* c, ActionID, IPMUnknown*) {
			NumoUIFormulaActions::UpdateAll(c);
		});
		one(kNumoUITransposeTableActionID, [](IActiveContext* c, ActionID, IPMUnknown*) {
			NumoUITransposeAction::Transpose(c);
		});
		one(kNumoUICreateReportActionID, [](IActiveContext*, ActionID, IPMUnknown*) { NumoUIDialogActions::CreateReport(); });
		one(kNumoUIDeleteFormulasActionID, [](IActiveContext* c, ActionID a, IPMUnknown*) {
			NumoUIFormulaActions::UpdateOrDeleteSelected(c, a);
		});
		set(kNumoUIQuickSumActionID, kNumoUIQuickMaxActionID, [](IActiveContext* c, ActionID a, IPMUnknown*) {
			NumoUIQuickFunctionAction::Run(c, a);
		});
		set(kNumoUILabelsSelectedTableActionID, kNumoUILabelsOffActionID, [](IActiveContext*, ActionID a, IPMUnknown*) {
			NumoUIWorkspaceActions::ChooseLabelOption(a);
		});
		one(kNumoUIInsertFunctionActionID, [](IActiveContext*, ActionID, IPMUnknown*) {
			NumoUIDialogActions::InsertFunction();
		});
		one(kNumoUIFormulaOptionsActionID, [](IActiveContext*, ActionID, IPMUnknown*) {
			NumoUIDialogActions::FormulaOptions();
		});
		set(kNumoUIFormulaTreeNodeUpdateActionID, kNumoUIFormulaTreeNodeDeleteActionID, NumoUIFormulaActions::FormulaRow);
		one(kNumoUINewNameActionID, [](IActiveContext* c, ActionID, IPMUnknown* w) { NumoUIDialogActions::NewName(c, w); });
		one(kNumoUILoadNamesActionID, [](IActiveContext* c, ActionID, IPMUnknown*) { NumoUILoadNamesAction::Run(c); });
		return table;
	}();
	return handlers;
}

}  // namespace

void NumoUIActionComponent::UpdateActionStates(IActiveContext* activeContext, IActionStateList* listToUpdate,
											   SysPoint, IPMUnknown* widget) {
	if (!NUMO_CHECK(activeContext) || !NUMO_CHECK(listToUpdate)) return;
	// Entries are passed by index together with the list, so Update can work on the entry in
	// place.
	for (int32 i = 0; i < listToUpdate->Length(); ++i) NumoUIActionStates::Update(activeContext, listToUpdate, i, widget);
}

void NumoUIActionComponent::DoAction(IActiveContext* activeContext, ActionID actionID, SysPoint, IPMUnknown* widget) {
	// The two ranges are tested before the table's bounds, so their IDs never reach the table,
	// wherever the ranges lie.
	if (actionID >= kNumoUIFirstRecentFunctionActionID && actionID <= kNumoUISecondRecentFunctionActionID) {
		NumoUITextInsertionActions::InsertRecentFunction(actionID);
		return;
	}
	if (actionID >= kNumoUIFirstSpecialCharacterActionID && actionID <= kNumoUILastSpecialCharacterActionID) {
		NumoUITextInsertionActions::InsertSpecialCharacter(actionID, widget);
		return;
	}
	// Both bounds are needed before the lookup: an ID under the first would wrap round in the
	// unsigned subtraction to a huge index.
	if (actionID < kNumoUIFirstActionID || actionID > kNumoUILastActionID) return;
	// A null place in the table means that the action has no handler, and the call ends without
	// effect.
	if (Handler handler = Handlers()[actionID.Get() - kNumoUIFirstActionID.Get()]) handler(activeContext, actionID, widget);
}

// Stops at the first merged address. The bottom row and right column are not part of the area:
// rows 2 to 5 and columns 1 to 3 mean rows 2, 3, 4 and columns 1, 2, so at most six questions. An
// empty area gives kFalse, and so does a null model.
bool16 NumoUIActionComponent::HasGridAreaMergedCells(ITableModel* tableModel, GridArea area) {
	if (!NUMO_CHECK(tableModel)) return kFalse;
	// An address of a merged cell, its anchor included: an anchor whose cell reaches out of the area cuts the cell
	// as much as an address inside it does. One question per address, as a menu asks this of every cell each time.
	for (int32 i = 0; i < area.bottomRow - area.topRow; ++i)
		for (int32 j = 0; j < area.rightCol - area.leftCol; ++j) {
			const GridSpan span = tableModel->GetCellSpan(GridAddress(area.topRow + i, area.leftCol + j));
			if (span.rowSpan != 1 || span.colSpan != 1) return kTrue;
		}
	return kFalse;
}

// The code is found by the ID's distance from the first special character: first + 3 gives "^e".
// The blank entries, at 8, 13, 22 and 27, hold the places of IDs without a code; taking one out
// would shift the codes after it.
PMString NumoUIActionComponent::ActionIDToMetaChar(ActionID actionID) {
	// Codes of the special characters from kNumoUIFirstSpecialCharacterActionID on; "  " where there is none.
	static constexpr const char* kCodes[] = {
		"^8", "^^", "^2", "^e", "^7", "^r", "^6", "^d", "  ", "^_", "^=", "^-", "^~", "  ", "^m",
		"^>", "^f", "^|", "^s", "^<", "^/", "^.", "  ", "^{", "^}", "^[", "^]", "  ", "^t",
	};
	const uint32 first = kNumoUIFirstSpecialCharacterActionID.Get();
	// The lower bound is tested first because the unsigned subtraction would wrap for a smaller
	// ID. The table has 29 codes, so a distance of 29 or more gives blanks as well.
	if (actionID.Get() < first || actionID.Get() - first >= std::size(kCodes))
		return PMString("  ", PMString::kNoTranslateDuringCall);
	PMString code(kCodes[actionID.Get() - first], PMString::kNoTranslateDuringCall);
	// The code is to be inserted as it stands, so it must not be taken for a key and translated.
	code.SetTranslatable(kFalse);
	return code;
}

// Makes the command, fills in its context, name, comment and formula, and processes it last, since
// the command works from the data it carries. A return before ProcessCommand leaves the name table
// as it was.
ErrorCode NumoUIActionComponent::AddName(UIDRef& context, PMString name, PMString comment, WideString formula) {
	// The InterfacePtr holds the command's reference and releases it on every way out, the early
	// returns included.
	InterfacePtr<ICommand> addNameCmd(CmdUtils::CreateCommand(kNumoAddNameCmdBoss));
	if (!NUMO_CHECK(addNameCmd)) return kFailure;
	addNameCmd->SetItemList(UIDList(context));
	InterfacePtr<INumoName> nameData(addNameCmd, IID_INUMONAME);
	if (!NUMO_CHECK(nameData)) return kFailure;
	nameData->SetName(name);
	nameData->SetComment(comment);
	InterfacePtr<IWideStringData> formulaData(addNameCmd, IID_IWIDESTRINGDATA);
	if (!NUMO_CHECK(formulaData)) return kFailure;
	formulaData->Set(formula);
	if (!NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(addNameCmd), addNameCmd)) return kFailure;
	return kSuccess;
}

// Ties the class to the implementation ID under which the host creates it.
REGISTER_PMINTERFACE(NumoUIActionComponent, kNumoUIActionComponentImpl);
