#pragma once

#include "TypedID.h"

// IDs of the host's tables. Values the plug-ins know the host by keep those values; the host's own lie in
// 0x9200..0x92FF. Table commands are of class kTableCommandBoss (HostIDs.h) and broadcast IID_ITABLECHANGE.

// Interfaces.
constexpr PMIID IID_ICELLCONTENT{0xB636};
constexpr PMIID IID_IGRIDAREADATA{0xB616};
constexpr PMIID IID_ITABLETARGET{0xB617};
constexpr PMIID IID_ITABLEUTILS{0xB624};
constexpr PMIID IID_ITABLETEXTCONTAINER{0xB64F};
constexpr PMIID IID_ICELLSTYLEGROUPMANAGER{0xB669};
constexpr PMIID IID_ITABLEMODEL{0x9200};
constexpr PMIID IID_ITABLEMODELLIST{0x9201};
constexpr PMIID IID_ITABLECOMMANDDATA{0x9202};

// Boss classes.
constexpr ClassID kTableModelBoss{0xB608};
constexpr ClassID kTextCellContentBoss{0x9210};
constexpr ClassID kCellStyleBoss{0x9211};

// Implementations.
constexpr ImplementationID kTableModelImpl{0x9220};
constexpr ImplementationID kTableTextContainerImpl{0x9221};
constexpr ImplementationID kCellContentImpl{0x9222};
constexpr ImplementationID kCellStoryThreadImpl{0x9223};
constexpr ImplementationID kTableModelListImpl{0x9224};
constexpr ImplementationID kTableUtilsImpl{0x9225};
constexpr ImplementationID kTableCommandImpl{0x9226};
constexpr ImplementationID kTableCommandDataImpl{0x9227};
constexpr ImplementationID kGridAreaDataImpl{0x9228};
constexpr ImplementationID kCellStyleGroupManagerImpl{0x9229};
