#include "NumoUIQuickFunctionAction.h"

#include "CAlert.h"
#include "CmdUtils.h"
#include "ICommand.h"
#include "IIntData.h"
#include "INumoContext.h"
#include "INumoUIPanelUtils.h"
#include "IWideStringData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIActionID.h"
#include "NumoUIActionInputs.h"
#include "NumoUITextFrame.h"
#include "UtilsBoss.h"
#include "WideString.h"

namespace {

const char* FunctionNameKey(ActionID action) {
	if (action == kNumoUIQuickAverageActionID) return "qy14f6kNumoAverageFunctionNameKey";
	if (action == kNumoUIQuickMinActionID) return "qy14f6kNumoMinFunctionNameKey";
	if (action == kNumoUIQuickMaxActionID) return "qy14f6kNumoMaxFunctionNameKey";
	return "qy14f6kNumoSumFunctionNameKey";
}

bool InsertFormula(const UIDRef& story, const PMString& text) {
	InterfacePtr<ICommand> insertFormulaCmd(CmdUtils::CreateCommand(kNumoInsertFormulaCmdBoss));
	if (!NUMO_CHECK(insertFormulaCmd)) return false;
	insertFormulaCmd->SetItemList(UIDList(story));
	InterfacePtr<IIntData> index(insertFormulaCmd, IID_IINTDATA);
	InterfacePtr<IWideStringData> formula(insertFormulaCmd, IID_IWIDESTRINGDATA);
	if (!NUMO_CHECK(index) || !NUMO_CHECK(formula)) return false;
	index->Set(0);
	formula->Set(WideString(text));
	if (!NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(insertFormulaCmd), insertFormulaCmd)) return false;
	const UIDList* made = insertFormulaCmd->GetItemList();
	return NUMO_CHECK(made) && NUMO_CHECK_TRUE(made->Length() == 1);
}

}  // namespace

PMString NumoUIQuickFunctionAction::FormulaText(ActionID action, const PMString& tableName, const GridArea& area) {
	PMString text;
	text.Append(PMString(FunctionNameKey(action)));
	text.Translate();
	text.Append(PMString("(\"", PMString::kNoTranslateDuringCall));
	// A double quote inside the name is written twice, or the name would end there.
	for (textchar c : tableName.GetText()) {
		text.AppendW(c);
		if (c == U'"') text.AppendW(c);
	}
	text.Append(PMString("\".", PMString::kNoTranslateDuringCall));
	Utils<INumoUIPanelUtils> panelUtils;
	text.Append(panelUtils->ConvertIntToLetters(area.leftCol));
	text.AppendNumber(area.topRow + 1);
	text.Append(PMString(":", PMString::kNoTranslateDuringCall));
	text.Append(panelUtils->ConvertIntToLetters(area.rightCol - 1));
	text.AppendNumber(area.bottomRow);
	text.Append(PMString(")", PMString::kNoTranslateDuringCall));
	text.SetTranslatable(kFalse);
	return text;
}

void NumoUIQuickFunctionAction::Run(IActiveContext* activeContext, ActionID action) {
	IDataBase* db = NumoUIActionInputs::FrontDataBase();
	InterfacePtr<INumoUISelectionSuite> suite = NumoUIActionInputs::UISuite(activeContext);
	if (!NUMO_CHECK(suite)) return;
	const GridArea area = suite->GetSelectedArea();
	if (area.ColCount() == 1 && area.RowCount() == 1) return;
	if (!NUMO_CHECK(db)) return;
	InterfacePtr<INumoContext> context(db, suite->GetTableUID(), IID_INUMOCONTEXT);
	if (!NUMO_CHECK(context)) return;
	// A formula outside the table reads its cells by the table's name: without one it could not be made.
	if (context->GetName().IsEmpty()) {
		CAlert::WarningAlert(PMString(kNumoUIQuickFunctionUnnamedTableKey));
		return;
	}
	const PMString text = FormulaText(action, context->GetName(), area);

	// The frame, its tab stop, its formula and the place gun go together or not at all: a frame left behind would
	// stand on no page, yet its formula would count among the document's.
	ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
	UIDRef spline, story;
	if (NumoUITextFrame::NewTextFrame(db, &spline, &story) && NumoUITextFrame::ApplyTabStop(story) &&
		InsertFormula(story, text) && NumoUITextFrame::LoadPlaceGun(spline)) {
		CmdUtils::EndCommandSequence(sequence);
		return;
	}
	CmdUtils::AbortCommandSequence(sequence);
}
