#pragma once

#include "NumoUIDialogID.h"
#include "NumoUIFormulasPanelID.h"

// The formula dialogs and the panels the plug-in adds to the host's dialogs: widgets, layouts and texts. The format
// widgets share their IDs with the Formulas panel's number-format section.

// The format widgets that the panel's section lacks.
constexpr WidgetID kNumoUIDecimalSymbolEditWidgetID{0x14F74B};
constexpr WidgetID kNumoUIThousandsSymbolEditWidgetID{0x14F74C};
constexpr WidgetID kNumoUIPositiveFormatEditWidgetID{0x14F755};
constexpr WidgetID kNumoUIPositiveCharStyleDropDownWidgetID{0x14F756};
constexpr WidgetID kNumoUIPositiveCellStyleDropDownWidgetID{0x14F757};
constexpr WidgetID kNumoUINegativeFormatEditWidgetID{0x14F758};
constexpr WidgetID kNumoUINegativeCharStyleDropDownWidgetID{0x14F759};
constexpr WidgetID kNumoUINegativeCellStyleDropDownWidgetID{0x14F75A};

// Formula Options: the group that holds every format widget, enabled or disabled as one.
constexpr WidgetID kNumoUIFormulaOptionsFormatGroupWidgetID{0x14F753};
constexpr WidgetID kNumoUIFormulaOptionsDialogWidgetID{0x14F7F0};
constexpr WidgetID kNumoUINumberFormatOptionsDialogWidgetID{0x14F7F1};

// The Formula Format panel in the paragraph style options dialog.
constexpr WidgetID kNumoUIFormulaFormatPanelWidgetID{0x14F7F2};

// The print formulas panel.
constexpr WidgetID kNumoUIPrintFormulasModeClusterWidgetID{0x14F726};
constexpr WidgetID kNumoUIPrintFormulasMode0RadioWidgetID{0x14F727};
constexpr WidgetID kNumoUIPrintFormulasMode1RadioWidgetID{0x14F728};
constexpr WidgetID kNumoUIPrintFormulasMode2RadioWidgetID{0x14F729};
constexpr WidgetID kNumoUIPrintFormulasCheckBoxWidgetID{0x14F72A};
constexpr WidgetID kNumoUIPrintFormulasPanelWidgetID{0x14F7F3};

// Layouts ('VIEW' resources of the plug-in).
constexpr RsrcID kNumoUIFormulaFormatPanelRsrcID = 4006;
constexpr RsrcID kNumoUIPrintFormulasPanelRsrcID = 4008;

// Texts.
constexpr const char* kNumoUIDoNotChangeNameKey = "qy14f7kNumoUIDoNotChangeNameKey";
constexpr const char* kNumoUIIncorrectDecimalSymbolAlertKey = "qy14f7kNumoUIIncorrectDecimalSymbolAlertKey";
constexpr const char* kNumoUIIncorrectThousandsSeparatorSymbolAlertKey =
	"qy14f7kNumoUIIncorrectThousandsSeparatorSymbolAlertKey";
constexpr const char* kNumoUIIncorrectPositiveFormatAlertKey = "qy14f7kNumoUIIncorrectPositiveFormatAlertKey";
constexpr const char* kNumoUIIncorrectNegativeFormatAlertKey = "qy14f7kNumoUIIncorrectNegativeFormatAlertKey";
