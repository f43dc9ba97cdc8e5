#include "CTreeViewWidgetMgr.h"
#include "HostIDs.h"
#include "IControlView.h"
#include "IDocument.h"
#include "INumoContext.h"
#include "INumoContextAccess.h"
#include "INumoContextMgr.h"
#include "INumoFormula.h"
#include "IPanelControlData.h"
#include "ITextControlData.h"
#include "IUIDListData.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIFormulaAddress.h"
#include "NumoUIID.h"
#include "NumoUINamesPanelID.h"
#include "NumoUIPanels.h"
#include "NumoUITablesPanelID.h"
#include "PlugInRegistration.h"
#include "RsrcSpec.h"
#include "UIDNodeID.h"
#include "WideString.h"

namespace {

// The four cells of a row: their layouts and the widths of their columns.
constexpr RsrcID kCellRsrcIDs[] = {kNumoUIReportColumn0RsrcID, kNumoUIReportColumn1RsrcID, kNumoUIReportColumn2RsrcID,
								   kNumoUIReportColumn2RsrcID};
constexpr int32 kColumnWidths[] = {210, 30, 100, 100};
constexpr int32 kCellCount = 4;
constexpr PMReal kRowWidth = 440, kRowHeight = 20;
constexpr PMReal kInset = 2, kFormulaNameInset = -12;
// The document's own context.
constexpr UID kDocumentContextUID{1};

// What a row shows.
struct RowData {
	bool context = false;
	RsrcID icon = 0;
	PMString name, value, address;
};

void SetText(IControlView* widget, const PMString& text) {
	InterfacePtr<ITextControlData> data(widget, IID_ITEXTCONTROLDATA);
	if (!NUMO_CHECK(data)) return;
	data->SetString(NumoUIPanels::Verbatim(text), kTrue, kTrue, kTrue);
}

}  // namespace

// The rows of the Create Report dialog's tree: a context row with its expander, icon, check box and name; a formula
// row with the formula's text, its value and the address of its cell. Every node's row is of one kind; its four
// cells are made the first time it is filled and refilled afterwards, whatever node it then shows. The check box
// keeps its state through a refill.
class NumoUICreateReportListTreeViewMgr : public CTreeViewWidgetMgr {
public:
	explicit NumoUICreateReportListTreeViewMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, kTree) {
		InterfacePtr<IUIDListData> checked(this, IID_IUIDLISTDATA);
		if (!NUMO_CHECK(checked)) return;
		checked->Set(UIDList(NumoUIPanels::FrontDataBase()));
	}
	~NumoUICreateReportListTreeViewMgr() override = default;

	IControlView* CreateWidgetForNode(const NodeID&) const override {
		IControlView* row = CreateRowFromResource(
			RsrcSpec(MLocaleSetting::GetLocale(), kNumoUIPluginID, kViewRsrcType, kNumoUIReportNodeRsrcID));
		NUMO_CHECK(row);
		return row;
	}

	WidgetID GetWidgetTypeForNode(const NodeID&) const override { return kNumoUIReportNodeWidgetID; }

	bool16 ApplyNodeIDToWidget(const NodeID& node, IControlView* widget, int32) const override {
		// The host's part: the row's node, which its check box finds its context by, and its expander's state.
		CTreeViewWidgetMgr::ApplyNodeIDToWidget(node, widget, 0);
		if (!InContainer()) return kTrue;
		if (!NUMO_CHECK(widget)) return kTrue;
		InterfacePtr<IPanelControlData> row(widget, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(row)) return kTrue;
		TreeNodePtr<UIDNodeID> uidNode(node);
		if (!NUMO_CHECK(uidNode.get())) return kTrue;
		RowData data;
		if (!Read(uidNode->GetUID(), data)) return kTrue;

		const bool cellsMissing = row->Length() == 0;
		PMReal left = 0;
		for (int32 i = 0; i < kCellCount; ++i) {
			InterfacePtr<IControlView> cell;
			if (cellsMissing) {
				cell.reset(CreateRowFromResource(
					RsrcSpec(MLocaleSetting::GetLocale(), kNumoUIPluginID, kViewRsrcType, kCellRsrcIDs[i])));
			} else if (i < row->Length()) {
				cell.reset(row->GetWidget(i));
				if (cell) cell->AddRef();
			}
			if (!NUMO_CHECK(cell)) {
				widget->Resize(PMPoint(0, kRowHeight), kTrue);
				return kTrue;
			}
			Fill(i, cell, data);
			if (cellsMissing) row->AddWidget(cell, -1, kTrue);
			const PMReal inset = i == 0 && !data.context ? kFormulaNameInset : kInset;
			cell->MoveTo(PMPoint(inset + left, cell->GetFrame().top), kTrue);
			cell->Resize(PMPoint(kColumnWidths[i] - inset, cell->GetFrame().Height()), kTrue);
			left += kColumnWidths[i];
		}
		widget->Resize(PMPoint(kRowWidth, kRowHeight), kTrue);
		return kTrue;
	}

	PMReal GetNodeWidgetWidth(const NodeID&) const override { return InContainer() ? kRowWidth : 0; }
	PMReal GetNodeWidgetHeight(const NodeID&) const override { return kRowHeight; }

