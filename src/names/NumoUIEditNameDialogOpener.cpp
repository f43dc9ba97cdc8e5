#include "NumoUIEditNameDialogOpener.h"

#include "IApplication.h"
#include "IControlView.h"
#include "IDialog.h"
#include "IDialogMgr.h"
#include "ISession.h"
#include "IUIDData.h"
#include "IWindow.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUINamesPanelID.h"
#include "RsrcSpec.h"

bool NumoUIEditNameDialogOpener::Run(const char* titleKey, const UIDRef& name, const UIDRef& context, UIDRef& result) {
	ISession* session = GetExecutionContextSession();
	InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
	InterfacePtr<IDialogMgr> dialogMgr(app, IID_IDIALOGMGR);
	if (!NUMO_CHECK(dialogMgr)) return false;
	InterfacePtr<IDialog> dialog(dialogMgr->CreateNewDialog(
		RsrcSpec(MLocaleSetting::GetLocale(), kNumoUIPluginID, kViewRsrcType, kNumoUIEditNameDialogRsrcID),
		IDialog::kMovableModal));
	if (!NUMO_CHECK(dialog)) return false;
	InterfacePtr<IWindow> window(dialog, IID_IWINDOW);
	if (!NUMO_CHECK(window)) return false;
	window->SetTitle(PMString(titleKey));
	IControlView* panel = dialog->GetDialogPanel();
	InterfacePtr<IUIDData> nameUIDData(panel, IID_INUMOUINAMEUIDDATA);
	if (!NUMO_CHECK(nameUIDData)) return false;
	nameUIDData->Set(name);
	InterfacePtr<IUIDData> contextUIDData(panel, IID_IUIDDATA);
	if (!NUMO_CHECK(contextUIDData)) return false;
	contextUIDData->Set(context);
	dialog->Open();
	dialog->WaitForDialog();
	result = nameUIDData->GetRef();
	return true;
}
