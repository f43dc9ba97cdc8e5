#pragma once

#include "BaseTypes.h"
#include "TypedID.h"

// IDs of drag and drop. Values the plug-ins know the host by keep those values; the host's own lie in 0x9800..0x98FF.

// What a drag carries is offered in flavors, each a four-character code ('NMNS': 0x4E4D4E53).
using PMFlavor = uint32;

constexpr PMIID IID_IDRAGDROPCONTROLLER{0x7501};  // on the session
constexpr PMIID IID_IDRAGDROPSOURCE{0x9800};
constexpr PMIID IID_IDRAGDROPTARGET{0x9801};
constexpr PMIID IID_IDATAEXCHANGEHANDLER{0x9802};

// The service of the bosses that carry a flavor's data-exchange handler.
constexpr ServiceID kDataExchangeHandlerService{0x9810};

constexpr ImplementationID kDragDropControllerImpl{0x9820};
// A plug-in's data-exchange handler boss takes this as its IK2ServiceProvider.
constexpr ImplementationID kDataExchangeHandlerProviderImpl{0x9821};
