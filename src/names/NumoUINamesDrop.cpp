/*
 * Takes dragged names from the drag's acceptance to a finished change in the model. AcceptNames
 * judges the drag by its flavour, DraggedNames fetches the UIDs, and CopyName issues one add
 * command for a name. CopyName shows no alert but returns its error; run inside AsOneChange, that
 * error becomes a rollback and a message.
 */
#include "NumoUINamesDrop.h"

#include "CAlert.h"
#include "CmdUtils.h"
#include "ErrorUtils.h"
#include "IDataExchangeHandler.h"
#include "INumoFormula.h"
#include "INumoName.h"
#include "INumoUIPanelUtils.h"
#include "IUIDListData.h"
#include "IWideStringData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUINameCommands.h"
#include "NumoUINamesPanelID.h"
#include "UtilsBoss.h"

DragDrop::TargetResponse NumoUINamesDrop::AcceptNames(DataObjectIterator* dataIter, int32 third) {
	if (!dataIter) return DragDrop::kWontAcceptTargetResponse;
	const DragDrop::DataExchangeResponse response = dataIter->FlavorExistsWithPriorityInAllObjects(kNumoUINamesFlavor);
	if (!response.canDo) return DragDrop::kWontAcceptTargetResponse;
	return DragDrop::TargetResponse(response, 1, 0, third, 0);
}

bool NumoUINamesDrop::DraggedNames(IDragDropController* controller, UIDList& names) {
	InterfacePtr<IDataExchangeHandler> dataExchangeHandler(controller->QueryHandler(kNumoUINamesFlavor));
	if (!NUMO_CHECK(dataExchangeHandler)) return false;
	InterfacePtr<IUIDListData> dragedItemUIDListData(dataExchangeHandler, IID_IUIDLISTDATA);
	if (!NUMO_CHECK(dragedItemUIDListData)) return false;
	const UIDList* dragedItemList = dragedItemUIDListData->GetRef();
	if (!NUMO_CHECK(dragedItemList)) return false;
	// The list is copied, so names does not depend on the handler's data once the references held
	// here are released.
	names = *dragedItemList;
	return true;
}

bool NumoUINamesDrop::IsName(const UIDRef& uid) {
	InterfacePtr<INumoName> name(uid, IID_INUMONAME);
	return name != nullptr;
}

ErrorCode NumoUINamesDrop::CopyName(const UIDRef& nameRef, const UIDRef& context) {
	InterfacePtr<INumoName> originalName(nameRef, IID_INUMONAME);
	if (!NUMO_CHECK(originalName)) return kFailure;
	InterfacePtr<INumoFormula> originalFormula(originalName, IID_INUMOFORMULA);
	if (!NUMO_CHECK(originalFormula)) return kFailure;
	UIDRef target(context);
	const PMString copy = Utils<INumoUIPanelUtils>()->GetUniqueNameForCopyName(originalName->GetName(), target);
	// Every copy name is taken: no name is made twice.
	if (copy.IsEmpty()) return kNumoNameExistsErrorCode;
	InterfacePtr<ICommand> addNameCmd(NumoUINameCommands::NameCommand(
		kNumoAddNameCmdBoss, context, copy, originalName->GetComment(), PMString(originalFormula->GetText())));
	if (!NUMO_CHECK(addNameCmd)) return kFailure;
	const ErrorCode result = CmdUtils::ProcessCommand(addNameCmd);
	// The check does not alter the flow: success or failure, the command's own code goes back to
	// the caller.
	NUMO_CHECK_COMMAND(result, addNameCmd);
	return result;
}

ErrorCode NumoUINamesDrop::AsOneChange(const std::function<ErrorCode()>& commands) {
	ICommandSequence* sequence = CmdUtils::BeginCommandSequence();
	const ErrorCode result = commands();
	if (result == kSuccess) {
		CmdUtils::EndCommandSequence(sequence);
		return kSuccess;
	}
	// Any code but kSuccess undoes the whole drop: if commands makes two copies and returns the
	// second one's error, the first copy goes too. The alert comes after this, when the sequence
	// is no longer open.
	CmdUtils::AbortCommandSequence(sequence);
	PMString message = ErrorUtils::PMGetErrorString(result, nil);
	message.Translate();
	// Marks the text as final, so the alert does not treat it as a key to translate again.
	message.SetTranslated();
	CAlert::WarningAlert(message);
	return result;
}
