/*
 * Lets callers exchange one GridArea; Get returns a copy, so changing that needs Set.
 */
#pragma once

#include "GridArea.h"
#include "IPMUnknown.h"
#include "TableIDs.h"

class IGridAreaData : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_IGRIDAREADATA;
	virtual void Set(const GridArea& area) = 0;
	virtual GridArea Get() const = 0;
};
