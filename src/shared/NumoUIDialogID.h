#pragma once

#include "NumoUIID.h"

// The plug-in's dialogs that the menu actions and the Formulas panel open, by their 'VIEW' resources.
constexpr RsrcID kNumoUIInsertFunctionDialogRsrcID = 4001;
constexpr RsrcID kNumoUINumberFormatOptionsDialogRsrcID = 4003;
constexpr RsrcID kNumoUIFormulaOptionsDialogRsrcID = 4011;
