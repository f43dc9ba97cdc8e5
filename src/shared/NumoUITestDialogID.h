#pragma once

#include "NumoUIID.h"

// The formula test dialog: the formula typed, its parsed form, and its value or the parser's error code. Nothing of
// the plug-in opens it; an opener creates it from kNumoUITestDialogRsrcID, hands it nothing and reads nothing back.
constexpr WidgetID kNumoUITestDialogWidgetID{0x14F77B};
constexpr WidgetID kNumoUITestFormulaTextWidgetID{0x14F738};
constexpr WidgetID kNumoUITestParsedTextWidgetID{0x14F739};
constexpr WidgetID kNumoUITestResultTextWidgetID{0x14F73A};

constexpr RsrcID kNumoUITestDialogRsrcID = 4012;

constexpr const char* kNumoUITestDialogTitleKey = "qy14f7kNumoUITestDialogTitleKey";