private:
	// The tree stands in a group of a container, beside its column header.
	bool InContainer() const {
		InterfacePtr<IWidgetParent> treeViewWidget(this, IID_IWIDGETPARENT);
		if (!NUMO_CHECK(treeViewWidget)) return false;
		InterfacePtr<IWidgetParent> treeViewWidgetParent(treeViewWidget->GetParent(), IID_IWIDGETPARENT);
		if (!NUMO_CHECK(treeViewWidgetParent)) return false;
		InterfacePtr<IPanelControlData> container(treeViewWidgetParent->GetParent(), IID_IPANELCONTROLDATA);
		return NUMO_CHECK(container);
	}

	// The row's texts and icon from the model: a UID the context manager gives an index is a context.
	static bool Read(UID uid, RowData& data) {
		InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
		if (!NUMO_CHECK(contextMgr)) return false;
		const int32 index = contextMgr->GetContextIndex(uid);
		if (index != -1) {
			InterfacePtr<INumoContext> context(contextMgr->QueryNthContext(index));
			if (!NUMO_CHECK(context)) return false;
			data.context = true;
			data.name = context->GetName();
			if (data.name.IsTranslatable() && !data.name.HasTranslated()) data.name.Translate();
			data.icon = contextMgr->GetNthContextClass(index) == kDocBoss ? kNumoUIGlobalContextIconRsrcID
																		  : kNumoUITableContextIconRsrcID;
			return true;
		}
		InterfacePtr<INumoFormula> formula(NumoUIPanels::FrontDataBase(), uid, IID_INUMOFORMULA);
		if (!NUMO_CHECK(formula)) return false;
		data.name = PMString(formula->GetText());
		WideString result;
		if (formula->GetResultText(result, nil, 0, 0) == kSuccess) {
			data.value = PMString("=", PMString::kNoTranslateDuringCall);
			data.value.Append(result);
		}
		InterfacePtr<INumoContextAccess> contextAccess(formula, IID_INUMOCONTEXTACCESS);
		if (!NUMO_CHECK(contextAccess)) return false;
		if (contextAccess->GetContextUID() == kDocumentContextUID) return true;
		InterfacePtr<INumoContext> context(contextAccess->QueryContext());
		if (!NUMO_CHECK(context)) return false;
		GridAddress cell;
		if (!NumoUIFormulaAddress::CellOf(formula, &cell)) return false;
		data.address = NumoUIFormulaAddress::InTable(context->GetName(), cell);
		return true;
	}

	static void Fill(int32 i, IControlView* cell, const RowData& data) {
		if (i == 0) {
			InterfacePtr<IPanelControlData> cellPanel(cell, IID_IPANELCONTROLDATA);
			if (!NUMO_CHECK(cellPanel)) return;
			IControlView* expander = cellPanel->FindWidget(kTreeNodeExpanderWidgetID, 9999);
			IControlView* icon = cellPanel->FindWidget(kNumoUINodeIconWidgetID, 9999);
			IControlView* checkBox = cellPanel->FindWidget(kNumoUIReportCheckBoxWidgetID, 9999);
			IControlView* text = cellPanel->FindWidget(kNumoUINodeTextWidgetID, 9999);
			if (!NUMO_CHECK(expander) || !NUMO_CHECK(icon) || !NUMO_CHECK(checkBox) || !NUMO_CHECK(text)) return;
			icon->SetRsrcID(data.icon);
			expander->Show(data.context);
			icon->Show(data.context);
			checkBox->Show(data.context);
			SetText(text, data.name);
		} else if (i == 1) {
			cell->Show(kFalse);
		} else {
			SetText(cell, i == 2 ? data.value : data.address);
		}
	}
};

REGISTER_PMINTERFACE(NumoUICreateReportListTreeViewMgr, kNumoUICreateReportListTreeViewMgrImpl);
