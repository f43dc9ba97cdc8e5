#pragma once

#include <vector>

#include "ISubject.h"
#include "InterfacePtr.h"

class IDataBase;
class IDocument;
class IObserver;

// The document a panel's widget observer is attached to, kept by its database, never by a pointer to a document that
// may have gone: its subject is reached only while the host still has the document open. The observer is attached
// with a set of protocols, each in its way, under one observer IID; the set's first attachment stands for it.
class NumoUIFollowedDocument {
public:
	struct Attachment {
		PMIID protocol;
		ISubject::AttachmentType type;
	};
	NumoUIFollowedDocument(std::vector<Attachment> attachments, const PMIID& observerIID)
		: fAttachments(std::move(attachments)), fObserverIID(observerIID) {}

	void Follow(IDocument* document);
	void Forget() { fDataBase = nullptr; }
	bool IsFollowing(const IDocument* document) const;
	bool IsFollowingAny() const { return fDataBase != nullptr; }
	// The followed document's subject; nil when none is followed or the document is no longer open.
	InterfacePtr<ISubject> QuerySubject() const;

	bool IsAttached(ISubject* subject, IObserver* observer) const;
	void Attach(ISubject* subject, IObserver* observer) const;
	void Detach(ISubject* subject, IObserver* observer) const;

private:
	std::vector<Attachment> fAttachments;
	PMIID fObserverIID;
	const IDataBase* fDataBase = nullptr;
};
