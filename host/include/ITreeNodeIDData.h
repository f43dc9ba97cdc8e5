#pragma once

#include "IPMUnknown.h"
#include "NodeID.h"
#include "WidgetIDs.h"

// On a row widget: the node the row shows.
class ITreeNodeIDData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_ITREENODEIDDATA;
	virtual void Set(const NodeID& node) = 0;
	virtual const NodeID& Get() const = 0;
};
