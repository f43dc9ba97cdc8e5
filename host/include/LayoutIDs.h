#pragma once

#include "TypedID.h"

// IDs of the host's layout: spreads, pages, page items, text frames, parcels and the commands that make them.
// Values the plug-ins know the host by keep those values; the host's own lie in 0x9300..0x93FF.

// Interfaces.
constexpr PMIID IID_ILAYOUTTARGET{0x17F};
constexpr PMIID IID_IPARCELLIST{0x191};
constexpr PMIID IID_IPAGELOOKUPUTILS{0x28A};
constexpr PMIID IID_IFRAMEUTILS{0x28B};
constexpr PMIID IID_IMULTICOLUMNTEXTFRAME{0xCA12};
constexpr PMIID IID_IPAGEITEMKIND{0x16201};
constexpr PMIID IID_IHIERARCHY{0x9300};
constexpr PMIID IID_ITEXTFRAMECOLUMN{0x9301};
constexpr PMIID IID_IFRAMELIST{0x9302};
constexpr PMIID IID_ITEXTPARCELLIST{0x9303};
constexpr PMIID IID_IPARCEL{0x9304};
constexpr PMIID IID_ISPREADLIST{0x9305};
constexpr PMIID IID_ISPREAD{0x9306};
constexpr PMIID IID_ICREATEFRAMEDATA{0x9307};
constexpr PMIID IID_INEWPAGEITEMCMDDATA{0x9308};
constexpr PMIID IID_ITABLELAYOUT{0x9309};
constexpr PMIID IID_ITABLEGEOMETRY{0x930A};
constexpr PMIID IID_ITABLEFRAME{0x930B};
constexpr PMIID IID_IGEOMETRY{0x930C};
constexpr PMIID IID_IBOUNDSDATA{0x930D};

// Page items were added to or removed from a document: the broadcast on its subject, with the command as changedBy.
constexpr PMIID IID_IPAGEITEMCHANGE{0x23A};
constexpr ClassID kPageItemsChangedMessage{0x22A};

// Boss classes.
constexpr ClassID kCreateTextFrameCmdBoss{0x264};
constexpr ClassID kSplineItemBoss{0x6201};
constexpr ClassID kMultiColumnTextFrameBoss{0x9310};
constexpr ClassID kTextFrameColumnBoss{0x9311};
constexpr ClassID kSpreadBoss{0x9312};
constexpr ClassID kPageBoss{0x9313};
constexpr ClassID kTextParcelBoss{0x9314};
constexpr ClassID kThreadTextFramesCmdBoss{0x9315};
constexpr ClassID kTableFrameBoss{0x9316};
constexpr ClassID kSetBoundsCmdBoss{0x9317};
constexpr ClassID kNewPageCmdBoss{0x9318};

// Implementations.
constexpr ImplementationID kHierarchyImpl{0x9320};
constexpr ImplementationID kMultiColumnTextFrameImpl{0x9321};
constexpr ImplementationID kTextFrameColumnImpl{0x9322};
constexpr ImplementationID kPageItemKindImpl{0x9323};
constexpr ImplementationID kFrameListImpl{0x9324};
constexpr ImplementationID kTextParcelListImpl{0x9325};
constexpr ImplementationID kParcelListImpl{0x9326};
constexpr ImplementationID kParcelImpl{0x9327};
constexpr ImplementationID kFrameUtilsImpl{0x9328};
constexpr ImplementationID kSpreadListImpl{0x9329};
constexpr ImplementationID kSpreadImpl{0x932A};
constexpr ImplementationID kCreateTextFrameCmdImpl{0x932B};
constexpr ImplementationID kCreateFrameDataImpl{0x932C};
constexpr ImplementationID kNewPageItemCmdDataImpl{0x932D};
constexpr ImplementationID kThreadTextFramesCmdImpl{0x932E};
constexpr ImplementationID kTableLayoutImpl{0x932F};
constexpr ImplementationID kTableGeometryImpl{0x9330};
constexpr ImplementationID kTableFrameImpl{0x9331};
constexpr ImplementationID kSplineGeometryImpl{0x9332};
constexpr ImplementationID kPageGeometryImpl{0x9333};
constexpr ImplementationID kColumnGeometryImpl{0x9334};
constexpr ImplementationID kBoundsDataImpl{0x9335};
constexpr ImplementationID kSetBoundsCmdImpl{0x9336};
constexpr ImplementationID kNewPageCmdImpl{0x9337};
constexpr ImplementationID kPageLookupUtilsImpl{0x9338};
