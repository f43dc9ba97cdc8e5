/*
 * Runs the menu actions that lead to a dialog. The usual path is to create the dialog, put its
 * input on interfaces of its panel and then open it; the input has to be in place before Open, as
 * the dialog gets it from there. A method returns early when a piece is missing, so no dialog
 * opens with half its input. Some methods wait for the dialog to close, and only those can act on
 * what it did. New names and function insertion are handed to helpers, and the table options go
 * through the host's own dialog service.
 */
#include "NumoUIDialogActions.h"

#include <iterator>

#include "CreateObject.h"
#include "IActiveContext.h"
#include "IControlView.h"
#include "IDataBase.h"
#include "IDialog.h"
#include "IDialogCreator.h"
#include "IDialogSwitcher.h"
#include "IDocument.h"
#include "IGridAreaData.h"
#include "IK2ServiceProvider.h"
#include "IK2ServiceRegistry.h"
#include "INumoContextMgr.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "ITreeViewController.h"
#include "ITreeViewMgr.h"
#include "IUIDData.h"
#include "IUIDListData.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIActionID.h"
#include "NumoUIActionInputs.h"
#include "NumoUIDialogID.h"
#include "NumoUIDialogs.h"
#include "NumoUIFormulasPanelID.h"
#include "NumoUIID.h"
#include "NumoUINamesPanelID.h"
#include "NumoUIPanels.h"
#include "UIDNodeID.h"
#include "formulaspanel/NumoUIInsertFunctionCall.h"
#include "names/NumoUIEditNameDialogOpener.h"
#include "names/NumoUINamesModel.h"

namespace {

// The context of the first selected row of the Names panel's tree; the document's own without a selection;
// kInvalidUID, logged, when it cannot be had.
UID SelectedNamesContext(IDocument* document) {
	// The root UID of a document's database stands for the document itself, and that is the
	// context returned when no row is selected.
	IDataBase* db = ::GetDataBase(document);
	InterfacePtr<IPanelControlData> panel(NumoUIPanels::QueryPalette(kNumoUINamesPanelWidgetID));
	if (!NUMO_CHECK(panel)) return kInvalidUID;
	InterfacePtr<ITreeViewController> treeViewController =
		NumoUIPanels::Widget<ITreeViewController>(panel, kNumoUINamesTreeViewWidgetID);
	if (!NUMO_CHECK(treeViewController)) return kInvalidUID;
	NodeIDList nodes;
	treeViewController->GetSelectedItems(nodes);
	if (nodes.empty()) return db->GetRootUID();
	TreeNodePtr<UIDNodeID> uidNodeID(nodes.front());
	// The node pointer is tested because a row need not carry a UIDNodeID, and its UID is read
	// only after that.
	if (!NUMO_CHECK(uidNodeID.get())) return kInvalidUID;
	InterfacePtr<INumoContextMgr> contextMgr(document, IID_INUMOCONTEXTMGR);
	if (!NUMO_CHECK(contextMgr)) return kInvalidUID;
	return NumoUINamesModel::ContextOf(db, contextMgr, uidNodeID->GetUID());
}

}  // namespace

// The context starts as the document and is narrowed by where the command came from. It stays a
// bare UID until the end, so all its sources must belong to the document's database.
void NumoUIDialogActions::NewName(IActiveContext* activeContext, IPMUnknown* widget) {
	IDocument* document = activeContext ? activeContext->GetContextDocument() : nullptr;
	if (!NUMO_CHECK(document)) return;
	IDataBase* db = ::GetDataBase(document);
	UID context = db->GetRootUID();
	if (widget && ::GetClass(widget) == kNumoUINamesTreeViewWidgetBoss) {
		context = SelectedNamesContext(document);
		// A failed lookup stops the command instead of falling back to the document, which would
		// put the new name in a context the user did not choose.
		if (context == kInvalidUID) return;
	} else {
		// From a menu: the selected table, else the document; a missing suite is no failure here.
		InterfacePtr<INumoUISelectionSuite> suite = NumoUIActionInputs::UISuite(activeContext);
		if (suite && suite->CanGetTableUID()) context = suite->GetTableUID();
	}
	// The second argument holds no object, as the name does not exist yet; the third is the
	// context chosen above. The result in made is not needed here.
	UIDRef made;
	NumoUIEditNameDialogOpener::Run(kNumoUINewNameDialogKey, UIDRef(db, kInvalidUID), UIDRef(db, context), made);
}

