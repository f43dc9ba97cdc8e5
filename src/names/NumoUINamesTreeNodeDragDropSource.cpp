#include "CDragDropSource.h"
#include "IDataExchangeHandler.h"
#include "IDragDropController.h"
#include "INumoContextMgr.h"
#include "IPMDataObject.h"
#include "ITreeNodeIDData.h"
#include "ITreeViewController.h"
#include "IUIDListData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUINamesModel.h"
#include "NumoUINamesPanelID.h"
#include "NumoUIPanels.h"
#include "PlugInRegistration.h"
#include "UIDNodeID.h"

namespace {

constexpr PluginID kHostCursorsPlugin{0x16401};
constexpr int32 kMoveCursorID = 0x173;
constexpr int32 kCopyCursorID = 0x175;
constexpr int32 kNoDropCursorID = -99;

}  // namespace

// A row of the names tree as the start of a drag: a name's row drags the tree's selection, in the names flavour.
class NumoUINamesTreeNodeDragDropSource : public CDragDropSource {
public:
	explicit NumoUINamesTreeNodeDragDropSource(IPMUnknown* boss) : CDragDropSource(boss) {}
	~NumoUINamesTreeNodeDragDropSource() override = default;

	// Only a name of the front document is dragged; no drag starts on a context.
	bool16 WillDrag(IEvent*) const override {
		InterfacePtr<ITreeNodeIDData> treeNodeIDData(this, IID_ITREENODEIDDATA);
		if (!NUMO_CHECK(treeNodeIDData)) return kFalse;
		TreeNodePtr<UIDNodeID> uidNodeID(treeNodeIDData->Get());
		if (!NUMO_CHECK(uidNodeID.get())) return kFalse;
		InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
		if (!NUMO_CHECK(contextMgr)) return kFalse;
		return NumoUINamesModel::IsContext(contextMgr, uidNodeID->GetUID()) ? kFalse : kTrue;
	}

	// Option held copies, else the drop moves.
	CursorSpec GetDragCursor(DragDrop::eTargetResponse response, int16) const override {
		CursorSpec cursor;
		if (response == DragDrop::kWontAccept) {
			cursor.cursorID = kNoDropCursorID;
			return cursor;
		}
		cursor.cursorID = IsOptionAltKeyPressed() ? kCopyCursorID : kMoveCursorID;
		cursor.plugin = kHostCursorsPlugin;
		return cursor;
	}

	// The tree's selection, as its controller gives it, names and contexts alike, goes into the flavour's handler.
	bool16 DoAddDragContent(IDragDropController* controller) override {
		InterfacePtr<IPanelControlData> panelControlData(NumoUIPanels::QueryPalette(kNumoUINamesPanelWidgetID));
		if (!NUMO_CHECK(panelControlData)) return kFalse;
		InterfacePtr<ITreeViewController> treeViewController =
			NumoUIPanels::Widget<ITreeViewController>(panelControlData, kNumoUINamesTreeViewWidgetID);
		if (!NUMO_CHECK(treeViewController)) return kFalse;
		NodeIDList selected;
		treeViewController->GetSelectedItems(selected);
		UIDList dragged(NumoUIPanels::FrontDataBase());
		for (const NodeID& node : selected) {
			TreeNodePtr<UIDNodeID> uidNodeID(node);
			if (!NUMO_CHECK(uidNodeID.get())) break;
			dragged.Append(uidNodeID->GetUID());
		}
		InterfacePtr<IDataExchangeHandler> dataExchangeHandler(controller->QueryHandler(kNumoUINamesFlavor));
		if (!NUMO_CHECK(dataExchangeHandler)) return kFalse;
		if (!dataExchangeHandler->IsEmpty()) dataExchangeHandler->Clear();
		controller->SetSourceHandler(dataExchangeHandler);
		InterfacePtr<IUIDListData> dragedItemsList(dataExchangeHandler, IID_IUIDLISTDATA);
		if (!NUMO_CHECK(dragedItemsList)) return kFalse;
		dragedItemsList->Set(dragged);
		IPMDataObject* dataObject = controller->AddDragItem(1);
		if (!NUMO_CHECK(dataObject)) return kFalse;
		dataObject->PromiseFlavor(kNumoUINamesFlavor, 0);
		return kTrue;
	}
};

REGISTER_PMINTERFACE(NumoUINamesTreeNodeDragDropSource, kNumoUINamesTreeNodeDragDropSourceImpl);
