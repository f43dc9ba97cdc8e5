/*
 * Splits one click into a decision on the press and an action on the release, joined by
 * fPopupShown. The press reads the usage count afresh and records its choice; the release only
 * looks at that record, so a count that changes in between does not alter the outcome.
 */
#include "CEventHandler.h"
#include "IActionManager.h"
#include "IApplication.h"
#include "IEvent.h"
#include "IMenuManager.h"
#include "INumoFunctionUsage.h"
#include "ISession.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIActionID.h"
#include "NumoUIID.h"
#include "NumoUIInsertFunctionCall.h"
#include "PlugInRegistration.h"

// The Formulas panel's fx button: a press pops up the recently used functions when there are any; with none, the
// release opens the Insert Function dialog.
class NumoUIInsertFunctionIconPopupButtonEventHandler : public CEventHandler {
public:
	explicit NumoUIInsertFunctionIconPopupButtonEventHandler(IPMUnknown* boss) : CEventHandler(boss) {}
	~NumoUIInsertFunctionIconPopupButtonEventHandler() override = default;

	bool16 LButtonDn(IEvent* event) override {
		ISession* session = GetExecutionContextSession();
		InterfacePtr<IWorkspace> workspace(session ? session->QueryWorkspace() : nullptr);
		InterfacePtr<INumoFunctionUsage> functionUsage(workspace, IID_INUMOFUNCTIONUSAGE);
		if (!NUMO_CHECK(functionUsage)) return kFalse;
		// A count of 0 clears the flag an earlier press may have set, so this release opens the
		// dialog; a count of 3 sets it, and the release does nothing more.
		if (functionUsage->GetCount() <= 0) {
			fPopupShown = kFalse;
			return kFalse;
		}
		fPopupShown = kTrue;
		// The session cannot be null here: without one, workspace and functionUsage would be null
		// too and the check above would have returned.
		InterfacePtr<IApplication> application(session->QueryApplication());
		if (!NUMO_CHECK(application)) return kFalse;
		InterfacePtr<IActionManager> actionManager(application, IID_IACTIONMANAGER);
		if (!NUMO_CHECK(actionManager)) return kFalse;
		InterfacePtr<IMenuManager> menuManager(actionManager, IID_IMENUMANAGER);
		if (!NUMO_CHECK(menuManager)) return kFalse;
		const PMPoint where = event->GlobalWhere();
		menuManager->PopUpMenu(PMString(kNumoUIFunctionsIconPopupMenuNameKey, PMString::kNoTranslateDuringCall), where,
							   where, 1, this);
		return kFalse;
	}

	bool16 LButtonUp(IEvent*) override {
		if (fPopupShown) return kTrue;
		NumoUIInsertFunctionCall::Run();
		return kTrue;
	}

private:
	// Holds the latest press's choice until the next press that reads a count; it starts false, so
	// the dialog is the default.
	bool16 fPopupShown = kFalse;
};

REGISTER_PMINTERFACE(NumoUIInsertFunctionIconPopupButtonEventHandler, kNumoUIInsertFunctionIconPopupButtonEventHandlerImpl);
