/*
 * Routes what happens in the Insert Function dialog to three private handlers. Update looks up the
 * notification's protocol, widget and message in kRoutes and calls the handler of the route found.
 * Filter hands the category and the search text to the filtered list behind the tree, reloads the
 * tree and refreshes the description, while SelectionChanged refreshes the description alone.
 * Insert runs on a message that arrives on the dialog's own subject, applies the dialog as OK and
 * closes it. AutoAttach and AutoDetach must stay mirror images, and a widget needs an entry in
 * kAttachments as well as one in kRoutes to be heard.
 */
#include "CDialogObserver.h"
#include "IControlView.h"
#include "IDialogController.h"
#include "IDropDownListController.h"
#include "INumoFunction.h"
#include "INumoFunctionRegistry.h"
#include "INumoUIFilteredFunctionList.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "IStringListControlData.h"
#include "ISubject.h"
#include "ITextControlData.h"
#include "ITreeViewMgr.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIFunctionTree.h"
#include "NumoUIInsertFunctionID.h"
#include "NumoUIRoutes.h"
#include "PlugInRegistration.h"
#include "StringNodeID.h"

// The Insert Function dialog as the user works in it: the category and the search text narrow the tree, the chosen
// function's description follows the tree's selection, and a double-clicked row is inserted as OK would insert it.
class NumoUIInsertFunctionDialogObserver : public CDialogObserver {
public:
	explicit NumoUIInsertFunctionDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}
	~NumoUIInsertFunctionDialogObserver() override = default;

	void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
	void AutoAttach() override;
	void AutoDetach() override;

	void UpdateFunctionComment();

private:
	using Handler = void (NumoUIInsertFunctionDialogObserver::*)(IPanelControlData* panelControlData,
																 ITreeViewMgr* treeViewMgr);
	// One row of the dispatch table: the three keys a notification is matched on and the member
	// function it leads to. The two kAny constants below stand in a key that should not narrow the
	// match.
	struct Route {
		PMIID protocol;
		WidgetID widget;
		ClassID message;
		Handler handler;
	};
	static const Route kRoutes[];
	// The widgets the observer hears, with their protocols.
	struct Attachment {
		WidgetID widget;
		PMIID protocol;
	};
	static const Attachment kAttachments[];

	// The handlers.
	void Filter(IPanelControlData* panelControlData, ITreeViewMgr* treeViewMgr);
	void SelectionChanged(IPanelControlData* panelControlData, ITreeViewMgr* treeViewMgr);
	void Insert(IPanelControlData* panelControlData, ITreeViewMgr* treeViewMgr);
};

using Observer = NumoUIInsertFunctionDialogObserver;
using O = Observer;
constexpr ClassID kAnyMessage = NumoUIRoutes::kAnyMessage;
constexpr WidgetID kAnyWidget = NumoUIRoutes::kAnyWidget;

// clang-format off
const Observer::Route Observer::kRoutes[] = {
	{IID_ISTRINGLISTCONTROLDATA, kNumoUIFunctionCategoryDropDownWidgetID, kAnyMessage, &O::Filter},
	{IID_ITEXTCONTROLDATA, kNumoUIFunctionSearchEditWidgetID, kTextChangeStateMessage, &O::Filter},
	{IID_ITREEVIEWCONTROLLER, kNumoUIFunctionsTreeViewWidgetID, kTreeSelectionChangedMessage, &O::SelectionChanged},
	{IID_ITREEVIEWCONTROLLER, kNumoUIFunctionsTreeViewWidgetID, kTreeSelectionChangedByClickMessage, &O::SelectionChanged},
	{kNumoUIOwnMessageProtocol, kAnyWidget, kNumoUIClickedMessage, &O::Insert},
};
// Attachments go by widget and protocol, not by message, so the tree has one entry here for its
// two routes. The double-click route has no entry because its message comes through the dialog's
// own subject, which AutoAttach handles apart.
const Observer::Attachment Observer::kAttachments[] = {
	{kNumoUIFunctionCategoryDropDownWidgetID, IID_ISTRINGLISTCONTROLDATA},
	{kNumoUIFunctionSearchEditWidgetID, IID_ITEXTCONTROLDATA},
	{kNumoUIFunctionsTreeViewWidgetID, IID_ITREEVIEWCONTROLLER},
};
// clang-format on

