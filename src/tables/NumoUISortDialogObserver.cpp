/*
 * Turns changes in the Sort dialog's controls into edits of the INumoSortData on the dialog
 * itself, the working copy that the dialog's controller fills on opening and sorts by on OK.
 * AutoAttach subscribes to the controls in kWatched; Update then looks up each change in kRoutes
 * and runs the handler found. Handlers that alter the levels write the working data first, then
 * rebuild the list and refresh the buttons. A node in the levels list is an IntNodeID holding the
 * level's position, so positions read from the selection are valid only until the levels change.
 */
#include "CDialogObserver.h"
#include "IControlView.h"
#include "IDropDownListController.h"
#include "INumoSortData.h"
#include "IPanelControlData.h"
#include "ITextControlData.h"
#include "ITreeViewController.h"
#include "ITreeViewMgr.h"
#include "ITriStateControlData.h"
#include "IntNodeID.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIFormulasPanelID.h"
#include "NumoUIID.h"
#include "NumoUIRoutes.h"
#include "NumoUISortLevelButtons.h"
#include "NumoUITablesPanelID.h"
#include "PlugInRegistration.h"

// The Sort dialog's widgets edit the dialog's working levels and options; the levels list and its buttons follow.
class NumoUISortDialogObserver : public CDialogObserver {
public:
	explicit NumoUISortDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}
	~NumoUISortDialogObserver() override = default;

	void AutoAttach() override {
		CDialogObserver::AutoAttach();
		InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panel)) return;
		for (const Watched& w : kWatched) AttachToWidget(w.widget, w.protocol, IID_IOBSERVER, panel);
	}
	// Walks the same table as AutoAttach, so each attachment is undone with the widget and
	// protocol it was made with.
	void AutoDetach() override {
		CDialogObserver::AutoDetach();
		InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panel)) return;
		for (const Watched& w : kWatched) DetachFromWidget(w.widget, w.protocol, IID_IOBSERVER, panel);
	}

	void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;

	// Rebuilds the levels list from the working levels.
	void UpdateTreeView() {
		InterfacePtr<ITreeViewMgr> levels(Widget(kNumoUITreeViewWidgetID), IID_ITREEVIEWMGR);
		if (!NUMO_CHECK(levels)) return;
		levels->ChangeRoot(kFalse);
	}
	// Uses the helper the dialog's controller also calls on opening, so the buttons follow one
	// rule at the start and after each edit.
	void UpdateDeleteAndMoveButtons() {
		InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
		NumoUISortLevelButtons::Update(panel);
	}

