#pragma once

#include "TypedID.h"

// IDs of the host's menus and actions. Values the plug-ins know the host by keep those values; the host's own lie
// in 0x9700..0x97FF.

// Interfaces.
constexpr PMIID IID_IMENUMANAGER{0xD204};
constexpr PMIID IID_IACTIONCOMPONENT{0x9700};
constexpr PMIID IID_IACTIONMANAGER{0x9701};
constexpr PMIID IID_IACTIONSTATELIST{0x9702};
constexpr PMIID IID_IDYNAMICMENU{0x9703};

// Boss classes.
constexpr ClassID kActionStateListBoss{0x9710};
constexpr ClassID kPopupMenuButtonWidgetBoss{0x9711};

// Implementations.
constexpr ImplementationID kActionManagerImpl{0x9720};
constexpr ImplementationID kMenuManagerImpl{0x9721};
constexpr ImplementationID kActionStateListImpl{0x9722};
constexpr ImplementationID kPopupMenuButtonEventHandlerImpl{0x9723};

// Roots of menu paths: the menu bar, and the context menu of a table selection in the layout. A path names menus
// from its root down, separated by ":"; the plug-ins' keys in it are translated when the menu is shown.
constexpr const char* kMainMenuPath = "Main";
constexpr const char* kTableContextMenuPath = "TableContext";
// The last part of a separator's path.
constexpr const char* kMenuSeparatorSuffix = ":-";
