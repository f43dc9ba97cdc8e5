#include "NumoUIDialogActions.h"

#include "CAlert.h"
#include "NumoUIActionID.h"

void NumoUIDialogActions::Open(IActiveContext*, ActionID, IPMUnknown*) {
	CAlert::InformationAlert(PMString(kNumoUIDialogNotAvailableKey));
}
