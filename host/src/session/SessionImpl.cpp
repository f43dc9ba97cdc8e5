/*
 * Holds the objects that live as long as the session: the application, the active context and the
 * utilities as bosses, and the session workspace as a UID in the session database. Initialize has
 * to run when the session is already the one GetExecutionContextSession returns, since the context
 * asks that session for its workspace. SetContextDocument then replaces the context's document,
 * workspace and selection together and announces the differences through the ISubject on the same
 * boss. Teardown lets go of the bosses and what the context holds.
 */
#include "session/SessionImpl.h"

#include "CPMUnknown.h"
#include "CreateObject.h"
#include "IApplication.h"
#include "IDocument.h"
#include "IDocumentList.h"
#include "ISubject.h"
#include "IWorkspace.h"
#include "PlugInRegistration.h"
#include "UtilsBoss.h"
#include "core/HostResourceRegistrar.h"
#include "db/DataBase.h"

namespace host {

namespace {

const PMIID kDocumentChange = IID_IDOCUMENT;
const PMIID kWorkspaceChange = IID_IWORKSPACE;
const PMIID kSelectionChange{0x182};

class ApplicationImpl final : public CPMUnknown<IApplication> {
public:
	using CPMUnknown::CPMUnknown;
	PMString GetApplicationName() const override { return PMString("numohost", PMString::kNoTranslateDuringCall); }
	IDocumentList* QueryDocumentList() const override {
		return static_cast<IDocumentList*>(QueryInterface(IID_IDOCUMENTLIST));
	}
};

class WorkspaceImpl final : public CPMUnknown<IWorkspace> {
public:
	using CPMUnknown::CPMUnknown;
	// kDocWorkspaceBoss derives from kWorkspaceBoss and so runs this same implementation; the
	// exact class of the boss is what tells the session's workspace from a document's.
	bool16 IsSessionWorkspace() const override { return ::GetClass(this) == kWorkspaceBoss; }
};

}  // namespace

SessionImpl::SessionImpl(IPMUnknown* boss) : CPMUnknown<ISession>(boss) {}
SessionImpl::~SessionImpl() { Teardown(); }

void SessionImpl::Initialize(DataBase* sessionDB) {
	fSessionDB = sessionDB;
	fApplication.reset(CreateObject(kApplicationBoss, IID_IUNKNOWN));
	fActiveContext.reset(CreateObject(kActiveContextBoss, IID_IUNKNOWN));
	fUtils.reset(CreateObject(kUtilsBoss, IID_IUNKNOWN));
	fWorkspace = sessionDB->NewUID(kWorkspaceBoss);
	// Comes last because it reaches back through QueryWorkspace, which needs both fSessionDB and
	// fWorkspace; run earlier, the context could start without a workspace.
	if (auto* context = GetActiveContextImpl()) context->SetContextDocument(nullptr);
}

void SessionImpl::Teardown() {
	// The context is emptied while the session can still hand it out; once fActiveContext is
	// reset, GetActiveContext returns null and the context could no longer be reached this way.
	if (auto* context = GetActiveContextImpl()) context->Clear();
	fActiveContext.reset();
	fApplication.reset();
	fUtils.reset();
}

IActiveContext* SessionImpl::GetActiveContext() const {
	if (!fActiveContext) return nullptr;
	InterfacePtr<IActiveContext> context(fActiveContext, IID_IACTIVECONTEXT);
	return context.get();  // the session keeps the boss alive
}

IApplication* SessionImpl::QueryApplication() const {
	return fApplication ? static_cast<IApplication*>(fApplication->QueryInterface(IID_IAPPLICATION)) : nullptr;
}

IWorkspace* SessionImpl::QueryWorkspace() const {
	return fSessionDB ? static_cast<IWorkspace*>(fSessionDB->Instantiate(fWorkspace, IID_IWORKSPACE)) : nullptr;
}

IDataBase* SessionImpl::GetSessionDataBase() const { return fSessionDB; }

ActiveContextImpl::ActiveContextImpl(IPMUnknown* boss) : CPMUnknown<IActiveContext>(boss) {}
ActiveContextImpl::~ActiveContextImpl() { Clear(); }

void ActiveContextImpl::Clear() {
	fDocument.reset();
	fWorkspace.reset();
	fSelection.reset();
	fSelectionProvider = nullptr;
}

IDocument* ActiveContextImpl::GetContextDocument() const { return fDocument; }
IWorkspace* ActiveContextImpl::GetContextWorkspace() const { return fWorkspace; }
ISelectionManager* ActiveContextImpl::GetContextSelection() const {
	// The selection area gives selection manager bosses; their ISelectionManager is what it handed over.
	return reinterpret_cast<ISelectionManager*>(fSelection.get());
}

void ActiveContextImpl::SetSelectionManagerProvider(std::function<IPMUnknown*(IDocument*)> provider) {
	fSelectionProvider = std::move(provider);
	// The new provider is asked at once for the present document, so the selection does not wait
	// for the next SetContextDocument. No change is broadcast from here.
	fSelection.reset(fSelectionProvider ? fSelectionProvider(fDocument) : nullptr);
}

void ActiveContextImpl::SetContextDocument(IDocument* document) {
	InterfacePtr<IWorkspace> workspace;
	if (document) {
		workspace.reset(static_cast<IWorkspace*>(
			document->GetDocWorkSpace().GetDataBase()->Instantiate(document->GetDocWorkSpace().GetUID(), IID_IWORKSPACE)));
	} else if (ISession* session = GetExecutionContextSession()) {
		workspace.reset(session->QueryWorkspace());
	}
	InterfacePtr<IPMUnknown> selection(fSelectionProvider ? fSelectionProvider(document) : nullptr);

	// The comparisons need the old values, so they come before the members are overwritten. The
	// broadcasts come after, so an observer that asks the context finds all three new values.
	const bool documentChanged = document != fDocument;
	const bool workspaceChanged = workspace.get() != fWorkspace.get();
	const bool selectionChanged = selection.get() != fSelection.get();
	// reset takes over a reference, and the caller gave none. Adding it first also covers the
	// document that is already held, whose old reference may go during the reset.
	if (document) document->AddRef();
	fDocument.reset(document);
	fWorkspace = std::move(workspace);
	fSelection = std::move(selection);

	// Observers learn which part changed from changedBy, which points at one of the three
	// constants at the top; being static, these outlive the call.
	InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
	if (!subject) return;
	if (documentChanged)
		subject->Change(kActiveContextChangedMessage, IID_IACTIVECONTEXT, const_cast<PMIID*>(&kDocumentChange));
	if (workspaceChanged)
		subject->Change(kActiveContextChangedMessage, IID_IACTIVECONTEXT, const_cast<PMIID*>(&kWorkspaceChange));
	if (selectionChanged)
		subject->Change(kActiveContextChangedMessage, IID_IACTIVECONTEXT, const_cast<PMIID*>(&kSelectionChange));
}

ActiveContextImpl* GetActiveContextImpl() {
	ISession* session = GetExecutionContextSession();
	if (!session) return nullptr;
	return static_cast<ActiveContextImpl*>(session->GetActiveContext());
}

}  // namespace host

