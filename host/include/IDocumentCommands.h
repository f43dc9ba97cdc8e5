#pragma once

#include "HostIDs.h"
#include "IDFile.h"
#include "IPMUnknown.h"
#include "PMString.h"
#include "UIDRef.h"

// Whether a document operation may ask the user anything.
enum UIFlags : int32 { kFullUI = 0, kSuppressUI = 1 };

// Making, opening, saving and closing documents (a utility). Each sends its document signal to the responders:
// after a new document, after an open, before a close.
class IDocumentCommands : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IDOCUMENTCOMMANDS;

	virtual ErrorCode New(UIDRef* document, const PMString& name = PMString(), UIFlags uiFlags = kSuppressUI) = 0;
	// Opens a document file in the host's own format; refuses a file it cannot read and opens nothing then.
	virtual ErrorCode Open(UIDRef* document, const IDFile& file, int32 uiFlags = kSuppressUI, int32 openFlags = 0,
						   bool16 makeFront = kTrue, int32 lockFlags = 0, int32 reserved = 0) = 0;
	// Writes a new file next to the old one and then renames it over it, so a failed save keeps the last good file.
	virtual ErrorCode Save(const UIDRef& document, const IDFile& file, UIFlags uiFlags = kSuppressUI) = 0;
	virtual ErrorCode Close(const UIDRef& document, UIFlags uiFlags = kSuppressUI) = 0;
	// The reason the last Open or Save failed, naming the file and the fault.
	virtual PMString GetLastErrorMessage() const = 0;
};
