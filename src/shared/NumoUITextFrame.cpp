/*
 * Makes a text frame, sets its tab stop and loads it for placing, each through a host command.
 * NewTextFrame comes first, because the story it returns goes to ApplyTabStop and the spline to
 * LoadPlaceGun. The methods keep no state between them, so the caller carries both references.
 */
#include "NumoUITextFrame.h"

#include <memory>

#include "AttributeBossList.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "ICommand.h"
#include "ICreateFrameData.h"
#include "IHierarchy.h"
#include "ILoadPlaceGunCmdData.h"
#include "IMultiColumnTextFrame.h"
#include "INewPageItemCmdData.h"
#include "ITextAttrTabSettings.h"
#include "ITextModelCmds.h"
#include "InterfacePtr.h"
#include "LayoutIDs.h"
#include "NumoCheck.h"
#include "PlaceGunIDs.h"
#include "TextIDs.h"

bool NumoUITextFrame::NewTextFrame(IDataBase* db, UIDRef* spline, UIDRef* story) {
	InterfacePtr<ICommand> createFrameCmd(CmdUtils::CreateCommand(kCreateTextFrameCmdBoss));
	if (!NUMO_CHECK(createFrameCmd)) return false;
	InterfacePtr<ICreateFrameData> createFrameData(createFrameCmd, IID_ICREATEFRAMEDATA);
	if (!NUMO_CHECK(createFrameData)) return false;
	// No existing story is named, so the frame comes with a new one.
	createFrameData->SetStory(kInvalidUID);
	InterfacePtr<INewPageItemCmdData> newPageItemCmdData(createFrameCmd, IID_INEWPAGEITEMCMDDATA);
	if (!NUMO_CHECK(newPageItemCmdData)) return false;
	// The invalid parent keeps the frame off every page. The points are opposite corners: 200 -
	// 100 gives 100 points each way.
	newPageItemCmdData->Set(db, kSplineItemBoss, kInvalidUID, K2Vector<PMPoint>{PMPoint(100, 100), PMPoint(200, 200)});
	if (!NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(createFrameCmd), createFrameCmd)) return false;
	// The new item is known only after the command has run, so the list is read here and not
	// earlier.
	const UIDList* made = createFrameCmd->GetItemList();
	if (!NUMO_CHECK(made) || !NUMO_CHECK_TRUE(made->Length() == 1)) return false;
	*spline = made->GetRef(0);
	// From here on a false answer can leave the spline set and the story unwritten; callers must
	// not use either after a failure.
	InterfacePtr<IHierarchy> hierarchy(*spline, IID_IHIERARCHY);
	if (!NUMO_CHECK(hierarchy)) return false;
	// The story is reached through the spline's first child, which carries the text frame
	// interface.
	InterfacePtr<IHierarchy> child(hierarchy->QueryChild(0));
	InterfacePtr<IMultiColumnTextFrame> frame(child, IID_IMULTICOLUMNTEXTFRAME);
	if (!NUMO_CHECK(frame)) return false;
	*story = UIDRef(db, frame->GetTextModelUID());
	return true;
}

bool NumoUITextFrame::ApplyTabStop(const UIDRef& story) {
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
	// The range is empty at position 0, and the target is the paragraph strand because tab
	// settings belong to paragraphs. PlaceReport calls this before it inserts its text.
	InterfacePtr<ICommand> applyCmd(textModelCmds->ApplyCmd(0, 0, attributes, kParaAttrStrandBoss));
	if (!NUMO_CHECK(applyCmd)) return false;
	return NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(applyCmd), applyCmd);
}

bool NumoUITextFrame::LoadPlaceGun(const UIDRef& spline) {
	InterfacePtr<ICommand> loadPlaceGunCmd(CmdUtils::CreateCommand(kLoadPlaceGunCmdBoss));
	if (!NUMO_CHECK(loadPlaceGunCmd)) return false;
	loadPlaceGunCmd->SetItemList(UIDList(spline));
	InterfacePtr<ILoadPlaceGunCmdData> loadPlaceGunCmdData(loadPlaceGunCmd, IID_ILOADPLACEGUNCMDDATA);
	if (!NUMO_CHECK(loadPlaceGunCmdData)) return false;
	loadPlaceGunCmdData->Set(kTrue);
	return NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(loadPlaceGunCmd), loadPlaceGunCmd);
}
