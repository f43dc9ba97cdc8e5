#include <memory>

#include "AttributeBossList.h"
#include "CWidgetObserver.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "IActiveContext.h"
#include "ICellContent.h"
#include "IControlView.h"
#include "INumoContext.h"
#include "INumoFormulaTextThread.h"
#include "INumoSelectionSuite.h"
#include "INumoUIPanelUtils.h"
#include "IPanelDetailController.h"
#include "ISelectionManager.h"
#include "ISubject.h"
#include "ITableUtils.h"
#include "ITextAttrInt16.h"
#include "ITextModel.h"
#include "ITextModelCmds.h"
#include "ITextStoryThread.h"
#include "ITreeViewController.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIFormulasPanelAccess.h"
#include "NumoUIFormulasPanelData.h"
#include "NumoUIFormulasPanelFormatSection.h"
#include "NumoUIFormulasPanelID.h"
#include "NumoUIRoutes.h"
#include "PlugInRegistration.h"
#include "UIDNodeID.h"
#include "UtilsBoss.h"

namespace {

using Access = NumoUIFormulasPanelAccess;

// The widgets the observer hears, in the order it attaches to them, and how.
struct WidgetAttachment {
	WidgetID widget;
	PMIID protocol;
	ISubject::AttachmentType type = ISubject::kRegularAttachment;
};
constexpr WidgetAttachment kWidgetAttachments[] = {
	{kNumoUITreeViewWidgetID, IID_ITREEVIEWCONTROLLER},
	{kNumoUIEditFormulaWidgetID, IID_IKEYFOCUS},
	// The live result follows the edit box once the user's action is done, not at each key of it: a key then costs
	// what it changes, not a new reading of the whole text.
	{kNumoUIEditFormulaWidgetID, IID_ITEXTCONTROLDATA, ISubject::kLazyAttachment},
	{kNumoUIGoToFormulaButtonWidgetID, IID_ITRISTATECONTROLDATA},
	{kNumoUINewFormulaButtonWidgetID, IID_ITRISTATECONTROLDATA},
	{kNumoUIDeleteFormulaButtonWidgetID, IID_ITRISTATECONTROLDATA},
	{kNumoUIFormatType0RadioWidgetID, IID_ITRISTATECONTROLDATA},
	{kNumoUIFormatType1RadioWidgetID, IID_ITRISTATECONTROLDATA},
	{kNumoUIFormatType2RadioWidgetID, IID_ITRISTATECONTROLDATA},
	{kNumoUIFormatType3RadioWidgetID, IID_ITRISTATECONTROLDATA},
	{kNumoUIFormatType4RadioWidgetID, IID_ITRISTATECONTROLDATA},
	{kNumoUIFormatType5RadioWidgetID, IID_ITRISTATECONTROLDATA},
	{kNumoUIDecimalPlacesEditWidgetID, IID_ITEXTCONTROLDATA},
	{kNumoUILeadingZerosEditWidgetID, IID_ITEXTCONTROLDATA},
	{kNumoUIUserDefinedFormatEditWidgetID, IID_ITEXTCONTROLDATA},
	{kNumoUICurrencyFormatEditWidgetID, IID_ITEXTCONTROLDATA},
	{kNumoUIUseThousandsSeparatorCheckBoxWidgetID, IID_ITRISTATECONTROLDATA},
	{kNumoUIPercentageFormatEditWidgetID, IID_ITEXTCONTROLDATA},
};

constexpr WidgetID kDocument = NumoUIRoutes::kDocument;
constexpr WidgetID kAnyWidget = NumoUIRoutes::kAnyWidget;
constexpr ClassID kAnyMessage = NumoUIRoutes::kAnyMessage;

}  // namespace

// The controller of the Formulas panel: hears its widgets and the model's changes to the front document's formulas,
// and hands each notification to its handler; the number-format section is a class of its own.
class NumoUIFormulasPanelWidgetObserver : public CWidgetObserver {
public:
	explicit NumoUIFormulasPanelWidgetObserver(IPMUnknown* boss) : CWidgetObserver(boss) {}
	~NumoUIFormulasPanelWidgetObserver() override = default;