private:
	struct Watched {
		WidgetID widget;
		PMIID protocol;
	};
	// A route can fire only for a widget and protocol attached here, so a new control needs an
	// entry in this table and in kRoutes. The protocols differ even among buttons: Add and Delete
	// report as booleans, the two Move buttons as tri-states.
	static constexpr Watched kWatched[] = {
		{kNumoUISortOrientationDropDownWidgetID, IID_ISTRINGLISTCONTROLDATA},
		{kNumoUITreeViewWidgetID, IID_ITREEVIEWCONTROLLER},
		{kNumoUISortAddLevelButtonWidgetID, IID_IBOOLEANCONTROLDATA},
		{kNumoUISortDeleteLevelButtonWidgetID, IID_IBOOLEANCONTROLDATA},
		{kNumoUISortMoveUpButtonWidgetID, IID_ITRISTATECONTROLDATA},
		{kNumoUISortMoveDownButtonWidgetID, IID_ITRISTATECONTROLDATA},
		{kNumoUISortCaseSensitiveCheckBoxWidgetID, IID_ITRISTATECONTROLDATA},
		{kNumoUISortMoveContentCheckBoxWidgetID, IID_ITRISTATECONTROLDATA},
	};

	using Handler = void (NumoUISortDialogObserver::*)(const WidgetID&);
	struct Route {
		PMIID protocol;
		WidgetID widget;
		ClassID message;
		Handler handler;
	};
	// The kAny row for boolean controls overlaps the Add and Delete rows and stands after them;
	// keep the specific rows first when adding to the table.
	static const Route kRoutes[];

	// The pointer is borrowed from the panel and must not be released. Without a panel the result
	// is null, which the callers catch when they query an interface from it.
	IControlView* Widget(const WidgetID& id) const {
		InterfacePtr<IPanelControlData> panel(this, IID_IPANELCONTROLDATA);
		return panel ? panel->FindWidget(id, 9999) : nullptr;
	}
	// The levels list's selected nodes.
	NodeIDList SelectedLevels(InterfacePtr<ITreeViewController>& controller) const {
		NodeIDList nodeList;
		// The controller goes back to the caller too, because an empty list alone is ambiguous:
		// with a controller it means nothing is selected, without one the lookup failed.
		controller = InterfacePtr<ITreeViewController>(Widget(kNumoUITreeViewWidgetID), IID_ITREEVIEWCONTROLLER);
		if (NUMO_CHECK(controller)) controller->GetSelectedItems(nodeList);
		return nodeList;
	}

	void HandleSelection(const WidgetID&) { UpdateDeleteAndMoveButtons(); }

	void HandleAddLevel(const WidgetID&) {
		InterfacePtr<INumoSortData> working(this, IID_INUMOSORTDATA);
		InterfacePtr<ITreeViewController> controller;
		const NodeIDList nodeList = SelectedLevels(controller);
		if (!NUMO_CHECK(working) || !controller) return;
		const NumoSortKey key{0, 1, 0};
		// One selected level puts the new one right after it: with level 0 selected the key goes
		// in at 1. With none or several selected there is no single place to insert, so the
		// invalid node leaves the pointer null and the key is appended.
		TreeNodePtr<IntNodeID> selected(nodeList.size() == 1 ? nodeList.front() : kInvalidNodeID);
		if (selected) working->InsertKey(key, selected->Get() + 1);
		else working->AddKey(key);
		UpdateTreeView();
		UpdateDeleteAndMoveButtons();
	}

	void HandleDeleteLevel(const WidgetID&) {
		InterfacePtr<INumoSortData> working(this, IID_INUMOSORTDATA);
		InterfacePtr<ITreeViewController> controller;
		const NodeIDList nodeList = SelectedLevels(controller);
		// Deleting needs exactly one selected level; none or several leaves the working levels
		// untouched.
		if (!NUMO_CHECK(working) || !controller || !NUMO_CHECK_TRUE(nodeList.size() == 1)) return;
		TreeNodePtr<IntNodeID> selected(nodeList.front());
		if (!NUMO_CHECK(selected.get())) return;
		working->RemoveKey(selected->Get());
		// The levels behind the removed one have moved up by one, so the old nodes no longer match
		// their keys until the list is rebuilt.
		UpdateTreeView();
		IControlView* addButton = Widget(kNumoUISortAddLevelButtonWidgetID);
		if (!NUMO_CHECK(addButton)) return;
		// The list has just become shorter, so Add is made available again if it had been
		// disabled.
		if (!addButton->IsEnabled()) addButton->Enable(kTrue, kTrue);
		UpdateDeleteAndMoveButtons();
	}

	// Serves both Move buttons; the widget passed on by Update tells the direction. With level 2
	// selected, Move Up gives i = 2 and j = 1, and any other widget gives j = 3.
	void HandleMoveLevel(const WidgetID& widget) {
		InterfacePtr<INumoSortData> working(this, IID_INUMOSORTDATA);
		InterfacePtr<ITreeViewController> controller;
		const NodeIDList nodeList = SelectedLevels(controller);
		if (!NUMO_CHECK(working) || !controller || !NUMO_CHECK_TRUE(nodeList.size() == 1)) return;
		TreeNodePtr<IntNodeID> selected(nodeList.front());
		if (!NUMO_CHECK(selected.get())) return;
		const int32 i = selected->Get();
		const int32 j = widget == kNumoUISortMoveUpButtonWidgetID ? i - 1 : i + 1;
		working->MoveKey(i, j);
		// Nodes are positions, so the selection has to be carried from i to j to stay on the level
		// that moved. The last kFalse keeps both calls from notifying, which is why the buttons
		// are refreshed by hand below.
		controller->Deselect(IntNodeID::Create(i), kTrue, kFalse);
		controller->Select(IntNodeID::Create(j), kTrue, kFalse);
		UpdateTreeView();
		UpdateDeleteAndMoveButtons();
	}

	void HandleOrientation(const WidgetID&) {
		InterfacePtr<IDropDownListController> orientation(Widget(kNumoUISortOrientationDropDownWidgetID),
														  IID_IDROPDOWNLISTCONTROLLER);
		InterfacePtr<INumoSortData> working(this, IID_INUMOSORTDATA);
		if (!NUMO_CHECK(orientation) || !NUMO_CHECK(working)) return;
		// Entry 0 of the drop-down means sorting rows, the same reading the dialog's controller
		// uses. The third area choice follows it: when rows are sorted the selection is extended
		// to entire columns, otherwise to entire rows, and the radio button's label has to say so.
		const bool rows = orientation->GetSelected() == 0;
		working->SetSortRows(rows);
		InterfacePtr<ITextControlData> label(Widget(kNumoUISortEntireColumnsRadioWidgetID), IID_ITEXTCONTROLDATA);
		if (!NUMO_CHECK(label)) return;
		label->SetString(PMString(rows ? kNumoUIEntireColumnKey : kNumoUIEntireRowKey), kTrue, kTrue, kTrue);
		UpdateTreeView();
	}

	void HandleCaseOption(const WidgetID&) {
		InterfacePtr<ITriStateControlData> box(Widget(kNumoUISortCaseSensitiveCheckBoxWidgetID), IID_ITRISTATECONTROLDATA);
		InterfacePtr<INumoSortData> working(this, IID_INUMOSORTDATA);
		if (!NUMO_CHECK(box) || !NUMO_CHECK(working)) return;
		// Sorting copies its options from the working data and does not read the check boxes, so a
		// change takes effect only by being stored here. The option is kept as a number, and the
		// controller shows any value other than 0 as checked.
		working->SetCaseSensitive(box->IsSelected() ? 1 : 0);
	}
	void HandleMoveContentOption(const WidgetID&) {
		InterfacePtr<ITriStateControlData> box(Widget(kNumoUISortMoveContentCheckBoxWidgetID), IID_ITRISTATECONTROLDATA);
		InterfacePtr<INumoSortData> working(this, IID_INUMOSORTDATA);
		if (!NUMO_CHECK(box) || !NUMO_CHECK(working)) return;
		working->SetMoveContent(box->IsSelected());
	}
};

