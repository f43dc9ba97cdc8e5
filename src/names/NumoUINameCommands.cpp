/*
 * Builds the commands that add or modify a name, and runs the one that moves it. NameCommand only
 * fills a command in and leaves the processing to its caller; MoveName processes its own and reads
 * the outcome from its item list.
 */
#include "NumoUINameCommands.h"

#include "CmdUtils.h"
#include "IIntData.h"
#include "INumoName.h"
#include "IUIDData.h"
#include "IWideStringData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"

ICommand* NumoUINameCommands::NameCommand(const ClassID& commandClass, const UIDRef& item, const PMString& name,
										  const PMString& comment, const PMString& formula) {
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(commandClass));
	if (!NUMO_CHECK(cmd)) return nullptr;
	cmd->SetItemList(UIDList(item));
	InterfacePtr<INumoName> nameData(cmd, IID_INUMONAME);
	if (!NUMO_CHECK(nameData)) return nullptr;
	nameData->SetName(name);
	nameData->SetComment(comment);
	InterfacePtr<IWideStringData> wStringData(cmd, IID_IWIDESTRINGDATA);
	if (!NUMO_CHECK(wStringData)) return nullptr;
	wStringData->Set(WideString(formula));
	// forget() passes the reference to the caller; on the early returns above, cmd releases the
	// unfinished command instead.
	return cmd.forget();
}

ErrorCode NumoUINameCommands::MoveName(const UIDRef& name, const UIDRef& context, UIDRef* moved) {
	InterfacePtr<ICommand> moveNameCmd(CmdUtils::CreateCommand(kNumoMoveNameCmdBoss));
	if (!NUMO_CHECK(moveNameCmd)) return kFailure;
	moveNameCmd->SetItemList(UIDList(name));
	InterfacePtr<IUIDData> uidData(moveNameCmd, IID_IUIDDATA);
	InterfacePtr<IIntData> intData(moveNameCmd, IID_IINTDATA);
	if (!NUMO_CHECK(uidData) || !NUMO_CHECK(intData)) return kFailure;
	uidData->Set(context);
	intData->Set(0);
	const ErrorCode result = CmdUtils::ProcessCommand(moveNameCmd);
	if (!NUMO_CHECK_COMMAND(result, moveNameCmd)) return result;
	const UIDList* items = moveNameCmd->GetItemList();
	// The UID is paired with the name's own database, and an empty list gives kInvalidUID. When
	// the command fails, moved keeps its old value.
	if (moved) *moved = UIDRef(name.GetDataBase(), items && !items->IsEmpty() ? items->First() : kInvalidUID);
	return kSuccess;
}
