#pragma once

#include <vector>

#include "PlugInResources.h"

// The plug-in's resource definitions come in parts, one per area of the plug-in.

void AddFrameResources(PlugInResources& resources);
void AddSelectionResources(PlugInResources& resources);
void AddFormulasPanelResources(PlugInResources& resources);
void AddWarningAlertResources(PlugInResources& resources);
void AddLabelResources(PlugInResources& resources);
void AddActionResources(PlugInResources& resources);
void AddNamesPanelResources(PlugInResources& resources);
void AddEditNameDialogResources(PlugInResources& resources);
void AddTablesPanelResources(PlugInResources& resources);
void AddRenameTableDialogResources(PlugInResources& resources);
void AddFormulaDialogsResources(PlugInResources& resources);
void AddSortDialogResources(PlugInResources& resources);
void AddCreateReportDialogResources(PlugInResources& resources);
void AddTestDialogResources(PlugInResources& resources);
void AddIconButtonResources(PlugInResources& resources);
void AddInsertFunctionDialogResources(PlugInResources& resources);
void AddPrintFormulasPanelResources(PlugInResources& resources);

// The fifteen number format widgets, laid out for a dialog or panel 300 wide and 350 high.
std::vector<WidgetDef> NumoUIFormatWidgets();

const PlugInResources& NumoUIResources();