void Observer::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) {
	CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
	InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
	if (!NUMO_CHECK(panelControlData)) return;
	// A tree that is not found gives a nil pointer here too, so the check below covers both cases
	// and the handlers can use treeViewMgr without testing it.
	InterfacePtr<ITreeViewMgr> treeViewMgr(panelControlData->FindWidget(kNumoUIFunctionsTreeViewWidgetID, 9999),
										   IID_ITREEVIEWMGR);
	if (!NUMO_CHECK(treeViewMgr)) return;
	WidgetID widget;
	// Find gives nil for a notification without a route, and that notification is then dropped.
	// The handler is a pointer to member, hence the call through this.
	if (const Route* route = NumoUIRoutes::Find(kRoutes, theSubject, protocol, theChange, widget))
		(this->*route->handler)(panelControlData, treeViewMgr);
}

void Observer::AutoAttach() {
	CDialogObserver::AutoAttach();
	InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
	if (!NUMO_CHECK(panelControlData)) return;
	for (const Attachment& a : kAttachments) AttachToWidget(a.widget, a.protocol, IID_IOBSERVER, panelControlData);
	InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
	if (!NUMO_CHECK(subject)) return;
	// The rows of the tree send their double-click through this subject under
	// kNumoUIOwnMessageProtocol. The test keeps a repeated AutoAttach from attaching the observer
	// a second time.
	if (!subject->IsAttached(this, kNumoUIOwnMessageProtocol, IID_IOBSERVER))
		subject->AttachObserver(this, kNumoUIOwnMessageProtocol, IID_IOBSERVER);
}

void Observer::AutoDetach() {
	CDialogObserver::AutoDetach();
	InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
	if (!NUMO_CHECK(panelControlData)) return;
	for (const Attachment& a : kAttachments) DetachFromWidget(a.widget, a.protocol, IID_IOBSERVER, panelControlData);
	InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
	if (!NUMO_CHECK(subject)) return;
	// Detaches just what is attached, so a call after an AutoAttach that returned early does no
	// harm here.
	if (subject->IsAttached(this, kNumoUIOwnMessageProtocol, IID_IOBSERVER))
		subject->DetachObserver(this, kNumoUIOwnMessageProtocol, IID_IOBSERVER);
}

// The all-categories entry filters with the empty category; the search text goes as typed.
void Observer::Filter(IPanelControlData* panelControlData, ITreeViewMgr* treeViewMgr) {
	// The drop-down carries two interfaces that are both needed: the controller knows the index of
	// the chosen entry, the string list the text at that index.
	IControlView* categories = panelControlData->FindWidget(kNumoUIFunctionCategoryDropDownWidgetID, 9999);
	InterfacePtr<IDropDownListController> dropDownListController(categories, IID_IDROPDOWNLISTCONTROLLER);
	if (!NUMO_CHECK(dropDownListController)) return;
	InterfacePtr<IStringListControlData> stringListControlData(categories, IID_ISTRINGLISTCONTROLDATA);
	if (!NUMO_CHECK(stringListControlData)) return;
	// Both sides of the comparison below are translated first, so that they are compared as the
	// user reads them. If one stayed a key, the all-categories entry would not be recognised and
	// its own name would go to the list as a category.
	PMString allCategories(kNumoUIAllCategoryiesKey);
	allCategories.Translate();
	PMString category = stringListControlData->GetString(dropDownListController->GetSelected());
	category.Translate();
	if (category == allCategories) category = PMString();

	InterfacePtr<ITextControlData> textControlData(
		panelControlData->FindWidget(kNumoUIFunctionSearchEditWidgetID, 9999), IID_ITEXTCONTROLDATA);
	if (!NUMO_CHECK(textControlData)) return;
	InterfacePtr<INumoUIFilteredFunctionList> filteredFunctionList(
		panelControlData->FindWidget(kNumoUIFunctionsTreeViewWidgetID, 9999), IID_INUMOUIFILTEREDFUNCTIONLIST);
	if (!NUMO_CHECK(filteredFunctionList)) return;
	// The list has to be updated before ChangeRoot, since the tree is reloaded from it; the other
	// way round the tree would show the rows of the previous filter.
	filteredFunctionList->UpdateList(category, textControlData->GetString());
	treeViewMgr->ChangeRoot(kFalse);
	// The reload can leave another selection or none, so the description is brought in line here
	// without waiting for a message from the tree.
	UpdateFunctionComment();
}

