#include "CTreeViewWidgetMgr.h"
#include "HostIDs.h"
#include "IColumnWidthList.h"
#include "IControlView.h"
#include "INumoContext.h"
#include "INumoContextMgr.h"
#include "INumoFormula.h"
#include "INumoName.h"
#include "INumoNameTable.h"
#include "IPanelControlData.h"
#include "ITextControlData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUINamesModel.h"
#include "NumoUINamesPanelID.h"
#include "NumoUIPanels.h"
#include "PlugInRegistration.h"
#include "UIDNodeID.h"

namespace {

// The cells of a row, column by column; a sixth width and more go to the comment again.
constexpr WidgetID kColumnCells[] = {kNumoUINamesNodeNamePanelWidgetID, kNumoUINamesNodeWarningIconWidgetID,
									  kNumoUINamesNodeFormulaWidgetID, kNumoUINamesNodeValueWidgetID,
									  kNumoUINamesNodeCommentWidgetID};
constexpr int32 kColumnCellCount = static_cast<int32>(std::size(kColumnCells));
// The name of a name row starts this far right of its column.
constexpr PMReal kNameIndent = 10;

// What a row shows.
struct RowData {
	bool context = false;
	RsrcID icon = 0;
	bool warning = false;
	PMString text, formula, value, comment;
};

// A text from the model shown as it is; a string key the model names a context by is shown translated.
PMString Shown(PMString text) {
	if (text.IsTranslatable() && !text.HasTranslated()) text.Translate();
	text.SetTranslated();
	return text;
}

}  // namespace

// Makes the names tree's rows: a context row with its expander, icon and name; a name row with its name, a warning
// icon when its formula has a problem, the formula, its value and the comment. The cells are laid out under the
// column header by its widths, read afresh for each row, and nothing is indented.
class NumoUINamesTreeViewMgr : public CTreeViewWidgetMgr {
public:
	explicit NumoUINamesTreeViewMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, 1) {}
	~NumoUINamesTreeViewMgr() override = default;

	PMReal GetIndentForNode(const NodeID&) const override { return 0; }

	bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* row, int32) const override {
		K2Vector<int32> widths;
		if (!ColumnWidths(widths)) return kTrue;
		if (!LayOut(row, widths)) return kTrue;
		if (!NUMO_CHECK(row)) return kTrue;
		TreeNodePtr<UIDNodeID> uidNodeID(node);
		if (!NUMO_CHECK(uidNodeID.get())) return kTrue;
		InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
		if (!NUMO_CHECK(contextMgr)) return kTrue;
		RowData data;
		const UID uid = uidNodeID->GetUID();
		const int32 contextIndex = contextMgr->GetContextIndex(uid);
		if (contextIndex != -1) {
			if (!ReadContext(contextMgr, contextIndex, data)) return kTrue;
		} else {
			InterfacePtr<IControlView> genericPanelControlView(row->FindWidget(kNumoUINamesNodeNamePanelWidgetID, 9999),
															   IID_ICONTROLVIEW);
			if (!NUMO_CHECK(genericPanelControlView)) return kTrue;
			PMRect frame = genericPanelControlView->GetFrame();
			frame.left += kNameIndent;
			genericPanelControlView->SetFrame(frame, kTrue);
			ReadName(contextMgr, uid, data);
		}
		Fill(row, data);
		return kTrue;
	}

	void RegisterStyles() override { RegisterStyleWidget(WidgetID(2), kNumoUINamesTreeNodeRsrcID, kNumoUIPluginID); }