	void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
	void AutoAttach() override;
	void AutoDetach() override;
	void LazyUpdate(ISubject*, const PMIID& protocol, const LazyNotificationData*) override;

	using Data = NumoUIFormulasPanelData;
	// Go-to with exactly one row selected, delete with one or more.
	void HandleGoToAndDeleteFormulaButtons(const Data& data);
	// "=" and the value of the text, computed on the panel's scratch formula; empty when it has none.
	void GetFormulaResult(const Data& data, PMString text, PMString& result);
	// The list's selected formulas become the panel's, and the one formula's context the panel's.
	void SetSelectedFormulasToFormulasPanelUIDListData(const Data& data);

private:
	// A notification as its handler sees it: the panel's data, read once for it, and what was sent.
	struct Notification {
		const Data& data;
		WidgetID widget;  // kDocument for the model's broadcasts
		ClassID message;
		void* changedBy;
	};
	// A handler answers false when the call ends with it.
	using Handler = bool (NumoUIFormulasPanelWidgetObserver::*)(const Notification&);
	enum Then { kNothingMore, kLiveResult };
	struct Route {
		PMIID protocol;
		WidgetID widget;
		ClassID message;
		Handler handler;  // nil: only what follows
		Then then;
	};
	static const Route kRoutes[];

	struct LazyRoute {
		PMIID protocol;
		void (NumoUIFormulasPanelWidgetObserver::*handler)(const Data&);
	};
	static const LazyRoute kLazyRoutes[];

	// The handlers of Update.
	bool FormulaListChanged(const Notification& n);
	bool FormulaChanged(const Notification& n);
	bool ListSelectionChanged(const Notification& n);
	bool StartEditing(const Notification& n);
	bool NewFormulaPressed(const Notification& n);
	bool GoToFormula(const Notification& n);
	bool DeleteSelectedFormulas(const Notification& n);
	bool FormatFieldChanged(const Notification& n);
	bool FormatTypeChosen(const Notification& n);
	bool ThousandsSeparatorChanged(const Notification& n);

	// The handlers of LazyUpdate.
	void RecountAndRebuildList(const Data& data);
	void RebuildList(const Data& data);

	// Their steps.
	// Attaches to the widgets of kWidgetAttachments, each in its way, or detaches from them.
	void AttachToWidgets(const Data& data, bool attach);
	void ForgetDeletedFormula(const Data& data);
	void ShowListSelection(const Data& data);
	void ShowLiveResult(const Data& data);
	static bool PositionOf(ITextModel* textModel, int32 start, PMString& position);
};

using Observer = NumoUIFormulasPanelWidgetObserver;
using O = Observer;  // for the tables

