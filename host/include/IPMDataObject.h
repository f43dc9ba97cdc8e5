#pragma once

#include "DragDropID.h"
#include "HostAPI.h"

// One item of a drag and the flavors its data is offered in.
class HOST_API IPMDataObject {
public:
	virtual ~IPMDataObject();
	virtual void PromiseFlavor(PMFlavor flavor, int32 priority) = 0;
	virtual bool16 OffersFlavor(PMFlavor flavor) const = 0;
};
