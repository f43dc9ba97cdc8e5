/*
 * Follows the active selection through two attachments: one to the active context, which tells
 * when another selection manager takes over, and one to the manager that is active now. Update
 * sorts messages by protocol: a context message moves the second attachment, while a selection
 * message goes to handlers that a subclass can override. AutoAttach sets up both attachments and
 * AutoDetach ends them.
 */
#include "ActiveSelectionObserver.h"

#include "IActiveContext.h"
#include "ISession.h"
#include "ISubject.h"

ActiveSelectionObserver::ActiveSelectionObserver(IPMUnknown* boss, const PMIID& attachIID) : CObserver(boss, attachIID) {}

ActiveSelectionObserver::~ActiveSelectionObserver() = default;

namespace {
ISubject* QueryContextSubject() {
	ISession* session = GetExecutionContextSession();
	IActiveContext* context = session ? session->GetActiveContext() : nullptr;
	return context ? static_cast<ISubject*>(context->QueryInterface(IID_ISUBJECT)) : nullptr;
}
}  // namespace

void ActiveSelectionObserver::AutoAttach() {
	CObserver::AutoAttach();
	InterfacePtr<ISubject> context(QueryContextSubject());
	// The check keeps a repeated AutoAttach from attaching the same observer twice.
	if (context && !context->IsAttached(this, IID_IACTIVECONTEXT, GetAttachIID()))
		context->AttachObserver(this, IID_IACTIVECONTEXT, GetAttachIID());
	fAttached = true;
	AttachToActiveSelection();
	// No message has come yet, so the handler is called with null to take in the selection as it
	// stands. Overrides must accept a null message.
	HandleSelectionChanged(nullptr);
}

void ActiveSelectionObserver::AutoDetach() {
	CObserver::AutoDetach();
	DetachFromActiveSelection();
	InterfacePtr<ISubject> context(QueryContextSubject());
	if (context && context->IsAttached(this, IID_IACTIVECONTEXT, GetAttachIID()))
		context->DetachObserver(this, IID_IACTIVECONTEXT, GetAttachIID());
	fAttached = false;
}

void ActiveSelectionObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
									 void* changedBy) {
	if (protocol == IID_IACTIVECONTEXT) {
		const auto* what = static_cast<const PMIID*>(changedBy);
		// Here changedBy points to a PMIID naming what changed in the context. Changes other than
		// that of the selection manager are ignored, and so is a message that comes while the
		// observer is not attached.
		if (fAttached && what && *what == IID_ISELECTIONMANAGER) HandleActiveSelectionChanged();
		return;
	}
	if (protocol == IID_ISELECTIONMANAGER) HandleSelectionUpdate(theChange, theSubject, protocol, changedBy);
}

void ActiveSelectionObserver::HandleSelectionChanged(const ISelectionMessage*) {}
void ActiveSelectionObserver::HandleFrequentSelectionChanged(const ISelectionMessage*) {}
void ActiveSelectionObserver::HandleSelectionAttributeChanged(const ISelectionMessage*) {}

void ActiveSelectionObserver::AttachToSelectionSubject(ISelectionManager* selectionManager) {
	InterfacePtr<ISubject> subject(selectionManager, IID_ISUBJECT);
	if (subject && !subject->IsAttached(this, IID_ISELECTIONMANAGER, GetAttachIID()))
		subject->AttachObserver(this, IID_ISELECTIONMANAGER, GetAttachIID());
}

void ActiveSelectionObserver::DetachFromSelectionSubject(ISelectionManager* selectionManager) {
	InterfacePtr<ISubject> subject(selectionManager, IID_ISUBJECT);
	if (subject && subject->IsAttached(this, IID_ISELECTIONMANAGER, GetAttachIID()))
		subject->DetachObserver(this, IID_ISELECTIONMANAGER, GetAttachIID());
}

void ActiveSelectionObserver::HandleActiveSelectionChanged() {
	// Detaching comes first: attaching overwrites fCurrentSelection, and the old manager could
	// then no longer be reached.
	DetachFromActiveSelection();
	AttachToActiveSelection();
	HandleSelectionChanged(nullptr);
}

void ActiveSelectionObserver::HandleSelectionUpdate(const ClassID& theChange, ISubject*, const PMIID&, void* changedBy) {
	const auto* message = static_cast<const ISelectionMessage*>(changedBy);
	if (theChange == kSelectionChangedMessage)
		HandleSelectionChanged(message);
	else if (theChange == kSelectionAttributeChangedMessage)
		HandleSelectionAttributeChanged(message);
}

ISelectionManager* ActiveSelectionObserver::QueryAbstractSelection() const {
	ISession* session = GetExecutionContextSession();
	IActiveContext* context = session ? session->GetActiveContext() : nullptr;
	ISelectionManager* manager = context ? context->GetContextSelection() : nullptr;
	// The context hands out its manager without a reference, so one is added for the caller to
	// release.
	if (manager) manager->AddRef();
	return manager;
}

void ActiveSelectionObserver::AttachToActiveSelection() {
	// Kept so that detaching later reaches this same manager, even when the context has moved on
	// to another. With no active selection it stays null and nothing is attached.
	fCurrentSelection.reset(QueryAbstractSelection());
	if (fCurrentSelection) AttachToSelectionSubject(fCurrentSelection);
}

void ActiveSelectionObserver::DetachFromActiveSelection() {
	if (fCurrentSelection) DetachFromSelectionSubject(fCurrentSelection);
	fCurrentSelection.reset();
}