// Update's routes, read top to bottom: the first row that matches the protocol, the widget and the message takes
// the notification; after a press or a click the live result is computed again, unless the handler ended the call.
// A notification that no row matches does nothing.
// clang-format off
const Observer::Route Observer::kRoutes[] = {
	// The model's broadcasts on the front document.
	{IID_INUMOFORMULALIST, kDocument, kAnyMessage, &O::FormulaListChanged, kNothingMore},
	{IID_INUMOFORMULA, kDocument, kAnyMessage, &O::FormulaChanged, kNothingMore},
	// The formula list and the edit box.
	{IID_ITREEVIEWCONTROLLER, kNumoUITreeViewWidgetID, kTreeSelectionChangedMessage, &O::ListSelectionChanged, kNothingMore},
	{IID_ITREEVIEWCONTROLLER, kNumoUITreeViewWidgetID, kTreeSelectionChangedByClickMessage, &O::ListSelectionChanged, kNothingMore},
	{IID_IKEYFOCUS, kNumoUIEditFormulaWidgetID, kGotKeyFocusMessage, &O::StartEditing, kNothingMore},
	// The buttons.
	{IID_ITRISTATECONTROLDATA, kNumoUINewFormulaButtonWidgetID, kTrueStateMessage, &O::NewFormulaPressed, kLiveResult},
	{IID_ITRISTATECONTROLDATA, kNumoUIGoToFormulaButtonWidgetID, kTrueStateMessage, &O::GoToFormula, kLiveResult},
	{IID_ITRISTATECONTROLDATA, kNumoUIDeleteFormulaButtonWidgetID, kTrueStateMessage, &O::DeleteSelectedFormulas, kLiveResult},
	// The number-format section: its fields, its radios and its check box.
	{IID_ITEXTCONTROLDATA, kAnyWidget, kAnyMessage, &O::FormatFieldChanged, kLiveResult},
	{IID_ITRISTATECONTROLDATA, kNumoUIFormatType0RadioWidgetID, kTrueStateMessage, &O::FormatTypeChosen, kLiveResult},
	{IID_ITRISTATECONTROLDATA, kNumoUIFormatType1RadioWidgetID, kTrueStateMessage, &O::FormatTypeChosen, kLiveResult},
	{IID_ITRISTATECONTROLDATA, kNumoUIFormatType2RadioWidgetID, kTrueStateMessage, &O::FormatTypeChosen, kLiveResult},
	{IID_ITRISTATECONTROLDATA, kNumoUIFormatType3RadioWidgetID, kTrueStateMessage, &O::FormatTypeChosen, kLiveResult},
	{IID_ITRISTATECONTROLDATA, kNumoUIFormatType4RadioWidgetID, kTrueStateMessage, &O::FormatTypeChosen, kLiveResult},
	{IID_ITRISTATECONTROLDATA, kNumoUIFormatType5RadioWidgetID, kTrueStateMessage, &O::FormatTypeChosen, kLiveResult},
	{IID_ITRISTATECONTROLDATA, kNumoUIUseThousandsSeparatorCheckBoxWidgetID, kAnyMessage, &O::ThousandsSeparatorChanged, kLiveResult},
	// Every other press or click: a button's other messages, a radio turned off.
	{IID_ITRISTATECONTROLDATA, kAnyWidget, kAnyMessage, nullptr, kLiveResult},
};
// clang-format on

// LazyUpdate's routes: the edit box's text, and the model's lazy broadcasts on the front document.
const Observer::LazyRoute Observer::kLazyRoutes[] = {
	{IID_ITEXTCONTROLDATA, &O::ShowLiveResult},
	{IID_INUMOFORMULALIST, &O::RecountAndRebuildList},
	{IID_INUMOFORMULA, &O::RebuildList},
	{IID_INUMONAMETABLE, &O::RebuildList},
	{IID_INUMOCONTEXT, &O::RebuildList},
};

void Observer::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) {
	const Data data(this);
	ForgetDeletedFormula(data);
	if (!NUMO_CHECK(data.panelControlData)) return;
	WidgetID widget;
	const Route* route = NumoUIRoutes::Find(kRoutes, theSubject, protocol, theChange, widget);
	if (!route) return;
	if (route->handler && !(this->*route->handler)(Notification{data, widget, theChange, changedBy})) return;
	if (route->then == kLiveResult) ShowLiveResult(data);
}

void Observer::AutoAttach() {
	const Data data(this);
	AttachToWidgets(data, true);
	IIntData* intData = data.intData;
	if (!NUMO_CHECK(intData)) return;
	intData->Set(kNumoUIFormulaEditIdle);
	InterfacePtr<IPanelDetailController> panelDetailController(this, IID_IPANELDETAILCONTROLLER);
	if (!NUMO_CHECK(panelDetailController)) return;
	panelDetailController->ShowDetailLevel(panelDetailController->GetDetailLevel());
	SetSelectedFormulasToFormulasPanelUIDListData(data);
	NumoUIFormulasPanelFormatSection(data).ShowFormatAttributesFromFormulasTreeView();
}

void Observer::AutoDetach() { AttachToWidgets(Data(this), false); }

