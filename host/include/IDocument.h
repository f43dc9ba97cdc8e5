#pragma once

#include "HostIDs.h"
#include "IDFile.h"
#include "IPMUnknown.h"
#include "PMString.h"
#include "UIDRef.h"

// A document: the root object, UID 1, of its own database.
class IDocument : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IDOCUMENT;

	virtual PMString GetName() const = 0;
	virtual void SetName(const PMString& name) = 0;
	virtual UIDRef GetDocWorkSpace() const = 0;
	virtual void SetDocWorkSpace(UID workspace) = 0;
	// The file the document was opened from or last saved to; empty for a document never saved.
	virtual IDFile GetDocFile() const = 0;
	virtual void SetDocFile(const IDFile& file) = 0;
};
