/*
 * Watches for a change of the active document and carries a set of attachments over to it, on
 * behalf of another observer on the same boss. Update, AutoAttach and AutoDetach share fFollowed,
 * which remembers the document those attachments belong to, so the old one must be detached before
 * a new one is remembered. HandleSelectionChanged works apart from that state: it asks for the
 * front document afresh and refreshes the tree and the button.
 */
#include "ActiveSelectionObserver.h"
#include "IControlView.h"
#include "IDocument.h"
#include "INumoUISortedNameList.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "ITreeViewMgr.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIFollowedDocument.h"
#include "NumoUINamesPanelID.h"
#include "NumoUIPanels.h"
#include "PlugInRegistration.h"

// Keeps the Names panel on the front document: moves the widget observer's attachments to each new front document,
// and shows the new document's contexts and names, with the New name button enabled while a document is open.
class NumoUINamesPanelSelectionObserver : public ActiveSelectionObserver {
public:
	explicit NumoUINamesPanelSelectionObserver(IPMUnknown* boss)
		: ActiveSelectionObserver(boss, IID_INUMOUINAMESPANELSELECTIONOBSERVER) {}
	~NumoUINamesPanelSelectionObserver() override = default;

	void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override {
		ActiveSelectionObserver::Update(theChange, theSubject, protocol, changedBy);
		// changedBy is read as a PMIID, so the null test has to come before the dereference.
		if (protocol != IID_IACTIVECONTEXT || !changedBy || *static_cast<const PMIID*>(changedBy) != IID_IDOCUMENT) return;
		IDocument* front = NumoUIPanels::FrontDocument();
		if (fFollowed.IsFollowing(front)) return;
		InterfacePtr<IObserver> observer(this, IID_INUMOUINAMESPANELWIDGETOBSERVER);
		if (!NUMO_CHECK(observer)) return;
		// This has to run before Follow(front): QuerySubject answers for the document still
		// remembered, and afterwards the old attachments could no longer be found through it.
		if (InterfacePtr<ISubject> subject = fFollowed.QuerySubject(); subject && fFollowed.IsAttached(subject, observer))
			fFollowed.Detach(subject, observer);
		// With no document open, front is null: there is no subject to attach to, and Follow below
		// is handed the null.
		if (InterfacePtr<ISubject> subject(front, IID_ISUBJECT); subject && !fFollowed.IsAttached(subject, observer))
			fFollowed.Attach(subject, observer);
		fFollowed.Follow(front);
	}

	void AutoAttach() override {
		ActiveSelectionObserver::AutoAttach();
		IDocument* front = NumoUIPanels::FrontDocument();
		// Recorded before the null test, so that a panel opened without a document does not keep
		// one remembered earlier.
		fFollowed.Follow(front);
		if (!front) return;
		InterfacePtr<IObserver> observer(this, IID_INUMOUINAMESPANELWIDGETOBSERVER);
		if (!NUMO_CHECK(observer)) return;
		InterfacePtr<ISubject> subject(front, IID_ISUBJECT);
		if (!NUMO_CHECK(subject)) return;
		if (!fFollowed.IsAttached(subject, observer)) fFollowed.Attach(subject, observer);
	}

	void AutoDetach() override {
		ActiveSelectionObserver::AutoDetach();
		if (!fFollowed.IsFollowingAny()) return;
		InterfacePtr<IObserver> observer(this, IID_INUMOUINAMESPANELWIDGETOBSERVER);
		if (!NUMO_CHECK(observer)) return;
		InterfacePtr<ISubject> subject = fFollowed.QuerySubject();
		if (!NUMO_CHECK(subject)) return;
		if (fFollowed.IsAttached(subject, observer)) fFollowed.Detach(subject, observer);
		fFollowed.Forget();
	}

protected:
	void HandleSelectionChanged(const ISelectionMessage* message) override {
		if (message) return;
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		InterfacePtr<INumoUISortedNameList> sortedNameList =
			NumoUIPanels::Widget<INumoUISortedNameList>(panelControlData, kNumoUINamesTreeViewWidgetID);
		if (!NUMO_CHECK(sortedNameList)) return;
		// The list is read again before the tree is rebuilt, since the tree takes its rows and
		// their counts from the list; the other order would build it from the former document's
		// names.
		sortedNameList->Init();
		InterfacePtr<ITreeViewMgr> treeViewMgr = NumoUIPanels::Widget<ITreeViewMgr>(panelControlData, kNumoUINamesTreeViewWidgetID);
		if (!NUMO_CHECK(treeViewMgr)) return;
		treeViewMgr->ChangeRoot(kFalse);
		InterfacePtr<IControlView> newNameButtonControlView =
			NumoUIPanels::Widget<IControlView>(panelControlData, kNumoUINewNameButtonWidgetID);
		if (!NUMO_CHECK(newNameButtonControlView)) return;
		const bool open = NumoUIPanels::FrontDocument() != nullptr;
		// The button is touched when its state differs from the wanted one: open and disabled
		// enables it, closed and enabled disables it, and the other two cases leave it alone.
		if (open && !newNameButtonControlView->IsEnabled()) newNameButtonControlView->Enable(kTrue, kTrue);
		if (!open && newNameButtonControlView->IsEnabled()) newNameButtonControlView->Disable(kTrue);
	}

	void HandleSelectionAttributeChanged(const ISelectionMessage*) override {}

private:
	// The document the widget observer is attached to, and how: the model's reports of contexts, name tables and
	// names at once (and deferred), a context's changes deferred only.
	NumoUIFollowedDocument fFollowed{{{IID_INUMOCONTEXTMGR, ISubject::kBothAttachments},
									  {IID_INUMONAMETABLE, ISubject::kBothAttachments},
									  {IID_INUMONAME, ISubject::kBothAttachments},
									  {IID_INUMOCONTEXT, ISubject::kLazyAttachment}},
									 IID_INUMOUINAMESPANELWIDGETOBSERVER};
};

REGISTER_PMINTERFACE(NumoUINamesPanelSelectionObserver, kNumoUINamesPanelSelectionObserverImpl);
