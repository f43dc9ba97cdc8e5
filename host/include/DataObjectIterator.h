#pragma once

#include <vector>

#include "DragDropConstants.h"
#include "HostAPI.h"
#include "IPMDataObject.h"

// The items of a drag, as a target asks what they offer.
class HOST_API DataObjectIterator {
public:
	explicit DataObjectIterator(std::vector<const IPMDataObject*> items) : fItems(std::move(items)) {}
	// Whether every item offers the flavor (and there is one at least).
	DragDrop::DataExchangeResponse FlavorExistsWithPriorityInAllObjects(PMFlavor flavor) const;

private:
	std::vector<const IPMDataObject*> fItems;
};
