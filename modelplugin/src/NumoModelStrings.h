#pragma once

// String keys of the model's own texts; the texts are in the plug-in's string table.
constexpr const char* kNumoGlobalContextNameKey = "qy14f6kNumoGlobalContextNameKey";
constexpr const char* kNumoShowFormulasCmdKey = "qy14f6kNumoShowFormulasCmdKey";
constexpr const char* kNumoHideFormulasCmdKey = "qy14f6kNumoHideFormulasCmdKey";
constexpr const char* kNumoEnableLiveUpdatesCmdKey = "qy14f6kNumoEnableLiveUpdatesCmdKey";
constexpr const char* kNumoDisableLiveUpdatesCmdKey = "qy14f6kNumoDisableLiveUpdatesCmdKey";
// The first table a formula is made in without a name of its own is named by this text and a number.
constexpr const char* kNumoDefaultTableNamePrefix = "Table ";
