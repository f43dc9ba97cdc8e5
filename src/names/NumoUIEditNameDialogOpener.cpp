/*
 * Runs one session of the Edit Name dialog. The name and the context travel in UID data on the
 * dialog's panel, set before it opens; the name's data is read back only after the dialog has
 * closed.
 */
#include "NumoUIEditNameDialogOpener.h"

#include "IControlView.h"
#include "IDialog.h"
#include "IUIDData.h"
#include "IWindow.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIDialogs.h"
#include "NumoUINamesPanelID.h"

bool NumoUIEditNameDialogOpener::Run(const char* titleKey, const UIDRef& name, const UIDRef& context, UIDRef& result) {
	InterfacePtr<IDialog> dialog = NumoUIDialogs::Create(kNumoUIEditNameDialogRsrcID);
	// This and the later early returns leave result as the caller had it.
	if (!dialog) return false;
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
