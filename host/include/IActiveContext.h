#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"

class IDocument;
class IWorkspace;
class ISelectionManager;

// What the user works on now: the front document (or none), its workspace (the session workspace without a
// document) and its selection. Its boss carries an ISubject that broadcasts on IID_IACTIVECONTEXT whenever one of
// them changes, with changedBy pointing to the PMIID of what changed (IID_IDOCUMENT for the front document).
class IActiveContext : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IACTIVECONTEXT;

	// None of these is counted for the caller.
	virtual IDocument* GetContextDocument() const = 0;
	virtual IWorkspace* GetContextWorkspace() const = 0;
	virtual ISelectionManager* GetContextSelection() const = 0;
};
