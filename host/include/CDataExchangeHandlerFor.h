#pragma once

#include "CPMUnknown.h"
#include "HostAPI.h"
#include "IDataExchangeHandler.h"

// Base of data-exchange handlers whose data is a list of UIDs in their boss's IUIDListData: empty without one,
// and cleared to an empty list.
class HOST_API CDataExchangeHandlerFor : public CPMUnknown<IDataExchangeHandler> {
public:
	explicit CDataExchangeHandlerFor(IPMUnknown* boss) : CPMUnknown<IDataExchangeHandler>(boss) {}
	~CDataExchangeHandlerFor() override;

	bool16 IsEmpty() const override;
	void Clear() override;
};