using O = NumoUISortDialogObserver;
constexpr WidgetID kAny = NumoUIRoutes::kAnyWidget;
constexpr ClassID kAnyMessage = NumoUIRoutes::kAnyMessage;

// clang-format off
const O::Route O::kRoutes[] = {
	{IID_ISTRINGLISTCONTROLDATA, kNumoUISortOrientationDropDownWidgetID, kAnyMessage, &O::HandleOrientation},
	{IID_ITREEVIEWCONTROLLER, kAny, kTreeSelectionChangedMessage, &O::HandleSelection},
	{IID_ITREEVIEWCONTROLLER, kAny, kTreeSelectionChangedByClickMessage, &O::HandleSelection},
	{IID_IBOOLEANCONTROLDATA, kNumoUISortAddLevelButtonWidgetID, kTrueStateMessage, &O::HandleAddLevel},
	{IID_IBOOLEANCONTROLDATA, kNumoUISortDeleteLevelButtonWidgetID, kTrueStateMessage, &O::HandleDeleteLevel},
	{IID_IBOOLEANCONTROLDATA, kAny, kTrueStateMessage, &O::HandleSelection},
	{IID_ITRISTATECONTROLDATA, kNumoUISortMoveUpButtonWidgetID, kTrueStateMessage, &O::HandleMoveLevel},
	{IID_ITRISTATECONTROLDATA, kNumoUISortMoveDownButtonWidgetID, kTrueStateMessage, &O::HandleMoveLevel},
	{IID_ITRISTATECONTROLDATA, kNumoUISortCaseSensitiveCheckBoxWidgetID, kAnyMessage, &O::HandleCaseOption},
	{IID_ITRISTATECONTROLDATA, kNumoUISortMoveContentCheckBoxWidgetID, kAnyMessage, &O::HandleMoveContentOption},
};
// clang-format on

void O::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) {
	// The base class sees each change first, whether or not a route matches. Find also fills in
	// the widget the change came from, which the handler receives; a change without a route ends
	// here.
	CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
	WidgetID widget;
	if (const Route* route = NumoUIRoutes::Find(kRoutes, theSubject, protocol, theChange, widget))
		(this->*route->handler)(widget);
}

REGISTER_PMINTERFACE(NumoUISortDialogObserver, kNumoUISortDialogObserverImpl);
