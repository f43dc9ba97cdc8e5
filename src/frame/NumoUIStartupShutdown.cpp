/*
 * Ties the session's selection observer to the active context's subject while the host runs.
 * Startup and Shutdown look up the same subject and observer and ask the same IsAttached question.
 * One acts on a no and the other on a yes, so that neither attaches nor detaches twice.
 */
#include "CPMUnknown.h"
#include "IActiveContext.h"
#include "IObserver.h"
#include "ISession.h"
#include "IStartupShutdownService.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"

// Attaches the session's selection observer when the host starts and detaches it when the host quits.
class NumoUIStartupShutdown : public CPMUnknown<IStartupShutdownService> {
public:
	explicit NumoUIStartupShutdown(IPMUnknown* boss) : CPMUnknown<IStartupShutdownService>(boss) {}

	void Startup() override {
		ISession* session = GetExecutionContextSession();
		// Without a session the subject is null too, and the check below returns before the
		// session is asked for the observer.
		InterfacePtr<ISubject> activeContextSubject(session ? session->GetActiveContext() : nullptr, IID_ISUBJECT);
		if (!NUMO_CHECK(activeContextSubject)) return;
		InterfacePtr<IObserver> selectionObserver(session, IID_INUMOUISELECTIONOBSERVER);
		if (!NUMO_CHECK(selectionObserver)) return;
		if (!activeContextSubject->IsAttached(selectionObserver, IID_IACTIVECONTEXT, IID_INUMOUISELECTIONOBSERVER))
			selectionObserver->AutoAttach();
	}

	void Shutdown() override {
		ISession* session = GetExecutionContextSession();
		InterfacePtr<ISubject> activeContextSubject(session ? session->GetActiveContext() : nullptr, IID_ISUBJECT);
		if (!NUMO_CHECK(activeContextSubject)) return;
		InterfacePtr<IObserver> selectionObserver(session, IID_INUMOUISELECTIONOBSERVER);
		if (!NUMO_CHECK(selectionObserver)) return;
		// An observer that was not attached, as when Startup returned early, is left alone.
		if (activeContextSubject->IsAttached(selectionObserver, IID_IACTIVECONTEXT, IID_INUMOUISELECTIONOBSERVER))
			selectionObserver->AutoDetach();
	}
};

REGISTER_PMINTERFACE(NumoUIStartupShutdown, kNumoUIStartupShutdownImpl);
