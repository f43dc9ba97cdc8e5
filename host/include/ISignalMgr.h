#pragma once

#include "HostIDs.h"
#include "IPMUnknown.h"
#include "UIDRef.h"

// The signal being sent to the responders; its boss carries the signal's data.
class ISignalMgr : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ISIGNALMGR;
	virtual ServiceID GetSignalID() const = 0;
	virtual ErrorCode GetErrorCode() const = 0;
	virtual void SetErrorCode(ErrorCode code) = 0;
};

class IDocumentSignalData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IDOCUMENTSIGNALDATA;
	virtual UIDRef GetDocument() const = 0;
	virtual void Set(const UIDRef& document) = 0;
};
