#pragma once

#include "HostIDs.h"
#include "IDFile.h"
#include "IPMUnknown.h"

class IDocument;
class IDataBase;

// The open documents, in the order they were opened.
class IDocumentList : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IDOCUMENTLIST;
	virtual int32 GetDocCount() const = 0;
	// Not counted for the caller.
	virtual IDocument* GetNthDoc(int32 n) const = 0;
	virtual IDocument* FindDoc(const IDFile& file) const = 0;
	virtual IDocument* FindDoc(const IDataBase* db) const = 0;
};
