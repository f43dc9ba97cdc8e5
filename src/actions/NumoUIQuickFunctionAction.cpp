#include "NumoUIQuickFunctionAction.h"

#include <memory>

#include "AttributeBossList.h"
#include "CAlert.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "ICommand.h"
#include "ICreateFrameData.h"
#include "IHierarchy.h"
#include "IIntData.h"
#include "ILoadPlaceGunCmdData.h"
#include "IMultiColumnTextFrame.h"
#include "INewPageItemCmdData.h"
#include "INumoContext.h"
#include "INumoUIPanelUtils.h"
#include "ITextAttrTabSettings.h"
#include "ITextModelCmds.h"
#include "IWideStringData.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIActionID.h"
#include "NumoUIActionInputs.h"
#include "PlaceGunIDs.h"
#include "UtilsBoss.h"
#include "WideString.h"

namespace {

const char* FunctionNameKey(ActionID action) {
	if (action == kNumoUIQuickAverageActionID) return "qy14f6kNumoAverageFunctionNameKey";
	if (action == kNumoUIQuickMinActionID) return "qy14f6kNumoMinFunctionNameKey";
	if (action == kNumoUIQuickMaxActionID) return "qy14f6kNumoMaxFunctionNameKey";
	return "qy14f6kNumoSumFunctionNameKey";
}

// A new text frame on no page showing a new story; the spline and the story, or false.
bool NewTextFrame(IDataBase* db, UIDRef* spline, UIDRef* story) {
	InterfacePtr<ICommand> createFrameCmd(CmdUtils::CreateCommand(kCreateTextFrameCmdBoss));
	if (!NUMO_CHECK(createFrameCmd)) return false;
	InterfacePtr<ICreateFrameData> createFrameData(createFrameCmd, IID_ICREATEFRAMEDATA);
	if (!NUMO_CHECK(createFrameData)) return false;
	createFrameData->SetStory(kInvalidUID);
	InterfacePtr<INewPageItemCmdData> newPageItemCmdData(createFrameCmd, IID_INEWPAGEITEMCMDDATA);
	if (!NUMO_CHECK(newPageItemCmdData)) return false;
	newPageItemCmdData->Set(db, kSplineItemBoss, kInvalidUID, K2Vector<PMPoint>{PMPoint(100, 100), PMPoint(200, 200)});
	if (!NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(createFrameCmd), createFrameCmd)) return false;
	const UIDList* made = createFrameCmd->GetItemList();
	if (!NUMO_CHECK(made) || !NUMO_CHECK_TRUE(made->Length() == 1)) return false;
	*spline = made->GetRef(0);
	InterfacePtr<IHierarchy> hierarchy(*spline, IID_IHIERARCHY);
	if (!NUMO_CHECK(hierarchy)) return false;
	InterfacePtr<IHierarchy> child(hierarchy->QueryChild(0));
	InterfacePtr<IMultiColumnTextFrame> frame(child, IID_IMULTICOLUMNTEXTFRAME);
	if (!NUMO_CHECK(frame)) return false;
	*story = UIDRef(db, frame->GetTextModelUID());
	return true;
}

// The story's one tab stop, at 72 points.
bool ApplyTabStop(const UIDRef& story) {
	InterfacePtr<ITextModelCmds> textModelCmds(story, IID_ITEXTMODELCMDS);
	if (!NUMO_CHECK(textModelCmds)) return false;
	TabStop tabStop;
	tabStop.position = 72;
	tabStop.alignment = TabStop::kTabAlignLeft;
	tabStop.alignChar = TabStop::tl_DefaultAlignChar;
	InterfacePtr<ITextAttrTabSettings> tabSettings(
		static_cast<ITextAttrTabSettings*>(CreateObject(kTextAttrTabsBoss, IID_ITEXTATTRTABSETTINGS)));
	if (!NUMO_CHECK(tabSettings)) return false;
	tabSettings->SetTabStopTable(TabStopTable{tabStop});
	auto attributes = std::make_shared<AttributeBossList>();
	attributes->ApplyAttribute(tabSettings, kInvalidClass);
	InterfacePtr<ICommand> applyCmd(textModelCmds->ApplyCmd(0, 0, attributes, kParaAttrStrandBoss));
	if (!NUMO_CHECK(applyCmd)) return false;
	return NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(applyCmd), applyCmd);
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

bool LoadPlaceGun(const UIDRef& spline) {
	InterfacePtr<ICommand> loadPlaceGunCmd(CmdUtils::CreateCommand(kLoadPlaceGunCmdBoss));
	if (!NUMO_CHECK(loadPlaceGunCmd)) return false;
	loadPlaceGunCmd->SetItemList(UIDList(spline));
	InterfacePtr<ILoadPlaceGunCmdData> loadPlaceGunCmdData(loadPlaceGunCmd, IID_ILOADPLACEGUNCMDDATA);
	if (!NUMO_CHECK(loadPlaceGunCmdData)) return false;
	loadPlaceGunCmdData->Set(kTrue);
	return NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(loadPlaceGunCmd), loadPlaceGunCmd);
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
	if (NewTextFrame(db, &spline, &story) && ApplyTabStop(story) && InsertFormula(story, text) && LoadPlaceGun(spline)) {
		CmdUtils::EndCommandSequence(sequence);
		return;
	}
	CmdUtils::AbortCommandSequence(sequence);
}
