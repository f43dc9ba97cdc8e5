#pragma once

#include "IPMUnknown.h"
#include "NumoModelIDs.h"
#include "UIDRef.h"
#include "WideString.h"

class INumoContext;

// The contexts of a document, on the document: the document itself at index 0 (UID 1), then each named table.
class INumoContextMgr : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INUMOCONTEXTMGR;
	virtual int32 GetContextCount() const = 0;
	virtual UID GetNthContextUID(int32 index) const = 0;
	// kDocBoss for the document, kTableModelBoss for a table.
	virtual ClassID GetNthContextClass(int32 index) const = 0;
	virtual INumoContext* QueryNthContext(int32 index) const = 0;
	// -1 when the UID is no context.
	virtual int32 GetContextIndex(UID context) const = 0;
	virtual int32 GetContextIndex(const INumoContext* context) const = 0;
	// The context with the name; UIDRef() when none has it.
	virtual UIDRef FindContext(const WideString& name) const = 0;
};
