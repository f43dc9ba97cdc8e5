/*
 * Keeps the names tree in step with its column header. Attaching registers with the header's own
 * subject for width changes and then fills the header with cells; detaching ends the registration.
 * A later width change arrives in Update, which climbs from the header to the panel around it,
 * finds the tree there and has it rebuilt.
 */
#include "CObserver.h"
#include "CreateObject.h"
#include "IColumnWidthList.h"
#include "IControlView.h"
#include "IObjectModel.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "ITextControlData.h"
#include "ITreeViewController.h"
#include "ITreeViewMgr.h"
#include "IUIFontSpec.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUINamesPanelID.h"
#include "PlugInRegistration.h"
#include "RsrcSpec.h"

namespace {

// The columns of the header: the cell each is made from and its label, none for the warning icon's column.
struct Column {
	RsrcID cell;
	const char* label;
};
// An entry's place is its column's place: cells are added in this order and the default widths are
// a separate list matched by position, so both must be reordered together. A null label makes
// AddCell skip the text and font steps.
constexpr Column kColumns[kNumoUINamesColumnCount] = {
	{kNumoUIColumnHeaderCellRsrcID, "qy14f7kNumoUINameKey"},
	{kNumoUIColumnHeaderIconCellRsrcID, nullptr},
	{kNumoUIColumnHeaderCellRsrcID, "qy14f7kNumoUIFormulaKey"},
	{kNumoUIColumnHeaderCellRsrcID, "qy14f7kNumoUIValueKey"},
	{kNumoUIColumnHeaderCellRsrcID, "qy14f7kNumoUICommentKey"},
};
constexpr int32 kLabelFontID = 0x102;

}  // namespace

// The column header over the names tree: builds its five labelled cells at the default widths each time it is
// attached, and has the tree laid out again, its selection kept, whenever the widths change.
class NumoUINamesColumnHeaderObserver : public CObserver {
public:
	explicit NumoUINamesColumnHeaderObserver(IPMUnknown* boss) : CObserver(boss, IID_IOBSERVER) {}
	~NumoUINamesColumnHeaderObserver() override = default;

	void AutoAttach() override {
		InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
		if (!NUMO_CHECK(subject)) return;
		subject->AttachObserver(this, IID_ICOLUMNWIDTHLIST, IID_IOBSERVER);
		UpdateColumnHeaderWidget();
	}

	void AutoDetach() override {
		InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
		if (!NUMO_CHECK(subject)) return;
		// The protocol and observer ID must match those AutoAttach registered with, or the
		// attachment stays.
		subject->DetachObserver(this, IID_ICOLUMNWIDTHLIST, IID_IOBSERVER);
	}

	void Update(const ClassID&, ISubject*, const PMIID& protocol, void*) override {
		if (protocol != IID_ICOLUMNWIDTHLIST) return;
		// The panel searched is the header's grandparent: widget is the header's own link,
		// widgetParent its parent's, and that one's parent must have the panel data.
		InterfacePtr<IWidgetParent> widget(this, IID_IWIDGETPARENT);
		if (!NUMO_CHECK(widget)) return;
		InterfacePtr<IWidgetParent> widgetParent(widget->GetParent(), IID_IWIDGETPARENT);
		if (!NUMO_CHECK(widgetParent)) return;
		InterfacePtr<IPanelControlData> namesPanelControlData(widgetParent->GetParent(), IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(namesPanelControlData)) return;
		IControlView* treeView = namesPanelControlData->FindWidget(kNumoUINamesTreeViewWidgetID, 9999);
		InterfacePtr<ITreeViewController> treeViewController(treeView, IID_ITREEVIEWCONTROLLER);
		if (!NUMO_CHECK(treeViewController)) return;
		// The selection is read before ChangeRoot, because the loop below puts it back once the
		// tree has been rebuilt. With nothing selected the loop does nothing.
		NodeIDList selected;
		treeViewController->GetSelectedItems(selected);
		InterfacePtr<ITreeViewMgr> treeViewMgr(treeView, IID_ITREEVIEWMGR);
		if (!NUMO_CHECK(treeViewMgr)) return;
		treeViewMgr->ChangeRoot(kFalse);
		for (const NodeID& node : selected) {
			treeViewController->Deselect(node, kFalse, kTrue);
			treeViewController->Select(node, kFalse, kTrue);
		}
	}

	// The five cells anew, at the default widths.
	void UpdateColumnHeaderWidget() {
		K2Vector<int32> widths(std::begin(kNumoUINamesDefaultColumnWidths), std::end(kNumoUINamesDefaultColumnWidths));
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		// The old cells go first: this runs at each attach, and a second run would otherwise add
		// five more cells to the first five.
		panelControlData->ReleaseAll(kTrue);
		// Stopping at the first failure keeps each added cell at its own column's index; going on
		// would shift the later ones by one. The full list of widths is set even then.
		for (const Column& column : kColumns)
			if (!AddCell(panelControlData, column)) break;
		InterfacePtr<IColumnWidthList> columnHeaderPanelData(this, IID_ICOLUMNWIDTHLIST);
		if (!NUMO_CHECK(columnHeaderPanelData)) return;
		columnHeaderPanelData->SetWidths(widths, kTrue, kFalse);
	}

private:
	bool AddCell(IPanelControlData* header, const Column& column) {
		InterfacePtr<IControlView> newHeaderControlView(static_cast<IControlView*>(GetObjectModelInstance()->CreateObject(
			::GetDataBase(this), RsrcSpec(MLocaleSetting::GetLocale(), kNumoUIPluginID, kViewRsrcType, column.cell),
			IID_ICONTROLVIEW)));
		if (!NUMO_CHECK(newHeaderControlView)) return false;
		if (column.label) {
			InterfacePtr<IPanelControlData> cell(newHeaderControlView, IID_IPANELCONTROLDATA);
			IControlView* label = cell ? cell->FindWidget(kNumoUIColumnHeaderTextWidgetID, 9999) : nullptr;
			InterfacePtr<ITextControlData> textControlData(label, IID_ITEXTCONTROLDATA);
			if (!NUMO_CHECK(textControlData)) return false;
			// The key itself: the label shows its text from the string table.
			textControlData->SetString(PMString(column.label), kTrue, kTrue, kTrue);
			InterfacePtr<IUIFontSpec> fontSpec(label, IID_IUIFONTSPEC);
			if (!NUMO_CHECK(fontSpec)) return false;
			fontSpec->SetFontID(kLabelFontID);
			fontSpec->SetHiliteFontID(kLabelFontID);
		}
		// Added last, so a cell whose label or font could not be set does not reach the header.
		header->AddWidget(newHeaderControlView, -1, kTrue);
		return true;
	}
};

REGISTER_PMINTERFACE(NumoUINamesColumnHeaderObserver, kNumoUINamesColumnHeaderObserverImpl);
