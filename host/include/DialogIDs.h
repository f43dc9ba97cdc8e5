#pragma once

#include "TypedID.h"

// IDs of the host's dialogs and alerts. Values the plug-ins know the host by keep those values; the host's own lie
// in 0x9600..0x96FF.

// Interfaces.
constexpr PMIID IID_IWINDOW{0x112};
constexpr PMIID IID_IDIALOGMGR{0x11C};
constexpr PMIID IID_IDIALOGCONTROLLER{0x62A};
constexpr PMIID IID_IOPENFILEDIALOG{0xE13};
constexpr PMIID IID_IPRINTDIALOGDATA{0x1D223};
constexpr PMIID IID_IDIALOG{0x9600};
constexpr PMIID IID_IPANELCREATOR{0x9602};
constexpr PMIID IID_ISELECTABLEDIALOG{0x9603};
constexpr PMIID IID_ISELECTABLEDIALOGOBSERVER{0x9604};

// The services whose providers add panels to the host's selectable dialogs (IPanelCreator).
constexpr ServiceID kParaStyleOptionsPanelService{0x9630};
constexpr ServiceID kPrintPanelService{0x9631};

// The standard buttons of a dialog: OK validates and applies, Cancel closes without either.
constexpr WidgetID kCancelButton_WidgetID{0x603};
constexpr WidgetID kOKButtonWidgetID{0x9601};
// A selectable dialog: the list of its panels' names, and the group that holds the panels.
constexpr WidgetID kSelectableDialogPanelListWidgetID{0x9602};
constexpr WidgetID kSelectableDialogPanelsWidgetID{0x9603};
// The paragraph style options dialog's name of the style, and the Print dialog's pages.
constexpr WidgetID kStyleNameEditWidgetID{0x9604};
constexpr WidgetID kPrintPagesEditWidgetID{0x9605};
// The roots of the host's selectable dialogs, and their panels of the host's own.
constexpr WidgetID kParaStyleOptionsDialogWidgetID{0x9606};
constexpr WidgetID kPrintDialogWidgetID{0x9607};
constexpr WidgetID kStyleOptionsGeneralPanelWidgetID{0x9608};
constexpr WidgetID kPrintGeneralPanelWidgetID{0x9609};

// Boss classes; a plug-in's dialog boss names kDialogBoss as its parent.
constexpr ClassID kDialogBoss{0x9610};
// The open-file dialog (IOpenFileDialog).
constexpr ClassID kOpenFileDialogBoss{0xE11};
// The selectable dialogs of the host: a paragraph style's options (its IUIDData names the style), and printing.
constexpr ClassID kParaStyleOptionsDialogBoss{0x5BFE};
constexpr ClassID kPrintDialogBoss{0x9611};
// A panel of a selectable dialog: a group whose text (ITextControlData) names it in the dialog's list of panels. The
// bosses of the plug-ins' panels name it as their parent.
constexpr ClassID kSelectableDialogPanelBoss{0x9612};
// The command that takes back what was done while a modal dialog was open, when it closes other than by OK: it tells
// again, with an empty item list, what the commands taken back told.
constexpr ClassID kTakeBackDialogChangesCmdBoss{0x9613};

// The host's layouts ('VIEW' resources of the host).
constexpr RsrcID kParaStyleOptionsDialogRsrcID = 9600;
constexpr RsrcID kPrintDialogRsrcID = 9601;

// Implementations.
constexpr ImplementationID kDialogImpl{0x9620};
constexpr ImplementationID kDialogMgrImpl{0x9621};
constexpr ImplementationID kDialogControllerImpl{0x9622};
constexpr ImplementationID kDialogObserverImpl{0x9623};
constexpr ImplementationID kWindowImpl{0x9624};
constexpr ImplementationID kOpenFileDialogImpl{0x9625};
// The service providers a panel creator's boss names, one per selectable dialog.
constexpr ImplementationID kParaStyleOptionsPanelProviderImpl{0x9626};
constexpr ImplementationID kPrintPanelProviderImpl{0x9627};
constexpr ImplementationID kSelectableDialogImpl{0x9628};
constexpr ImplementationID kSelectableDialogObserverImpl{0x9629};
constexpr ImplementationID kParaStyleOptionsDialogControllerImpl{0x962A};
constexpr ImplementationID kPrintDialogControllerImpl{0x962B};
constexpr ImplementationID kPrintDialogDataImpl{0x962C};
constexpr ImplementationID kTakeBackDialogChangesCmdImpl{0x962D};