void Observer::AttachToWidgets(const Data& data, bool attach) {
	for (const WidgetAttachment& a : kWidgetAttachments) {
		InterfacePtr<ISubject> subject = Access::Widget<ISubject>(data.panelControlData, a.widget);
		if (!subject) continue;
		if (attach)
			subject->AttachObserver(a.type, this, a.protocol, IID_INUMOUIFORMULASPANELWIDGETOBSERVER);
		else
			subject->DetachObserver(a.type, this, a.protocol, IID_INUMOUIFORMULASPANELWIDGETOBSERVER);
	}
}

void Observer::LazyUpdate(ISubject*, const PMIID& protocol, const LazyNotificationData*) {
	const Data data(this);
	if (!NUMO_CHECK(data.panelControlData)) return;
	for (const LazyRoute& route : kLazyRoutes) {
		if (route.protocol != protocol) continue;
		(this->*route.handler)(data);
		return;
	}
}

void Observer::HandleGoToAndDeleteFormulaButtons(const Data& data) {
	IPanelControlData* panelControlData = data.panelControlData;
	if (!NUMO_CHECK(panelControlData)) return;
	InterfacePtr<ITreeViewController> treeViewController =
		Access::Widget<ITreeViewController>(panelControlData, kNumoUITreeViewWidgetID);
	if (!NUMO_CHECK(treeViewController)) return;
	const int32 selected = treeViewController->CountSelectedItems();
	InterfacePtr<IControlView> goToFormulaControlView =
		Access::Widget<IControlView>(panelControlData, kNumoUIGoToFormulaButtonWidgetID);
	if (!NUMO_CHECK(goToFormulaControlView)) return;
	goToFormulaControlView->Enable(selected == 1, kTrue);
	InterfacePtr<IControlView> deleteFormulaControlView =
		Access::Widget<IControlView>(panelControlData, kNumoUIDeleteFormulaButtonWidgetID);
	if (!NUMO_CHECK(deleteFormulaControlView)) return;
	deleteFormulaControlView->Enable(selected != 0, kTrue);
}

void Observer::GetFormulaResult(const Data& data, PMString text, PMString& result) {
	result.Clear();
	if (!NUMO_CHECK(data.panelControlData)) return;
	INumoFormula* formula = data.formula;
	if (!NUMO_CHECK(formula)) return;
	const ErrorCode parsed = formula->Parse(WideString(text), nil, nil);
	if (formula->HasNoLiveResult() || parsed != kSuccess) return;
	WideString value;
	if (formula->GetResultText(value, nil) != kSuccess) return;
	result.Append("=");
	result.Append(value);
}

void Observer::SetSelectedFormulasToFormulasPanelUIDListData(const Data& data) { Access::TakeListSelection(data); }

// The document's formula list changed: the list is rebuilt, an edit of another formula ends, and the selection is
// read again without the formulas a new-formula command has just made.
bool Observer::FormulaListChanged(const Notification& n) {
	const NodeIDList rowsBefore = Access::SelectedRows(n.data.panelControlData);
	RebuildList(n.data);
	UIDList excluded(Access::FrontDataBase());
	auto* command = static_cast<IPMUnknown*>(n.changedBy);
	if (command && ::GetClass(command) == kNumoNewFormulaCmdBoss) {
		InterfacePtr<ICommand> newFormulaCmd(command, IID_ICOMMAND);
		const UIDList* items = newFormulaCmd ? newFormulaCmd->GetItemList() : nullptr;
		if (!NUMO_CHECK(items)) return false;
		for (UID uid : *items) excluded.Append(uid);
	}
	IIntData* intData = n.data.intData;
	if (!NUMO_CHECK(intData)) return false;
	IPanelControlData* panel = n.data.panelControlData;
	const bool idle = intData->Get() == kNumoUIFormulaEditIdle;
	if (intData->Get() == kNumoUIFormulaEditActive) Utils<INumoUIPanelUtils>()->StopEdittingFormula(panel);
	Access::TakeListSelection(n.data, &excluded);
	Utils<INumoUIPanelUtils>()->UpdateInfoTextOfFormulaCount(panel, kNumoUIFormulaCountInfoTextWidgetID);
	HandleGoToAndDeleteFormulaButtons(n.data);
	// Selected rows whose formulas went elsewhere leave the edit box and the section as a deselection does.
	if (idle && Access::SelectedRows(panel) != rowsBefore) ShowListSelection(n.data);
	return true;
}

