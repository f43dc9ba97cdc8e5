#pragma once

#include "CObserver.h"
#include "HostAPI.h"
#include "ISelectionManager.h"
#include "ISelectionMessage.h"
#include "InterfacePtr.h"

class ISubject;

// Base of observers of the active selection: the selection of the front document, or of no document. AutoAttach
// attaches to the session's active context (IID_IACTIVECONTEXT) and to the current selection manager
// (IID_ISELECTIONMANAGER), both under the observer's attach IID; AutoDetach takes both off. Overrides of Update,
// AutoAttach and AutoDetach call these first.
//
// HandleSelectionChanged is called with the broadcast's message when the selection changes, and with nil when the
// observer starts to follow a selection manager: at the end of AutoAttach, and when the active selection manager
// changes (the front document changed, or the last document closed). HandleSelectionAttributeChanged is called
// when attributes of the selection changed; its message tells which suites were affected.
class HOST_API ActiveSelectionObserver : public CObserver {
public:
	explicit ActiveSelectionObserver(IPMUnknown* boss, const PMIID& attachIID = IID_IOBSERVER);
	~ActiveSelectionObserver() override;

	void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override;
	void AutoAttach() override;
	void AutoDetach() override;

protected:
	virtual void HandleSelectionChanged(const ISelectionMessage* message);
	virtual void HandleFrequentSelectionChanged(const ISelectionMessage* message);
	virtual void HandleSelectionAttributeChanged(const ISelectionMessage* message);
	virtual void AttachToSelectionSubject(ISelectionManager* selectionManager);
	virtual void DetachFromSelectionSubject(ISelectionManager* selectionManager);
	// The active selection manager changed: follow the new one and call HandleSelectionChanged(nil).
	virtual void HandleActiveSelectionChanged();
	// A broadcast of the selection manager: hands it to the handler of its message.
	virtual void HandleSelectionUpdate(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol,
									   void* changedBy);
	// The active context's selection manager, counted; nil when there is none.
	virtual ISelectionManager* QueryAbstractSelection() const;
	virtual void AttachToActiveSelection();
	virtual void DetachFromActiveSelection();

	// The selection manager followed now; nil while not attached.
	InterfacePtr<ISelectionManager> fCurrentSelection;

private:
	bool fAttached = false;
};