// Utilities are interfaces added to one shared kUtilsBoss. Null comes back without a session,
// before Initialize, after Teardown, or when the boss does not have the interface.
IPMUnknown* UtilsBoss::QueryUtils(const PMIID& interfaceID) {
	ISession* session = GetExecutionContextSession();
	if (!session) return nullptr;
	IPMUnknown* utils = static_cast<host::SessionImpl*>(session)->GetUtilsBoss();
	return utils ? utils->QueryInterface(interfaceID) : nullptr;
}

REGISTER_PMINTERFACE(host::SessionImpl, kSessionImpl);
REGISTER_PMINTERFACE(host::ActiveContextImpl, kActiveContextImpl);
REGISTER_PMINTERFACE(host::ApplicationImpl, kApplicationImpl);
REGISTER_PMINTERFACE(host::WorkspaceImpl, kWorkspaceImpl);

static const host::HostResourceRegistrar gSessionClasses(
	{
		ClassDef{kSessionBoss, kInvalidClass,
				 {{IID_ISESSION, kSessionImpl}, {IID_IK2SERVICEREGISTRY, kServiceRegistryImpl}}, "kSessionBoss"},
		ClassDef{kApplicationBoss, kInvalidClass,
				 {{IID_IAPPLICATION, kApplicationImpl}, {IID_IDOCUMENTLIST, kDocumentListImpl}}, "kApplicationBoss"},
		ClassDef{kActiveContextBoss, kInvalidClass,
				 {{IID_IACTIVECONTEXT, kActiveContextImpl}, {IID_ISUBJECT, kSubjectImpl}}, "kActiveContextBoss"},
		ClassDef{kWorkspaceBoss, kInvalidClass, {{IID_IWORKSPACE, kWorkspaceImpl}, {IID_ISUBJECT, kSubjectImpl}},
				 "kWorkspaceBoss"},
		ClassDef{kDocWorkspaceBoss, kWorkspaceBoss, {}, "kDocWorkspaceBoss"},
		ClassDef{kSessionDataBaseRootBoss, kInvalidClass, {}, "kSessionDataBaseRootBoss"},
	});