bool Observer::FormulaChanged(const Notification& n) {
	RebuildList(n.data);
	return true;
}

// The user picked rows of the list: while a formula is edited it is committed first, and a refusal keeps it.
bool Observer::ListSelectionChanged(const Notification& n) {
	const Data& data = n.data;
	NumoUIFormulasPanelFormatSection(data).EndFieldEntry();
	if (data.EditState() == kNumoUIFormulaEditIdle || data.SelectedFormulas().IsEmpty()) {
		ShowListSelection(data);
		return true;
	}
	IPanelControlData* panel = data.panelControlData;
	InterfacePtr<ITreeViewController> treeViewController =
		Access::Widget<ITreeViewController>(panel, kNumoUITreeViewWidgetID);
	if (!NUMO_CHECK(treeViewController)) return false;
	const NodeIDList picked = Access::SelectedRows(panel);
	if (Utils<INumoUIPanelUtils>()->SetNewFormula(panel)) {
		treeViewController->DeselectAll(kFalse, kTrue);
		for (const NodeID& node : picked) treeViewController->Select(node, kFalse, kTrue);
		ShowListSelection(data);
		return true;
	}
	const UIDList edited = data.SelectedFormulas();
	if (!NUMO_CHECK_TRUE(edited.size() == 1)) return false;
	if (treeViewController->CountSelectedItems() > 0) treeViewController->DeselectAll(kFalse, kTrue);
	treeViewController->Select(UIDNodeID::Create(edited.First()), kFalse, kTrue);
	return true;
}

// The edit box took the key focus: a new formula is made where none is selected, and the edited one is marked.
bool Observer::StartEditing(const Notification& n) {
	const Data& data = n.data;
	if (data.EditState() != kNumoUIFormulaEditIdle) return true;
	IIntData* intData = data.intData;
	if (!NUMO_CHECK(intData)) return false;
	IPanelControlData* panel = data.panelControlData;
	const UIDList formulas = data.SelectedFormulas();
	UIDRef edited;
	if (formulas.IsEmpty()) {
		IActiveContext* context = Access::ActiveContext();
		InterfacePtr<INumoSelectionSuite> selectionSuite(context ? context->GetContextSelection() : nullptr,
														  IID_INUMOSELECTIONSUITE);
		if (!NUMO_CHECK(selectionSuite)) return false;
		if (!selectionSuite->CanCreateFormula()) return false;
		intData->Set(kNumoUIFormulaEditNewFormula);
		if (!NUMO_CHECK_SUCCESS(selectionSuite->CreateFormula(WideString(), &edited))) {
			intData->Set(kNumoUIFormulaEditIdle);
			return false;
		}
		InterfacePtr<ITreeViewController> treeViewController =
			Access::Widget<ITreeViewController>(panel, kNumoUITreeViewWidgetID);
		if (!NUMO_CHECK(treeViewController)) return false;
		treeViewController->Select(UIDNodeID::Create(edited.GetUID()), kTrue, kTrue);
	} else if (formulas.size() == 1) {
		intData->Set(kNumoUIFormulaEditActive);
		edited = formulas.GetRef(0);
	} else {
		NUMO_CHECK_TRUE(formulas.size() <= 1);
		return false;
	}

	InterfacePtr<INumoFormulaTextThread> formulaTextThread(Access::FrontDataBase(), edited.GetUID(),
														   IID_INUMOFORMULATEXTTHREAD);
	if (!NUMO_CHECK(formulaTextThread)) return false;
	InterfacePtr<ITextModel> textModel(formulaTextThread->QueryTextModel());
	if (!NUMO_CHECK(textModel)) return false;
	auto attrList = std::make_shared<AttributeBossList>();
	InterfacePtr<ITextAttrInt16> editingAttr(
		static_cast<ITextAttrInt16*>(CreateObject(kNumoEditingFormulaAttrBoss, IID_ITEXTATTRINT16)));
	if (!NUMO_CHECK(editingAttr)) return false;
	editingAttr->Set(1);
	attrList->ApplyAttribute(editingAttr, kInvalidClass);
	InterfacePtr<ITextModelCmds> textModelCmds(textModel, IID_ITEXTMODELCMDS);
	if (!NUMO_CHECK(textModelCmds)) return false;

	const int32 start = formulaTextThread->GetStart();
	PMString position;
	if (!PositionOf(textModel, start, position)) return false;
	SetTextControlData(kNumoUIFormulaPositionTextWidgetID, position, nil, kTrue, kTrue);
	if (InterfacePtr<IControlView> positionView = Access::Widget<IControlView>(panel, kNumoUIFormulaPositionTextWidgetID))
		positionView->Show(kTrue);
	Access::ChangeWidget(panel, kNumoUIInsertFunctionButtonWidgetID, Access::WidgetChange::kEnable, "controlView");
	Access::ChangeWidget(panel, kNumoUISelectCellsButtonWidgetID, Access::WidgetChange::kEnable, "controlView");
	Access::ChangeWidget(panel, kNumoUINewFormulaButtonWidgetID, Access::WidgetChange::kDisable, "controlView");

	const int32 length = formulaTextThread->GetLength() - 1;
	if (length <= 0) return true;
	InterfacePtr<ICommand> applyCmd(textModelCmds->ApplyCmd(start, length, attrList, kCharAttrStrandBoss));
	if (!NUMO_CHECK(applyCmd)) return false;
	NUMO_CHECK_COMMAND(CmdUtils::ProcessCommand(applyCmd), applyCmd);
	return true;
}

