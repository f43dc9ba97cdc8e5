#pragma once

#include "TypedID.h"

// IDs of the host's drawing and fonts: graphics ports, shapes, the draw-event dispatcher, the font manager. Values
// the plug-ins know the host by keep those values; the host's own lie in 0x9900..0x99FF.

// The service whose providers carry a draw-event handler (IDrwEvtHandler).
constexpr ServiceID kDrawEventService{0x1602};
// Sent for every page item the host draws, after the item's own content.
constexpr ClassID kPageItemDrawEvent{0x294E};

// Interfaces.
constexpr PMIID IID_ISHAPE{0x9900};
constexpr PMIID IID_IGRAPHICSPORT{0x9901};
constexpr PMIID IID_IDRWEVTHANDLER{0x9902};
constexpr PMIID IID_IDRWEVTDISPATCHER{0x9903};
constexpr PMIID IID_IFONTMGR{0x9904};
constexpr PMIID IID_IPMFONT{0x9905};
constexpr PMIID IID_IFONTINSTANCE{0x9906};
constexpr PMIID IID_IPRINTDATA{0x9907};
constexpr PMIID IID_IPRINTPARTICIPANT{0x9908};
constexpr PMIID IID_IVIEWPORT{0x9909};
constexpr PMIID IID_IGRAPHICSCONTEXTARBITRATOR{0x990A};
constexpr PMIID IID_IINTERFACEFONTS{0x990B};

// The service whose providers take part in printing (IPrintParticipant).
constexpr ServiceID kPrintParticipantService{0x9930};

// Boss classes.
constexpr ClassID kPMFontBoss{0x9910};
constexpr ClassID kFontInstanceBoss{0x9911};
constexpr ClassID kGraphicsPortBoss{0x9912};

// Implementations.
constexpr ImplementationID kFontMgrImpl{0x9920};
constexpr ImplementationID kPMFontImpl{0x9921};
constexpr ImplementationID kFontInstanceImpl{0x9922};
constexpr ImplementationID kShapeImpl{0x9923};
constexpr ImplementationID kDrwEvtDispatcherImpl{0x9924};
constexpr ImplementationID kGraphicsPortImpl{0x9925};
constexpr ImplementationID kPrintDataImpl{0x9926};
// The provider of kPrintParticipantService that a print participant's boss names.
constexpr ImplementationID kPrintParticipantProviderImpl{0x9927};
constexpr ImplementationID kViewPortImpl{0x9928};
constexpr ImplementationID kGraphicsContextArbitratorImpl{0x9929};
constexpr ImplementationID kInterfaceFontsImpl{0x992A};