void Observer::SelectionChanged(IPanelControlData*, ITreeViewMgr*) { UpdateFunctionComment(); }

void Observer::Insert(IPanelControlData*, ITreeViewMgr*) {
	InterfacePtr<IDialogController> dialogController(this, IID_IDIALOGCONTROLLER);
	if (!NUMO_CHECK(dialogController)) return;
	// Applying comes before closing, while the tree and its selection are still there to be read.
	// Passing the OK button's ID makes the double-click take the same path as that button.
	dialogController->ApplyDialog(kOKButtonWidgetID);
	CloseDialog(kFalse);
}

// The comment of the one chosen function; with none chosen the field is emptied.
void Observer::UpdateFunctionComment() {
	NodeIDList selectedFunctions;
	// When the selection cannot be read, the description stays as it was; that is not the same as
	// an empty selection, which goes on and clears it.
	if (!NumoUIFunctionTree::GetSelectedFunctions(this, selectedFunctions)) return;
	// The dialog works with one function at a time. Two or more selected rows fail this check and
	// leave the old description standing.
	if (!NUMO_CHECK_TRUE(selectedFunctions.size() <= 1)) return;
	InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
	if (!NUMO_CHECK(panelControlData)) return;
	InterfacePtr<ITextControlData> textControlData(
		panelControlData->FindWidget(kNumoUIFunctionCommentTextWidgetID, 9999), IID_ITEXTCONTROLDATA);
	if (!NUMO_CHECK(textControlData)) return;
	PMString comment;
	// With no row selected this block is skipped and the empty comment is written below. With one
	// row, a failed look-up returns before SetString, so the previous text stays.
	if (selectedFunctions.size() == 1) {
		TreeNodePtr<StringNodeID> stringNodeID(selectedFunctions.front());
		if (!NUMO_CHECK(stringNodeID.get())) return;
		InterfacePtr<INumoFunctionRegistry> functionRegistry(GetExecutionContextSession(), IID_INUMOFUNCTIONREGISTRY);
		if (!NUMO_CHECK(functionRegistry)) return;
		// The node holds the function's name as a string, and the registry is asked for it in
		// translated form.
		PMString name(stringNodeID->Get());
		name.Translate();
		// QueryFunction hands over a reference, which the InterfacePtr releases at the end of the
		// block; the comment is copied into the local string before that.
		InterfacePtr<INumoFunction> function(functionRegistry->QueryFunction(name));
		if (!NUMO_CHECK(function)) return;
		comment.Append(function->GetComment());
	}
	comment.Translate();
	// The description field is in neither kAttachments nor kRoutes, so writing it does not lead
	// back into a handler.
	textControlData->SetString(comment, kTrue, kTrue, kTrue);
}

REGISTER_PMINTERFACE(NumoUIInsertFunctionDialogObserver, kNumoUIInsertFunctionDialogObserverImpl);