bool Observer::NewFormulaPressed(const Notification& n) {
	n.data.panelControlData->SetKeyboardFocus(kNumoUIEditFormulaWidgetID);
	return true;
}

bool Observer::GoToFormula(const Notification& n) {
	const NodeIDList rows = Access::SelectedRows(n.data.panelControlData);
	if (rows.size() != 1) return true;
	TreeNodePtr<UIDNodeID> uidNodeID(rows.front());
	if (!NUMO_CHECK(uidNodeID.get())) return true;
	Utils<INumoUIPanelUtils>()->SelectFormula(UIDRef(Access::FrontDataBase(), uidNodeID->GetUID()));
	return true;
}

// Nothing deleted ends the call without the live result.
bool Observer::DeleteSelectedFormulas(const Notification& n) {
	const UIDList formulas = n.data.SelectedFormulas();
	if (formulas.IsEmpty()) return true;
	if (!Access::DeleteFormulas(n.data.panelControlData, formulas)) return false;
	SetTextControlData(kNumoUIEditFormulaWidgetID, PMString(), nil, kTrue, kFalse);
	return true;
}

// The live result follows only a change that was applied.
bool Observer::FormatFieldChanged(const Notification& n) {
	return NumoUIFormulasPanelFormatSection(n.data).FieldChanged(n.widget, n.message == kTextCommittedMessage);
}

bool Observer::FormatTypeChosen(const Notification& n) {
	NumoUIFormulasPanelFormatSection section(n.data);
	section.EndFieldEntry();
	section.TypeChosen(n.widget);
	return true;
}

bool Observer::ThousandsSeparatorChanged(const Notification& n) {
	NumoUIFormulasPanelFormatSection section(n.data);
	section.EndFieldEntry();
	section.ThousandsSeparatorChanged();
	return true;
}

// The count text and the buttons are set before the rebuild: they follow the list's selection as it stood.
void Observer::RecountAndRebuildList(const Data& data) {
	Utils<INumoUIPanelUtils>()->UpdateInfoTextOfFormulaCount(data.panelControlData, kNumoUIFormulaCountInfoTextWidgetID);
	HandleGoToAndDeleteFormulaButtons(data);
	RebuildList(data);
}

void Observer::RebuildList(const Data& data) { Access::RebuildList(data.panelControlData); }