// GetTableUID is called without asking CanGetTableUID first, so a table must be selected; the
// enabling rule of the menu item tests for that.
void NumoUIDialogActions::RenameTable(IActiveContext* activeContext) {
	InterfacePtr<IDialog> dialog = NumoUIDialogs::Create(kNumoUIRenameTableDialogRsrcID);
	if (!dialog) return;
	InterfacePtr<INumoUISelectionSuite> suite = NumoUIActionInputs::UISuite(activeContext);
	if (!NUMO_CHECK(suite)) return;
	InterfacePtr<IUIDData> tableData(dialog->GetDialogPanel(), IID_IUIDDATA);
	if (!NUMO_CHECK(tableData)) return;
	tableData->Set(UIDRef(NumoUIActionInputs::FrontDataBase(), suite->GetTableUID()));
	dialog->Open(nil);
	// Waiting matters for the order of steps: the Tables panel is rebuilt afterwards, and without
	// the wait it would be rebuilt before the user had entered a name.
	dialog->WaitForDialog(kFalse);
	InterfacePtr<IPanelControlData> tablesPanel(NumoUIPanels::QueryPalette(kNumoUITablesPanelWidgetID));
	// A Tables panel that is not there has no list to rebuild, so this is not logged. A panel
	// without its tree is. The rebuild follows however the dialog was closed.
	if (!tablesPanel) return;
	InterfacePtr<ITreeViewMgr> treeViewMgr = NumoUIPanels::Widget<ITreeViewMgr>(tablesPanel, kNumoUITreeViewWidgetID);
	if (!NUMO_CHECK(treeViewMgr)) return;
	treeViewMgr->ChangeRoot(kFalse);
}

void NumoUIDialogActions::SortTable(IActiveContext* activeContext) {
	InterfacePtr<IDialog> dialog = NumoUIDialogs::Create(kNumoUISortDialogRsrcID);
	if (!dialog) return;
	// The table and the area travel on two interfaces of the same panel. Both, and the suite, are
	// obtained before either is set.
	InterfacePtr<IUIDData> tableData(dialog->GetDialogPanel(), IID_IUIDDATA);
	if (!NUMO_CHECK(tableData)) return;
	InterfacePtr<IGridAreaData> areaData(dialog->GetDialogPanel(), IID_IGRIDAREADATA);
	if (!NUMO_CHECK(areaData)) return;
	InterfacePtr<INumoUISelectionSuite> suite = NumoUIActionInputs::UISuite(activeContext);
	if (!NUMO_CHECK(suite)) return;
	tableData->Set(UIDRef(NumoUIActionInputs::FrontDataBase(), suite->GetTableUID()));
	areaData->Set(suite->GetSelectedArea());
	// There is no wait here, so nothing that depends on the sort's outcome may be placed after
	// this call.
	dialog->Open(nil);
}

void NumoUIDialogActions::CreateReport() {
	InterfacePtr<IDialog> dialog = NumoUIDialogs::Create(kNumoUICreateReportDialogRsrcID);
	if (!dialog) return;
	dialog->Open(nil);
}

