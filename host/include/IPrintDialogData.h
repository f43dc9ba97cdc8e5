#pragma once

#include "DialogIDs.h"
#include "IPMUnknown.h"

// On the Print dialog: the print data it shows and changes, the object that carries the host's IPrintData and what
// the plug-ins keep of printing (a document's print data is its document).
class IPrintDialogData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IPRINTDIALOGDATA;

	// Not counted: the dialog's opener keeps it.
	virtual IPMUnknown* GetPrintData() const = 0;
	virtual void SetPrintData(IPMUnknown* printData) = 0;
};