// A first selected formula that the document no longer holds empties the selection.
void Observer::ForgetDeletedFormula(const Data& data) {
	const UIDList* list = data.uidListData ? data.uidListData->GetRef() : nullptr;
	if (!list || list->IsEmpty()) return;
	IDataBase* db = list->GetDataBase();
	const UID first = list->First();
	if (!db || first == kInvalidUID || db->GetClass(first) == kInvalidClass) data.uidListData->Set(UIDList());
}

// The list's selection becomes the panel's: the edit box shows a single formula; the format section follows.
void Observer::ShowListSelection(const Data& data) {
	IPanelControlData* panel = data.panelControlData;
	SetSelectedFormulasToFormulasPanelUIDListData(data);
	HandleGoToAndDeleteFormulaButtons(data);
	const UIDList formulas = data.SelectedFormulas();
	InterfacePtr<IControlView> formulaEditBoxControlView = Access::Widget<IControlView>(panel, kNumoUIEditFormulaWidgetID);
	if (!NUMO_CHECK(formulaEditBoxControlView)) return;
	if (formulas.size() == 1) {
		InterfacePtr<INumoFormula> formula(formulas.GetRef(0), IID_INUMOFORMULA);
		if (!NUMO_CHECK(formula)) return;
		if (!formulaEditBoxControlView->IsEnabled()) formulaEditBoxControlView->Enable(kTrue, kTrue);
		Access::ChangeWidget(panel, kNumoUINewFormulaButtonWidgetID, Access::WidgetChange::kDisable, "controlView");
		SetTextControlData(kNumoUIEditFormulaWidgetID, Access::Verbatim(PMString(formula->GetText())), nil, kTrue, kTrue);
	} else if (formulaEditBoxControlView->IsEnabled()) {
		SetTextControlData(kNumoUIEditFormulaWidgetID, PMString(), nil, kTrue, kTrue);
		formulaEditBoxControlView->Disable(kTrue);
		Access::ChangeWidget(panel, kNumoUINewFormulaButtonWidgetID, Access::WidgetChange::kDisable, "controlView");
		Access::SwitchOffEditWidgets(panel);
	}
	NumoUIFormulasPanelFormatSection(data).ShowFormatAttributesFromFormulasTreeView();
}

void Observer::ShowLiveResult(const Data& data) {
	PMString result;
	GetFormulaResult(data, GetTextControlData(kNumoUIEditFormulaWidgetID), result);
	result.SetTranslated();
	SetTextControlData(kNumoUIFormulaResultTextWidgetID, result, nil, kTrue, kTrue);
}

// Where the formula stands: its table's name, a point and its cell; empty outside tables. False when the table or
// its cell cannot be told.
bool Observer::PositionOf(ITextModel* textModel, int32 start, PMString& position) {
	position.Clear();
	position.SetTranslated();
	Utils<ITableUtils> tableUtils;
	if (!tableUtils || !tableUtils->InsideTable(textModel, start)) return true;
	InterfacePtr<INumoContext> context(tableUtils->GetTableModel(textModel, start), IID_INUMOCONTEXT);
	if (!NUMO_CHECK(context)) return false;
	PMString name = context->GetName();
	if (name.IsTranslatable() && !name.HasTranslated()) name.Translate();
	InterfacePtr<ITextStoryThread> storyThread(textModel->QueryStoryThread(start));
	if (!NUMO_CHECK(storyThread)) return false;
	InterfacePtr<ICellContent> cellContent(storyThread, IID_ICELLCONTENT);
	if (!NUMO_CHECK(cellContent)) return false;
	const GridAddress cell = cellContent->GetGridAddress();
	position.Append(name);
	position.Append(".");
	position.Append(Utils<INumoUIPanelUtils>()->ConvertIntToLetters(cell.col));
	position.AppendNumber(cell.row + 1);
	position.SetTranslated();
	return true;
}

REGISTER_PMINTERFACE(NumoUIFormulasPanelWidgetObserver, kNumoUIFormulasPanelWidgetObserverImpl);
