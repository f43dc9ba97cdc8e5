#pragma once

#include "DragDropID.h"
#include "IPMUnknown.h"

// The data of one flavor, on a boss that carries the data itself (for names: their UIDs in its IUIDListData). The
// drag controller finds the handler of a flavor among the providers of kDataExchangeHandlerService.
class IDataExchangeHandler : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IDATAEXCHANGEHANDLER;

	virtual PMFlavor GetFlavor() const = 0;
	virtual bool16 IsEmpty() const = 0;
	virtual void Clear() = 0;
};
