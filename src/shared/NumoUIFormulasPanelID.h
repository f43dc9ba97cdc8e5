#pragma once

#include "NumoUIID.h"

// The Formulas panel and its warning alert: widgets, layouts, texts and edit states. Other areas find the panel and
// its widgets by these IDs.

// The panel and its widgets.
constexpr WidgetID kNumoUIFormulasPanelWidgetID{0x14F787};
constexpr WidgetID kNumoUITreeViewWidgetID{0x14F700};
constexpr WidgetID kNumoUIFormulaCountInfoTextWidgetID{0x14F702};
constexpr WidgetID kNumoUIEditFormulaWidgetID{0x14F707};
constexpr WidgetID kNumoUIFormulaResultTextWidgetID{0x14F708};
constexpr WidgetID kNumoUIFormulaPositionTextWidgetID{0x14F709};
constexpr WidgetID kNumoUIInsertFunctionButtonWidgetID{0x14F70A};
constexpr WidgetID kNumoUINewFormulaButtonWidgetID{0x14F714};
constexpr WidgetID kNumoUIDeleteFormulaButtonWidgetID{0x14F715};
constexpr WidgetID kNumoUIGoToFormulaButtonWidgetID{0x14F72B};
constexpr WidgetID kNumoUISelectCellsButtonWidgetID{0x14F734};

// The number-format section: the format-type radios (type n is kNumoUIFormatType0RadioWidgetID + n), held by one
// cluster; the groups that are enabled as a whole and the fields they hold.
constexpr WidgetID kNumoUIFormatType0RadioWidgetID{0x14F73C};
constexpr WidgetID kNumoUIFormatType1RadioWidgetID{0x14F73D};
constexpr WidgetID kNumoUIFormatType2RadioWidgetID{0x14F73E};
constexpr WidgetID kNumoUIFormatType3RadioWidgetID{0x14F73F};
constexpr WidgetID kNumoUIFormatType4RadioWidgetID{0x14F740};
constexpr WidgetID kNumoUIFormatType5RadioWidgetID{0x14F741};
constexpr WidgetID kNumoUIFormatTypeClusterWidgetID{0x14F742};
constexpr WidgetID kNumoUIDecimalPlacesGroupWidgetID{0x14F743};
constexpr WidgetID kNumoUIDecimalPlacesEditWidgetID{0x14F746};
constexpr WidgetID kNumoUILeadingZerosGroupWidgetID{0x14F747};
constexpr WidgetID kNumoUILeadingZerosEditWidgetID{0x14F74A};
constexpr WidgetID kNumoUIUseThousandsSeparatorCheckBoxWidgetID{0x14F74D};
constexpr WidgetID kNumoUICurrencyFormatGroupWidgetID{0x14F74E};
constexpr WidgetID kNumoUICurrencyFormatEditWidgetID{0x14F74F};
constexpr WidgetID kNumoUIPercentageFormatGroupWidgetID{0x14F751};
constexpr WidgetID kNumoUIPercentageFormatEditWidgetID{0x14F752};
constexpr WidgetID kNumoUIUserDefinedFormatEditWidgetID{0x14F754};
constexpr WidgetID kNumoUIUserDefinedFormatGroupWidgetID{0x14F75C};

// The buttons that pop up the special characters for the pattern fields (0x14F790 on are the Tables panel's).
constexpr WidgetID kNumoUICurrencySpecialCharButtonWidgetID{0x14F77D};
constexpr WidgetID kNumoUIPercentageSpecialCharButtonWidgetID{0x14F77E};
constexpr WidgetID kNumoUIUserDefinedSpecialCharButtonWidgetID{0x14F77F};

// A row of the formula list.
constexpr WidgetID kNumoUIFormulaNodeTextWidgetID{0x14F712};
constexpr WidgetID kNumoUIFormulaNodeResultWidgetID{0x14F713};

// The warning alert of a refused formula.
constexpr WidgetID kNumoUIWarningAlertTextWidgetID{0x14F775};
constexpr WidgetID kNumoUIWarningAlertDialogWidgetID{0x14F776};

// Layouts ('VIEW' resources of the plug-in).
constexpr RsrcID kNumoUIFormulasPanelRsrcID = 2000;
constexpr RsrcID kNumoUIWarningAlertDialogRsrcID = 4002;
constexpr RsrcID kNumoUIFormulaListNodeRsrcID = 5002;

// Texts.
constexpr const char* kNumoUIFormulasPanelTitleKey = "qy14f7kNumoUIFormulasPanelTitleKey";
constexpr const char* kNumoUIEmptyFormulaKey = "qy14f7kNumoUIEmptyFormulaKey";
constexpr const char* kNumoUIIncorrectCurrencyFormatAlertKey = "qy14f7kNumoUIIncorrectCurrencyFormatAlertKey";
constexpr const char* kNumoUIIncorrectPercentageFormatAlertKey = "qy14f7kNumoUIIncorrectPercentageFormatAlertKey";
constexpr const char* kNumoUIIncorrectDecimalPlacesAlertKey = "qy14f7kNumoUIIncorrectDecimalPlacesAlertKey";
constexpr const char* kNumoUIIncorrectLeadingZerosAlertKey = "qy14f7kNumoUIIncorrectLeadingZerosAlertKey";
constexpr const char* kNumoUIWarningAlertTitleKey = "qy14f7kNumoUIWarningAlertTitleKey";

// The edit state of the panel (its IIntData).
constexpr int32 kNumoUIFormulaEditIdle = 0;
constexpr int32 kNumoUIFormulaEditNewFormula = 1;
constexpr int32 kNumoUIFormulaEditActive = 2;

// The highest decimal places and leading zeros the number formats use.
constexpr int32 kNumoUIMaxDecimalPlaces = 15;
constexpr int32 kNumoUIMaxLeadingZeros = 64;
