#pragma once

#include "HostAPI.h"
#include "PMString.h"

// The host's alerts: modal, their message a string key translated when shown (or a text marked translated or not
// translatable, shown as it stands). The answer comes from the queue of answers the test kit or a session script
// gives, else the default button; the host keeps a record of every alert.
class HOST_API CAlert {
public:
	static void WarningAlert(const PMString& message);
	static void ErrorAlert(const PMString& message);
	static void InformationAlert(const PMString& message);
	// The 1-based index of the button chosen; an empty button text is no button.
	static int16 ModalAlert(const PMString& message, const PMString& button1, const PMString& button2,
							const PMString& button3, int16 defaultButton, int16 iconID);

	enum { eWarningIcon = 2, eErrorIcon = 3, eInformationIcon = 1, eQuestionIcon = 4 };
};
