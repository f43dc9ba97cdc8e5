/*
 * Turns a committed edit of a table's name into a scheduled rename. The observer attaches to its
 * own text field, and Update passes each change to the base class before looking it up in a table
 * of routes. The route for committed text leads to CommitName, which finds the table from the
 * enclosing row, judges the text and puts the old name back into the field. An accepted name then
 * goes to the shared rename code.
 */
#include "CreateObject.h"
#include "IDocument.h"
#include "INumoContext.h"
#include "INumoContextMgr.h"
#include "ISubject.h"
#include "ITextControlData.h"
#include "ITreeNodeIDData.h"
#include "IWidgetParent.h"
#include "InLineEditObserver.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIPanels.h"
#include "NumoUIRoutes.h"
#include "NumoUITableRename.h"
#include "NumoUITablesPanelID.h"
#include "PlugInRegistration.h"
#include "UIDNodeID.h"

// The commit of a table's name edited in its row: the name is checked as the Rename Table dialog checks it, and
// the rename and what follows it are scheduled for when the user's edit has ended.
class NumoUITableTextInLineEditObserver : public InLineEditObserver {
public:
	explicit NumoUITableTextInLineEditObserver(IPMUnknown* boss) : InLineEditObserver(boss) {}
	~NumoUITableTextInLineEditObserver() override = default;

	void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;

	// The base class attaches first and detaches last, so its own set-up encloses this one.
	void AutoAttach() override {
		InLineEditObserver::AutoAttach();
		InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
		if (!NUMO_CHECK(subject)) return;
		subject->AttachObserver(this, IID_ITEXTCONTROLDATA, IID_IOBSERVER);
	}

	void AutoDetach() override {
		// The pointer is confined to the test, so a missing subject skips this detach and the base
		// class still gets its turn.
		if (InterfacePtr<ISubject> subject(this, IID_ISUBJECT); NUMO_CHECK(subject))
			subject->DetachObserver(this, IID_ITEXTCONTROLDATA, IID_IOBSERVER);
		InLineEditObserver::AutoDetach();
	}

private:
	// One line of the dispatch table: the protocol, widget and message that a change must match,
	// and the member function that then handles it.
	struct Route {
		PMIID protocol;
		WidgetID widget;
		ClassID message;
		void (NumoUITableTextInLineEditObserver::*handler)(ISubject* subject);
	};
	static const Route kRoutes[];

	void CommitName(ISubject* subject);
};

using Observer = NumoUITableTextInLineEditObserver;

// Any widget will do here, because the observer is attached to no subject but its own.
const Observer::Route Observer::kRoutes[] = {
	{IID_ITEXTCONTROLDATA, NumoUIRoutes::kAnyWidget, kTextCommittedMessage, &Observer::CommitName},
};

void Observer::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) {
	InLineEditObserver::Update(theChange, theSubject, protocol, changedBy);
	WidgetID widget;
	if (const Route* route = NumoUIRoutes::Find(kRoutes, theSubject, protocol, theChange, widget))
		(this->*route->handler)(theSubject);
}

// An unchanged name does nothing; a refused one is put back as it was.
void Observer::CommitName(ISubject* subject) {
	InterfacePtr<IWidgetParent> widgetParent(this, IID_IWIDGETPARENT);
	InterfacePtr<ITreeNodeIDData> treeNodeIDData(
		widgetParent ? static_cast<ITreeNodeIDData*>(widgetParent->QueryParentFor(IID_ITREENODEIDDATA)) : nullptr);
	if (!NUMO_CHECK(treeNodeIDData)) return;
	TreeNodePtr<UIDNodeID> uidNodeID(treeNodeIDData->Get());
	if (!uidNodeID) return;
	const UID uid = uidNodeID->GetUID();
	IDocument* document = NumoUIPanels::FrontDocument();
	InterfacePtr<INumoContextMgr> contextMgr(NumoUIPanels::QueryFrontContextMgr());
	if (!NUMO_CHECK(document) || !NUMO_CHECK(contextMgr)) return;
	// A UID that is no context of the front document gives -1. UID 1 is refused separately,
	// whatever its index.
	if (contextMgr->GetContextIndex(uid) == -1 || uid == UID(1)) return;
	const UIDRef contextRef(::GetDataBase(document), uid);
	InterfacePtr<INumoContext> context(contextRef, IID_INUMOCONTEXT);
	if (!NUMO_CHECK(context)) return;
	// Kept as a copy for the comparison and for putting the text back.
	const PMString oldName = context->GetName();
	InterfacePtr<ITextControlData> textControlData(subject, IID_ITEXTCONTROLDATA);
	if (!NUMO_CHECK(textControlData)) return;
	const PMString newText = textControlData->GetString();
	if (newText == oldName) return;
	const std::optional<NumoUITableRename::Verdict> verdict = NumoUITableRename::Judge(newText, contextRef, contextMgr);
	// No verdict means that the check could not be made, so nothing is renamed and no warning is
	// shown.
	if (!verdict) return;
	if (*verdict != NumoUITableRename::Verdict::kAccepted) {
		// The old text goes back before the warning opens, so the row already shows the valid name
		// behind it. It is set without notification, so the observer does not hear its own change.
		textControlData->SetString(NumoUIPanels::Verbatim(oldName), kTrue, kFalse, kTrue);
		NumoUITableRename::Warn(*verdict);
		return;
	}
	// The row shows the model's name: the new one once the scheduled rename is done, the old one if it fails.
	textControlData->SetString(NumoUIPanels::Verbatim(oldName), kTrue, kFalse, kFalse);
	// Nothing has been renamed yet, so the context still gives the old name, which the search
	// through the formulas needs.
	NumoUITableRename::Rename(document, contextRef, newText, WideString(context->GetName()),
							  NumoUITableRename::Commands::kScheduled);
}

REGISTER_PMINTERFACE(NumoUITableTextInLineEditObserver, kNumoUITableTextInLineEditObserverImpl);
