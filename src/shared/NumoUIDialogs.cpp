/*
 * Goes from the session to the application to its dialog manager to build a dialog from its
 * resource ID, giving nil at the first link that is missing.
 */
#include "NumoUIDialogs.h"

#include "CAlert.h"
#include "IApplication.h"
#include "IDialogMgr.h"
#include "ISession.h"
#include "NumoCheck.h"
#include "NumoUIActionID.h"
#include "NumoUIID.h"
#include "RsrcSpec.h"

InterfacePtr<IDialog> NumoUIDialogs::Create(RsrcID dialog) {
	ISession* session = GetExecutionContextSession();
	InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
	if (!NUMO_CHECK(application)) return InterfacePtr<IDialog>();
	InterfacePtr<IDialogMgr> dialogMgr(application, IID_IDIALOGMGR);
	if (!NUMO_CHECK(dialogMgr)) return InterfacePtr<IDialog>();
	InterfacePtr<IDialog> created(dialogMgr->CreateNewDialog(
		RsrcSpec(MLocaleSetting::GetLocale(), kNumoUIPluginID, kViewRsrcType, dialog, kTrue), IDialog::kMovableModal,
		kTrue, kTrue));
	// The earlier exits show no alert, so a nil result does not tell the caller that the user was
	// informed.
	if (!NUMO_CHECK(created)) CAlert::InformationAlert(PMString(kNumoUIDialogNotAvailableKey));
	return created;
}
