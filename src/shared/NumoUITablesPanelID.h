#pragma once

#include "NumoUIDialogID.h"
#include "NumoUIID.h"

// The Tables panel and the dialogs of its tables: Rename Table, Sort and Create Report. Widgets, layouts, icons and
// texts; the menu actions that open the dialogs find them by these IDs. Their boss classes take 0x14F7F0 to 0x14F7FF
// (and the Sort dialog's 0x14F738).

// The Tables panel (its WidgetID and the dialogs' layouts are with the other dialogs') and a row of its list.
constexpr WidgetID kNumoUITableCountInfoTextWidgetID{0x14F701};
constexpr WidgetID kNumoUITableNameTextWidgetID{0x14F790};
constexpr WidgetID kNumoUITablePageTextWidgetID{0x14F791};

// The Rename Table dialog.
constexpr WidgetID kNumoUIRenameTableDialogWidgetID{0x14F792};
constexpr WidgetID kNumoUIRenameTableNameWidgetID{0x14F793};

// The Sort dialog and a row of its levels list.
constexpr WidgetID kNumoUISortDialogWidgetID{0x14F794};
constexpr WidgetID kNumoUISortOrientationDropDownWidgetID{0x14F79B};
constexpr WidgetID kNumoUISortMoveUpButtonWidgetID{0x14F79E};
constexpr WidgetID kNumoUISortMoveDownButtonWidgetID{0x14F79F};
constexpr WidgetID kNumoUISortAddLevelButtonWidgetID{0x14F7A0};
constexpr WidgetID kNumoUISortDeleteLevelButtonWidgetID{0x14F7A1};
constexpr WidgetID kNumoUISortCaseSensitiveCheckBoxWidgetID{0x14F7A2};
constexpr WidgetID kNumoUISortWholeTableRadioWidgetID{0x14F7A3};
constexpr WidgetID kNumoUISortSelectionRadioWidgetID{0x14F7A4};
constexpr WidgetID kNumoUISortEntireColumnsRadioWidgetID{0x14F7A5};
constexpr WidgetID kNumoUISortAreaClusterWidgetID{0x14F7A6};
constexpr WidgetID kNumoUISortMoveContentCheckBoxWidgetID{0x14F7A8};
constexpr WidgetID kNumoUISortByPopupWidgetID{0x14F795};
constexpr WidgetID kNumoUISortOnPopupWidgetID{0x14F796};
constexpr WidgetID kNumoUISortOrderIconWidgetID{0x14F797};

// The Create Report dialog, its column header and a row of its tree.
constexpr WidgetID kNumoUICreateReportDialogWidgetID{0x14F798};
constexpr WidgetID kNumoUICreateReportHeaderWidgetID{0x14F799};
constexpr WidgetID kNumoUIReportNodeWidgetID{0x14F72C};
constexpr WidgetID kNumoUIReportCheckBoxWidgetID{0x14F72D};

// Layouts ('VIEW' resources of the plug-in) and icons.
constexpr RsrcID kNumoUITablesPanelRsrcID = 2001;
constexpr RsrcID kNumoUITableListNodeRsrcID = 5000;
constexpr RsrcID kNumoUISortLevelNodeRsrcID = 5009;
constexpr RsrcID kNumoUIReportNodeRsrcID = 5010;
constexpr RsrcID kNumoUIReportColumn0RsrcID = 5011;
constexpr RsrcID kNumoUIReportColumn1RsrcID = 5012;
constexpr RsrcID kNumoUIReportColumn2RsrcID = 5013;
constexpr RsrcID kNumoUISortOrder1IconRsrcID = 3028;
constexpr RsrcID kNumoUISortOrder0IconRsrcID = 3029;

// Texts.
constexpr const char* kNumoUITablesPanelTitleKey = "qy14f7kNumoUITablesPanelTitleKey";
constexpr const char* kNumoUIInvalidTableNameAlertKey = "qy14f7kNumoUIInvalidTableNameAlertKey";
constexpr const char* kNumoUISameTableNameAlertKey = "qy14f7kNumoUISameTableNameAlertKey";
constexpr const char* kNumoUIModifyContextNameAlertKey = "qy14f7kNumoUIModifyContextNameAlertKey";
constexpr const char* kNumoUIEntireColumnKey = "qy14f7kNumoUIEntireColumnKey";
constexpr const char* kNumoUIEntireRowKey = "qy14f7kNumoUIEntireRowKey";
constexpr const char* kNumoUIColumnKey = "qy14f7kNumoUIColumnKey";
constexpr const char* kNumoUIRowKey = "qy14f7kNumoUIRowKey";
constexpr const char* kNumoUIHeaderRowSpaceKey = "qy14f7kNumoUIHeaderRowSpaceKey";
constexpr const char* kNumoUIFooterRowSpaceKey = "qy14f7kNumoUIFooterRowSpaceKey";
constexpr const char* kNumoUINumberKey = "qy14f7kNumoUINumberKey";
constexpr const char* kNumoUIFirstWordKey = "qy14f7kNumoUIFirstWordKey";
constexpr const char* kNumoUISecondWordKey = "qy14f7kNumoUISecondWordKey";
constexpr const char* kNumoUIThirdWordKey = "qy14f7kNumoUIThirdWordKey";
constexpr const char* kNumoUIAddressKey = "qy14f7kNumoUIAddressKey";
constexpr const char* kNumoUIReportNotPlacedAlertKey = "qy14f7kNumoUIReportNotPlacedAlertKey";
