/*
 * Fills one resource record by passing it to the Add functions in turn, then keeps it for good and
 * hands it out by reference.
 */
#include "NumoUIID.h"
#include "NumoUIResourceParts.h"

const PlugInResources& NumoUIResources() {
	// The lambda runs on the first call only, so later calls return the same finished record.
	static const PlugInResources resources = [] {
		PlugInResources r;
		r.pluginID = kNumoUIPluginID;
		r.name = "NumoUI";
		AddFrameResources(r);
		AddSelectionResources(r);
		AddFormulasPanelResources(r);
		AddWarningAlertResources(r);
		AddLabelResources(r);
		AddActionResources(r);
		AddNamesPanelResources(r);
		AddEditNameDialogResources(r);
		AddTablesPanelResources(r);
		AddRenameTableDialogResources(r);
		AddFormulaDialogsResources(r);
		AddSortDialogResources(r);
		AddCreateReportDialogResources(r);
		AddTestDialogResources(r);
		AddIconButtonResources(r);
		AddInsertFunctionDialogResources(r);
		AddPrintFormulasPanelResources(r);
		return r;
	}();
	return resources;
}