void NumoUIDialogActions::TableOptions(ActionID action) {
	// The panels of the host's dialog, in the order of the actions.
	static constexpr WidgetID kPanels[] = {kTableOptionsPanel1WidgetID, kTableOptionsPanel2WidgetID,
										   kTableOptionsPanel3WidgetID, kTableOptionsPanel4WidgetID,
										   kTableOptionsPanel5WidgetID};
	// The difference is unsigned, so an action below the first option wraps to a huge number and
	// the single comparison below rejects it along with those past the last. The third option
	// gives n = 2 and with it the third panel.
	const uint32 n = action.Get() - kNumoUITableOptions1ActionID.Get();
	if (!NUMO_CHECK_TRUE(n < std::size(kPanels))) return;
	InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
	if (!NUMO_CHECK(registry)) return;
	// The query returns a counted reference, which the InterfacePtr takes over and releases.
	InterfacePtr<IK2ServiceProvider> provider(static_cast<IK2ServiceProvider*>(
		registry->QueryServiceProviderByClassID(kSelectableDialogService, kTableOptionsDialogProviderBoss)));
	InterfacePtr<IDialogCreator> dialogCreator(provider, IID_IDIALOGCREATOR);
	if (!NUMO_CHECK(dialogCreator)) return;
	InterfacePtr<IDialog> dialog(dialogCreator->CreateDialog());
	if (!NUMO_CHECK(dialog)) return;
	InterfacePtr<IDialogSwitcher> dialogSwitcher(dialog->GetDialogPanel(), IID_IDIALOGSWITCHER);
	if (!NUMO_CHECK(dialogSwitcher)) return;
	// The order is fixed: the switcher has to know which service supplies its panels before it can
	// prepare them, and the panel is chosen from the prepared ones before the dialog is shown.
	dialogSwitcher->SetDialogServiceID(kTableOptionsPanelService, PMIID(0x608), PMIID(0x607), PMIID(0x623));
	dialogSwitcher->PrepareDialogs();
	dialogSwitcher->SwitchDialogPanelByID(kPanels[n]);
	dialog->Open(nil);
}

void NumoUIDialogActions::NumberFormatOptions(IActiveContext* activeContext) {
	// The workspace's database is needed first because a UIDList is bound to one database, in
	// which all of its UIDs are read.
	IDataBase* db = activeContext ? ::GetDataBase(activeContext->GetContextWorkspace()) : nullptr;
	if (!NUMO_CHECK(db)) return;
	UIDList formulas(db);
	// A Formulas panel never shown has no formulas selected: the dialog then shows the defaults.
	if (InterfacePtr<IPanelControlData> panel = NumoUIActionInputs::FormulasPanel()) {
		InterfacePtr<ITreeViewController> treeViewController = NumoUIActionInputs::FormulaList(panel);
		// A missing panel just leaves the list empty, but a panel without its formula list is a
		// failure and ends the command before a dialog is made.
		if (!NUMO_CHECK(treeViewController)) return;
		for (const NodeID& node : NumoUIActionInputs::SelectedFormulaRows(treeViewController))
			formulas.Append(TreeNodePtr<UIDNodeID>(node)->GetUID());
	}
	InterfacePtr<IDialog> dialog = NumoUIDialogs::Create(kNumoUINumberFormatOptionsDialogRsrcID);
	if (!dialog) return;
	InterfacePtr<IUIDListData> formulasData(dialog->GetDialogPanel(), IID_IUIDLISTDATA);
	if (!NUMO_CHECK(formulasData)) return;
	// The list is set even when it is empty, since the empty list is what tells the dialog to show
	// the defaults.
	formulasData->Set(formulas);
	dialog->Open(nil);
}

void NumoUIDialogActions::InsertFunction() { NumoUIInsertFunctionCall::Run(); }

void NumoUIDialogActions::FormulaOptions() {
	InterfacePtr<IDialog> dialog = NumoUIDialogs::Create(kNumoUIFormulaOptionsDialogRsrcID);
	if (!dialog) return;
	dialog->Open(nil);
	// The call returns only once the dialog has closed; no result is read from it.
	dialog->WaitForDialog(kFalse);
}
