#pragma once

#include "NumoUIID.h"

// The plug-in's dialogs that the menu actions and the Formulas panel open, by their 'VIEW' resources.
constexpr RsrcID kNumoUIInsertFunctionDialogRsrcID = 4001;
constexpr RsrcID kNumoUINumberFormatOptionsDialogRsrcID = 4003;
constexpr RsrcID kNumoUIFormulaOptionsDialogRsrcID = 4011;
// The tables' dialogs, and the Tables panel whose list Rename Table rebuilds.
constexpr RsrcID kNumoUIRenameTableDialogRsrcID = 4000;
constexpr RsrcID kNumoUISortDialogRsrcID = 4009;
constexpr RsrcID kNumoUICreateReportDialogRsrcID = 4010;
constexpr WidgetID kNumoUITablesPanelWidgetID{0x14F788};
