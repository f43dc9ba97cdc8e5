/*
 * Serves two buttons with one drop target and tells them apart by widget ID, for the cursor when a
 * drag enters and for the action at the drop. A drop first internalizes the names flavour, then
 * reads the dragged UIDs, and then hands the work to AsOneChange, whose error code goes back to
 * the caller. The hilite is kept apart from this and follows the drag's moves and its leaving.
 */
#include "CDragDropTarget.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "DataObjectIterator.h"
#include "IControlView.h"
#include "IDragDropController.h"
#include "INumoContextAccess.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUINamesDrop.h"
#include "NumoUINamesPanelID.h"
#include "PlugInRegistration.h"

namespace {

constexpr int32 kMoveCursorID = 0x173;
constexpr int32 kCopyCursorID = 0x175;

}  // namespace

// The New name and trash buttons take dragged names: New copies each into its own context, the trash deletes them
// all by one command. While a drag is over a button of the roll-over class, the button shows itself hilited.
class NumoUINamesRollOverIconButtonDragDropTarget : public CDragDropTarget {
public:
	explicit NumoUINamesRollOverIconButtonDragDropTarget(IPMUnknown* boss) : CDragDropTarget(boss) {}
	~NumoUINamesRollOverIconButtonDragDropTarget() override = default;

	DragDrop::TargetResponse CouldAcceptTypes(DataObjectIterator* dataIter, const IDragDropSource*,
											  const IDragDropController*) const override {
		return NumoUINamesDrop::AcceptNames(dataIter, 1);
	}

	void DoDragEnter() override {
		InterfacePtr<IControlView> buttonControlView(this, IID_ICONTROLVIEW);
		if (!NUMO_CHECK(buttonControlView)) return;
		InterfacePtr<IDragDropController> dragDropController(GetExecutionContextSession(), IID_IDRAGDROPCONTROLLER);
		if (!NUMO_CHECK(dragDropController)) return;
		CursorSpec cursor;
		// Any widget other than the New name button gets the move cursor, just as any other one
		// deletes in ProcessDragDropCommand; the two tests must stay in step.
		cursor.cursorID = buttonControlView->GetWidgetID() == kNumoUINewNameButtonWidgetID ? kCopyCursorID : kMoveCursorID;
		dragDropController->SetTrackingCursor(cursor);
	}

	void DoDragWithin(const PMPoint&) override { RollOver(kTrue); }
	void DoDragLeave() override { RollOver(kFalse); }

	ErrorCode ProcessDragDropCommand(IDragDropController* controller, DragDrop::eCommandType) override {
		// The dragged data is brought in before DraggedNames reads it from the controller. A
		// failure here is returned with its own code, before anything in the document changes.
		if (const ErrorCode internalized = controller->InternalizeDrag(0, kNumoUINamesFlavor); internalized != kSuccess)
			return internalized;
		UIDList dragged;
		if (!NumoUINamesDrop::DraggedNames(controller, dragged)) return kFailure;
		InterfacePtr<IControlView> buttonControlView(this, IID_ICONTROLVIEW);
		if (!NUMO_CHECK(buttonControlView)) return kFailure;
		if (buttonControlView->GetWidgetID() == kNumoUINewNameButtonWidgetID)
			return NumoUINamesDrop::AsOneChange([&] { return CopyIntoOwnContexts(dragged); });
		return NumoUINamesDrop::AsOneChange([&] { return Delete(dragged); });
	}

private:
	void RollOver(bool16 hilite) {
		// The boss class is tested, not the widget ID: on a boss of another class this target
		// still takes drops but leaves the button's look alone.
		if (::GetClass(this) != kNumoUINamesRollOverIconButtonBoss) return;
		InterfacePtr<IControlView> buttonControlView(this, IID_ICONTROLVIEW);
		if (!NUMO_CHECK(buttonControlView)) return;
		buttonControlView->Hilite(hilite);
		buttonControlView->Invalidate();
	}

	static ErrorCode CopyIntoOwnContexts(const UIDList& dragged) {
		for (int32 i = 0; i < dragged.Length(); ++i) {
			const UIDRef name = dragged.GetRef(i);
			// The drag source puts the whole tree selection in the list, contexts included. With a
			// context and two names dragged, the loop runs three times and makes two copies.
			if (!NumoUINamesDrop::IsName(name)) continue;
			InterfacePtr<INumoContextAccess> contextAccess(name, IID_INUMOCONTEXTACCESS);
			if (!NUMO_CHECK(contextAccess)) return kFailure;
			// The first failure ends the loop, so later names are not tried, and its code reaches
			// AsOneChange as the result of the whole change.
			if (const ErrorCode copied = NumoUINamesDrop::CopyName(name, contextAccess->GetContextRef()); copied != kSuccess)
				return copied;
		}
		return kSuccess;
	}

	// One command for every dragged UID; the model passes over the contexts among them.
	static ErrorCode Delete(const UIDList& dragged) {
		InterfacePtr<ICommand> deleteNameCmd(CmdUtils::CreateCommand(kNumoDeleteNameCmdBoss));
		if (!NUMO_CHECK(deleteNameCmd)) return kFailure;
		deleteNameCmd->SetItemList(dragged);
		// Kept in a variable because it is needed twice: for the check's report and as the result
		// for AsOneChange.
		const ErrorCode result = CmdUtils::ProcessCommand(deleteNameCmd);
		NUMO_CHECK_COMMAND(result, deleteNameCmd);
		return result;
	}
};

REGISTER_PMINTERFACE(NumoUINamesRollOverIconButtonDragDropTarget, kNumoUINamesRollOverIconButtonDragDropTargetImpl);
