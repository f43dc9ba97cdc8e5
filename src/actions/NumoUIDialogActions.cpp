#include "NumoUIDialogActions.h"

#include "CAlert.h"
#include "CreateObject.h"
#include "IActiveContext.h"
#include "IDataBase.h"
#include "IDocument.h"
#include "INumoContextMgr.h"
#include "ITreeViewController.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIActionID.h"
#include "NumoUIActionInputs.h"
#include "NumoUIID.h"
#include "NumoUINamesPanelID.h"
#include "NumoUIPanels.h"
#include "UIDNodeID.h"
#include "names/NumoUIEditNameDialogOpener.h"
#include "names/NumoUINamesModel.h"

namespace {

// The context of the first selected row of the Names panel's tree; the document's own without a selection;
// kInvalidUID, logged, when it cannot be had.
UID SelectedNamesContext(IDocument* document) {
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
	if (!NUMO_CHECK(uidNodeID.get())) return kInvalidUID;
	InterfacePtr<INumoContextMgr> contextMgr(document, IID_INUMOCONTEXTMGR);
	if (!NUMO_CHECK(contextMgr)) return kInvalidUID;
	return NumoUINamesModel::ContextOf(db, contextMgr, uidNodeID->GetUID());
}

}  // namespace

void NumoUIDialogActions::Open(IActiveContext*, ActionID, IPMUnknown*) {
	CAlert::InformationAlert(PMString(kNumoUIDialogNotAvailableKey));
}

void NumoUIDialogActions::NewName(IActiveContext* activeContext, IPMUnknown* widget) {
	IDocument* document = activeContext ? activeContext->GetContextDocument() : nullptr;
	if (!NUMO_CHECK(document)) return;
	IDataBase* db = ::GetDataBase(document);
	UID context = db->GetRootUID();
	if (widget && ::GetClass(widget) == kNumoUINamesTreeViewWidgetBoss) {
		context = SelectedNamesContext(document);
		if (context == kInvalidUID) return;
	} else {
		// From a menu: the selected table, else the document; a missing suite is no failure here.
		InterfacePtr<INumoUISelectionSuite> suite = NumoUIActionInputs::UISuite(activeContext);
		if (suite && suite->CanGetTableUID()) context = suite->GetTableUID();
	}
	UIDRef made;
	NumoUIEditNameDialogOpener::Run(kNumoUINewNameDialogKey, UIDRef(db, kInvalidUID), UIDRef(db, context), made);
}
