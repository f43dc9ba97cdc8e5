/*
 * Remembers one document by its database and looks it up again among the application's open
 * documents each time its subject is asked for. Attach and Detach work on the subject passed in
 * and leave the remembered database alone, so the caller keeps them in step with Follow and
 * Forget.
 */
#include "NumoUIFollowedDocument.h"

#include "CreateObject.h"
#include "IApplication.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "ISession.h"

void NumoUIFollowedDocument::Follow(IDocument* document) { fDataBase = ::GetDataBase(document); }

bool NumoUIFollowedDocument::IsFollowing(const IDocument* document) const { return ::GetDataBase(document) == fDataBase; }

InterfacePtr<ISubject> NumoUIFollowedDocument::QuerySubject() const {
	if (!fDataBase) return InterfacePtr<ISubject>();
	ISession* session = GetExecutionContextSession();
	InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
	InterfacePtr<IDocumentList> documents(app ? app->QueryDocumentList() : nullptr);
	// The kept pointer serves purely as a search key.
	IDocument* document = documents ? documents->FindDoc(fDataBase) : nullptr;
	return InterfacePtr<ISubject>(document, IID_ISUBJECT);
}

bool NumoUIFollowedDocument::IsAttached(ISubject* subject, IObserver* observer) const {
	// The front needs a list that is not empty, so construct with at least one attachment.
	const Attachment& first = fAttachments.front();
	return subject->IsAttached(first.type, observer, first.protocol, fObserverIID);
}

void NumoUIFollowedDocument::Attach(ISubject* subject, IObserver* observer) const {
	for (const Attachment& a : fAttachments) subject->AttachObserver(a.type, observer, a.protocol, fObserverIID);
}

void NumoUIFollowedDocument::Detach(ISubject* subject, IObserver* observer) const {
	for (const Attachment& a : fAttachments) subject->DetachObserver(a.type, observer, a.protocol, fObserverIID);
}