private:
	// The column header's widths: the header is found in the panel that holds the tree's holder.
	bool ColumnWidths(K2Vector<int32>& widths) const {
		InterfacePtr<IPanelControlData> palettePanelControlData(NumoUINamesModel::QueryPalettePanel(this));
		if (!palettePanelControlData) return false;
		InterfacePtr<IColumnWidthList> columnHeaderPanelData(
			palettePanelControlData->FindWidget(kNumoUINamesColumnHeaderWidgetID, 9999), IID_ICOLUMNWIDTHLIST);
		if (!NUMO_CHECK(columnHeaderPanelData)) return false;
		columnHeaderPanelData->GetWidths(widths);
		return true;
	}

	// Each cell spans its column; the row is as wide as all the columns.
	static bool LayOut(IPanelControlData* row, const K2Vector<int32>& widths) {
		InterfacePtr<IPanelControlData> nodePanelControlData(row, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(nodePanelControlData)) return false;
		PMReal x = 0;
		for (std::size_t i = 0; i < widths.size(); ++i) {
			const WidgetID cell = kColumnCells[std::min<std::size_t>(i, kColumnCellCount - 1)];
			IControlView* controlView = nodePanelControlData->FindWidget(cell, 9999);
			if (!NUMO_CHECK(controlView)) break;
			PMRect frame = controlView->GetFrame();
			frame.left = x;
			frame.right = x + widths[i];
			controlView->SetFrame(frame, kTrue);
			x += widths[i];
		}
		InterfacePtr<IControlView> nodeControlView(row, IID_ICONTROLVIEW);
		if (!NUMO_CHECK(nodeControlView)) return false;
		PMRect frame = nodeControlView->GetFrame();
		frame.right = frame.left + x;
		nodeControlView->SetFrame(frame, kTrue);
		return true;
	}

	static bool ReadContext(INumoContextMgr* contextMgr, int32 index, RowData& data) {
		InterfacePtr<INumoContext> context(contextMgr->QueryNthContext(index));
		if (!NUMO_CHECK(context)) return false;
		data.context = true;
		data.text = context->GetName();
		data.icon = contextMgr->GetNthContextClass(index) == kDocBoss ? kNumoUIGlobalContextIconRsrcID
																	   : kNumoUITableContextIconRsrcID;
		return true;
	}

	// What could be read before a failure is shown, with the warning.
	static void ReadName(INumoContextMgr* contextMgr, UID uid, RowData& data) {
		data.warning = true;
		const NumoUINamesModel::Owner owner = NumoUINamesModel::FindOwner(contextMgr, uid);
		if (owner.contextIndex == -1) return;
		InterfacePtr<INumoName> calcName(owner.nameTable->QueryNthName(owner.nameIndex));
		if (!NUMO_CHECK(calcName)) return;
		data.text = calcName->GetName();
		data.comment = calcName->GetComment();
		InterfacePtr<INumoFormula> calcFormula(calcName, IID_INUMOFORMULA);
		if (!NUMO_CHECK(calcFormula)) return;
		data.formula = PMString(calcFormula->GetText());
		WideString value;
		const ErrorCode result = calcFormula->GetResultText(value, nil, 0, 0);
		data.value = PMString(value);
		data.warning = result != kSuccess;
	}

	static void Fill(IPanelControlData* row, const RowData& data) {
		InterfacePtr<IPanelControlData> genericPanelControlData(row->FindWidget(kNumoUINamesNodeNamePanelWidgetID, 9999),
																IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(genericPanelControlData)) return;
		IControlView* expanderControlView = genericPanelControlData->FindWidget(kTreeNodeExpanderWidgetID, 9999);
		if (!NUMO_CHECK(expanderControlView)) return;
		IControlView* nodeIconControlView = genericPanelControlData->FindWidget(kNumoUINodeIconWidgetID, 9999);
		if (!NUMO_CHECK(nodeIconControlView)) return;
		nodeIconControlView->SetRsrcID(data.icon);
		expanderControlView->Show(data.context);
		nodeIconControlView->Show(data.context);
		if (!SetText(genericPanelControlData, kNumoUINodeTextWidgetID, data.text, "textControlData")) return;
		InterfacePtr<IControlView> warningIconControlView(row->FindWidget(kNumoUINamesNodeWarningIconWidgetID, 9999),
														  IID_ICONTROLVIEW);
		if (!NUMO_CHECK(warningIconControlView)) return;
		warningIconControlView->Show(data.warning);
		if (!SetText(row, kNumoUINamesNodeFormulaWidgetID, data.formula, "formulaTextControlData")) return;
		if (!SetText(row, kNumoUINamesNodeValueWidgetID, data.value, "valueTextControlData")) return;
		SetText(row, kNumoUINamesNodeCommentWidgetID, data.comment, "commentTextControlData");
	}

	static bool SetText(IPanelControlData* panel, const WidgetID& widget, const PMString& text, const char* name) {
		InterfacePtr<ITextControlData> textControlData(panel->FindWidget(widget, 9999), IID_ITEXTCONTROLDATA);
		if (!::numo::CheckNotNil(textControlData != nullptr, __FILE__, __LINE__, name)) return false;
		textControlData->SetString(Shown(text), kTrue, kTrue, kTrue);
		return true;
	}
};

REGISTER_PMINTERFACE(NumoUINamesTreeViewMgr, kNumoUINamesTreeViewMgrImpl);
