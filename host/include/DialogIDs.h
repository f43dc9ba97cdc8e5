#pragma once

#include "TypedID.h"

// IDs of the host's dialogs and alerts. Values the plug-ins know the host by keep those values; the host's own lie
// in 0x9600..0x96FF.

// Interfaces.
constexpr PMIID IID_IWINDOW{0x112};
constexpr PMIID IID_IDIALOGMGR{0x11C};
constexpr PMIID IID_IDIALOGCONTROLLER{0x62A};
constexpr PMIID IID_IOPENFILEDIALOG{0xE13};
constexpr PMIID IID_IDIALOG{0x9600};

// The standard buttons of a dialog: OK validates and applies, Cancel closes without either.
constexpr WidgetID kCancelButton_WidgetID{0x603};
constexpr WidgetID kOKButtonWidgetID{0x9601};

// Boss classes; a plug-in's dialog boss names kDialogBoss as its parent.
constexpr ClassID kDialogBoss{0x9610};
// The open-file dialog (IOpenFileDialog).
constexpr ClassID kOpenFileDialogBoss{0xE11};

// Implementations.
constexpr ImplementationID kDialogImpl{0x9620};
constexpr ImplementationID kDialogMgrImpl{0x9621};
constexpr ImplementationID kDialogControllerImpl{0x9622};
constexpr ImplementationID kDialogObserverImpl{0x9623};
constexpr ImplementationID kWindowImpl{0x9624};
constexpr ImplementationID kOpenFileDialogImpl{0x9625};
