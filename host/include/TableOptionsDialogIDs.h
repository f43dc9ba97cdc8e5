#pragma once

#include "TypedID.h"

// The host's table options dialog: a selectable dialog that shows one of its five panels at a time. Its provider is
// found in the service registry by the service and the class; its dialog creator makes it, and the dialog switcher
// on the dialog's panel chooses the panel it shows.
constexpr PMIID IID_IDIALOGCREATOR{0x9640};
constexpr PMIID IID_IDIALOGSWITCHER{0x9641};

constexpr ServiceID kSelectableDialogService{0x698};
constexpr ClassID kTableOptionsDialogProviderBoss{0x10501};
// The service of the dialog's panels, and the IDs a switcher is told beside it (the host's own, kept as given).
constexpr ServiceID kTableOptionsPanelService{0x10502};

// The dialog and its panels.
constexpr WidgetID kTableOptionsDialogWidgetID{0x9642};
constexpr WidgetID kTableOptionsPanel1WidgetID{0x10633};
constexpr WidgetID kTableOptionsPanel2WidgetID{0x10546};
constexpr WidgetID kTableOptionsPanel3WidgetID{0x1066D};
constexpr WidgetID kTableOptionsPanel4WidgetID{0x1050A};
constexpr WidgetID kTableOptionsPanel5WidgetID{0x106DC};

constexpr ClassID kTableOptionsDialogBoss{0x9643};
constexpr ImplementationID kTableOptionsDialogProviderImpl{0x9644};
constexpr ImplementationID kTableOptionsDialogCreatorImpl{0x9645};
constexpr ImplementationID kDialogSwitcherImpl{0x9646};
