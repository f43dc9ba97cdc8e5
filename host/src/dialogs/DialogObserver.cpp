/*
 * Turns presses of the OK and Cancel buttons into the end of the dialog. AutoAttach and AutoDetach
 * must name the same widgets and protocols, or an observer stays attached. Update tells the
 * buttons apart by widget ID: OK goes through validation in EndDialogWithOK, while Cancel closes
 * directly.
 */
#include "CDialogObserver.h"
#include "DialogIDs.h"
#include "IControlView.h"
#include "IDialog.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "dialogs/DialogImpl.h"

CDialogObserver::~CDialogObserver() = default;

void CDialogObserver::AutoAttach() {
	AttachToWidget(kOKButtonWidgetID, IID_ITRISTATECONTROLDATA, GetAttachIID());
	AttachToWidget(kCancelButton_WidgetID, IID_ITRISTATECONTROLDATA, GetAttachIID());
}

void CDialogObserver::AutoDetach() {
	DetachFromWidget(kOKButtonWidgetID, IID_ITRISTATECONTROLDATA, GetAttachIID());
	DetachFromWidget(kCancelButton_WidgetID, IID_ITRISTATECONTROLDATA, GetAttachIID());
}

void CDialogObserver::Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void*) {
	// Of the tri-state messages only the change to the true state counts as a press.
	if (protocol != IID_ITRISTATECONTROLDATA || theChange != kTrueStateMessage) return;
	InterfacePtr<IControlView> view(theSubject, IID_ICONTROLVIEW);
	if (!view) return;
	if (view->GetWidgetID() == kOKButtonWidgetID)
		HandleOK();
	else if (view->GetWidgetID() == kCancelButton_WidgetID)
		CloseDialog();
}

void CDialogObserver::HandleOK() { host::ui::EndDialogWithOK(GetBoss()); }

// With cancelled false the dialog ends as kOK without the validation and applying that HandleOK
// brings.
void CDialogObserver::CloseDialog(bool16 cancelled) {
	InterfacePtr<IDialog> dialog(this, IID_IDIALOG);
	if (dialog) dialog->Close(cancelled ? IDialog::kCancelled : IDialog::kOK);
}

REGISTER_PMINTERFACE(CDialogObserver, kDialogObserverImpl);
