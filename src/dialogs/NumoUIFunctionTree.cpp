/*
 * Reads the selection of the functions tree through the panel data of the dialog's boss, for
 * callers that hold only the dialog.
 */
#include "NumoUIFunctionTree.h"

#include "IControlView.h"
#include "IPanelControlData.h"
#include "ITreeViewController.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIInsertFunctionID.h"

bool NumoUIFunctionTree::GetSelectedFunctions(IPMUnknown* dialog, NodeIDList& selectedFunctions) {
	InterfacePtr<IPanelControlData> panelControlData(dialog, IID_IPANELCONTROLDATA);
	if (!NUMO_CHECK(panelControlData)) return false;
	InterfacePtr<ITreeViewController> treeViewController(
		panelControlData->FindWidget(kNumoUIFunctionsTreeViewWidgetID, 9999), IID_ITREEVIEWCONTROLLER);
	if (!NUMO_CHECK(treeViewController)) return false;
	treeViewController->GetSelectedItems(selectedFunctions);
	// True says only that the tree could be asked; with nothing selected it is returned too.
	return true;
}
