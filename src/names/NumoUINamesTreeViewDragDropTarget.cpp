#include "CTreeViewDragDropTarget.h"
#include "CmdUtils.h"
#include "DataObjectIterator.h"
#include "IControlView.h"
#include "IDragDropController.h"
#include "IIntData.h"
#include "INumoContextAccess.h"
#include "INumoContextMgr.h"
#include "ITreeNodeIDData.h"
#include "IUIDData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUINameCommands.h"
#include "NumoUINamesDrop.h"
#include "NumoUINamesModel.h"
#include "NumoUINamesPanelID.h"
#include "NumoUIPanels.h"
#include "PlugInRegistration.h"
#include "UIDNodeID.h"

// The names tree takes dragged names: dropped on a row they move into that row's context, or, when the drop
// copies, are copied there under free copy names. Each name is judged by its own context; the contexts dragged along
// with names are passed over. The drop is one change: a command that fails takes back the others, and says why.
class NumoUINamesTreeViewDragDropTarget : public CTreeViewDragDropTarget {
public:
	explicit NumoUINamesTreeViewDragDropTarget(IPMUnknown* boss) : CTreeViewDragDropTarget(boss) {}
	~NumoUINamesTreeViewDragDropTarget() override = default;

	DragDrop::TargetResponse CouldAcceptTypes(DataObjectIterator* dataIter, const IDragDropSource*,
											  const IDragDropController*) const override {
		return NumoUINamesDrop::AcceptNames(dataIter, 0);
	}

	IControlView* GetTarget(IControlView* treeView, int32* row, const PMPoint& where) override {
		fTargetNodeView = CTreeViewDragDropTarget::GetTarget(treeView, row, where);
		return fTargetNodeView;
	}

	ErrorCode ProcessDragDropCommand(IDragDropController* controller, DragDrop::eCommandType) override {
		// Below the last row nothing is under the drop.
		if (!fTargetNodeView) return kFailure;
		if (const ErrorCode internalized = controller->InternalizeDrag(0, kNumoUINamesFlavor); internalized != kSuccess)
			return internalized;
		IDataBase* dataBase = NumoUIPanels::FrontDataBase();
		if (!NUMO_CHECK(dataBase)) return kFailure;
		UIDRef target;
		if (!TargetContext(dataBase, target)) return kFailure;
		UIDList dragged;
		if (!NumoUINamesDrop::DraggedNames(controller, dragged)) return kFailure;
		if (!::numo::CheckTrue(dragged.size() > 0, __FILE__, __LINE__, "dragedItemList->size() > 0")) return kFailure;
		const bool copy = controller->IsDragCopy();
		return NumoUINamesDrop::AsOneChange([&] { return copy ? Copy(dragged, target) : Move(dragged, target); });
	}

private:
	// The row's context, or the context that holds the row's name.
	bool TargetContext(IDataBase* dataBase, UIDRef& target) const {
		InterfacePtr<ITreeNodeIDData> treeNodeData(fTargetNodeView, IID_ITREENODEIDDATA);
		if (!NUMO_CHECK(treeNodeData)) return false;
		TreeNodePtr<UIDNodeID> targetUIDNodeID(treeNodeData->Get());
		if (!NUMO_CHECK(targetUIDNodeID.get())) return false;
		InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
		if (!NUMO_CHECK(contextMgr)) return false;
		UID context = targetUIDNodeID->GetUID();
		if (!NumoUINamesModel::IsContext(contextMgr, context)) {
			InterfacePtr<INumoContextAccess> targetContextAccess(dataBase, context, IID_INUMOCONTEXTACCESS);
			if (!NUMO_CHECK(targetContextAccess)) return false;
			context = targetContextAccess->GetContextUID();
		}
		target = UIDRef(dataBase, context);
		return true;
	}

	static ErrorCode Copy(const UIDList& dragged, const UIDRef& target) {
		for (int32 i = 0; i < dragged.Length(); ++i) {
			if (!NumoUINamesDrop::IsName(dragged.GetRef(i))) continue;
			if (const ErrorCode copied = NumoUINamesDrop::CopyName(dragged.GetRef(i), target); copied != kSuccess)
				return copied;
		}
		return kSuccess;
	}

	// A name that is in the target context already stays where it is.
	static ErrorCode Move(const UIDList& dragged, const UIDRef& target) {
		for (int32 i = 0; i < dragged.Length(); ++i) {
			const UIDRef name = dragged.GetRef(i);
			if (!NumoUINamesDrop::IsName(name)) continue;
			InterfacePtr<INumoContextAccess> sourceContextAccess(name, IID_INUMOCONTEXTACCESS);
			if (!NUMO_CHECK(sourceContextAccess)) return kFailure;
			if (sourceContextAccess->GetContextUID() == target.GetUID()) continue;
			if (const ErrorCode moved = NumoUINameCommands::MoveName(name, target); moved != kSuccess) return moved;
		}
		return kSuccess;
	}

	// The row the drag was last over; not counted.
	IControlView* fTargetNodeView = nullptr;
};

REGISTER_PMINTERFACE(NumoUINamesTreeViewDragDropTarget, kNumoUINamesTreeViewDragDropTargetImpl);
