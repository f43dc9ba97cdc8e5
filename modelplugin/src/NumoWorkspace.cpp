/*
 * Finds the workspace whose flags apply to a document, reads two switches from it, and sends
 * change notices through a document's subject. LiveUpdatesOn and ShowFormulasOn both go through
 * Flag, which gets its workspace from QueryWorkspaceOf. No answer is cached, so a changed flag
 * shows at the next call.
 */
#include "NumoWorkspace.h"

#include "CreateObject.h"
#include "IActiveContext.h"
#include "IBoolData.h"
#include "IDocument.h"
#include "ISession.h"
#include "ISubject.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "NumoModelIDs.h"

namespace numomodel {

IPMUnknown* QueryWorkspaceOf(IDataBase* document) {
	if (document) {
		InterfacePtr<IDocument> doc(document, document->GetRootUID(), IID_IDOCUMENT);
		if (!doc) return nullptr;
		UIDRef workspace = doc->GetDocWorkSpace();
		return workspace.GetDataBase() ? workspace.GetDataBase()->Instantiate(workspace.GetUID(), IID_IWORKSPACE)
									   : nullptr;
	}
	ISession* session = GetExecutionContextSession();
	IActiveContext* context = session ? session->GetActiveContext() : nullptr;
	IWorkspace* workspace = context ? context->GetContextWorkspace() : nullptr;
	if (!workspace) return nullptr;
	// The context only lends its pointer, while Instantiate above hands over a reference. The
	// AddRef makes both paths alike, so a caller can release the result without knowing where it
	// came from.
	workspace->AddRef();
	return workspace;
}

namespace {

// The value of missing is the answer when there is no workspace or it lacks the flag: live updates
// then count as on, shown formulas as off.
bool Flag(IDataBase* document, const PMIID& flag, bool missing) {
	InterfacePtr<IPMUnknown> workspace(QueryWorkspaceOf(document));
	InterfacePtr<IBoolData> data(workspace, flag);
	return data ? data->Get() != kFalse : missing;
}

}  // namespace

bool LiveUpdatesOn(IDataBase* document) { return Flag(document, IID_INUMOENABLEUPDATEBOOLDATA, true); }

bool ShowFormulasOn(IDataBase* document) { return Flag(document, IID_INUMOSHOWFORMULASBOOLDATA, false); }

IDataBase* FrontDocumentDataBase() {
	ISession* session = GetExecutionContextSession();
	IActiveContext* context = session ? session->GetActiveContext() : nullptr;
	IDocument* document = context ? context->GetContextDocument() : nullptr;
	return document ? ::GetDataBase(document) : nullptr;
}

void Broadcast(IDataBase* document, const ClassID& change, const PMIID& protocol, const IPMUnknown* changedBy) {
	if (!document) return;
	InterfacePtr<ISubject> subject(document, document->GetRootUID(), IID_ISUBJECT);
	if (subject) subject->Change(change, protocol, const_cast<IPMUnknown*>(changedBy));
}

}  // namespace numomodel
