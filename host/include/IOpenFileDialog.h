#pragma once

#include "DialogIDs.h"
#include "IDFile.h"
#include "IPMUnknown.h"
#include "PMString.h"

// The host's dialog in which the user picks files to open (a boss of kOpenFileDialogBoss). The filters name the
// kinds of file it offers; it runs modally, and the user's choice comes back in the list.
class IOpenFileDialog : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IOPENFILEDIALOG;

	// A kind of file offered: its name as shown, and its four-character type and creator ('all ' for any file).
	virtual void AddFilter(uint32 fileType, uint32 fileCreator, const PMString& name) = 0;
	// Runs the dialog; true with the chosen files in the list, false when the user cancelled (the list empty).
	// defaultFile, title and flags are kept, not used.
	virtual bool16 DoDialog(SysFileList* files, const IDFile* defaultFile = nil, const PMString* title = nil,
							int32 flags = 0) = 0;
};
