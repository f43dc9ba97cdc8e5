#pragma once

#include "TypedID.h"

// IDs of the host's place gun: the page items the user carries to place with the next click in the layout. The
// host's own values lie in 0x9C00..0x9CFF.

constexpr PMIID IID_IPLACEGUN{0x9C00};
constexpr PMIID IID_ILOADPLACEGUNCMDDATA{0x9C01};

// Loads the page items of its item list into their document's place gun.
constexpr ClassID kLoadPlaceGunCmdBoss{0x9C10};
// Places what the place gun holds on the page of its item list.
constexpr ClassID kPlaceGunPlaceCmdBoss{0x9C11};
// Drops what the place gun of the document of its item list holds: those items go, with the stories only they show.
constexpr ClassID kPlaceGunEmptyCmdBoss{0x9C12};

constexpr ImplementationID kPlaceGunImpl{0x9C20};
constexpr ImplementationID kLoadPlaceGunCmdDataImpl{0x9C21};
constexpr ImplementationID kLoadPlaceGunCmdImpl{0x9C22};
constexpr ImplementationID kPlaceGunPlaceCmdImpl{0x9C23};
constexpr ImplementationID kPlaceGunEmptyCmdImpl{0x9C24};
