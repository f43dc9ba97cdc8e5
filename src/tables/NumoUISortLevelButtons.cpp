/*
 * Sets the enabled state of three buttons from the tree's selection and its number of rows. The
 * widgets are looked up first, and a missing one ends the call before a button is touched. Nothing
 * is remembered between calls, so the caller runs it again after the selection or the number of
 * levels changes.
 */
#include "NumoUISortLevelButtons.h"

#include "IControlView.h"
#include "IPanelControlData.h"
#include "ITreeViewController.h"
#include "ITreeViewHierarchyAdapter.h"
#include "IntNodeID.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIFormulasPanelID.h"
#include "NumoUIID.h"
#include "NumoUITablesPanelID.h"

void NumoUISortLevelButtons::Update(IPanelControlData* dialog) {
	if (!NUMO_CHECK(dialog)) return;
	IControlView* deleteButton = dialog->FindWidget(kNumoUISortDeleteLevelButtonWidgetID, 9999);
	IControlView* upButton = dialog->FindWidget(kNumoUISortMoveUpButtonWidgetID, 9999);
	IControlView* downButton = dialog->FindWidget(kNumoUISortMoveDownButtonWidgetID, 9999);
	IControlView* list = dialog->FindWidget(kNumoUITreeViewWidgetID, 9999);
	InterfacePtr<ITreeViewController> controller(list, IID_ITREEVIEWCONTROLLER);
	if (!NUMO_CHECK(deleteButton) || !NUMO_CHECK(upButton) || !NUMO_CHECK(downButton) || !NUMO_CHECK(controller)) return;
	NodeIDList nodeList;
	controller->GetSelectedItems(nodeList);
	if (nodeList.empty()) {
		deleteButton->Disable();
		upButton->Disable();
		downButton->Disable();
		return;
	}
	if (!NUMO_CHECK_TRUE(nodeList.size() == 1)) return;
	InterfacePtr<ITreeViewHierarchyAdapter> adapter(list, IID_ITREEVIEWHIERARCHYADAPTER);
	if (!NUMO_CHECK(adapter)) return;
	const int32 n = adapter->GetNumChildren(adapter->GetRootNode());
	deleteButton->Enable(n != 1, kTrue);
	// Nodes hold zero-based places, so the last is n - 1: with three levels, node 0 loses move up
	// and node 2 loses move down.
	TreeNodePtr<IntNodeID> level(nodeList.front());
	if (!NUMO_CHECK(level.get())) return;
	upButton->Enable(level->Get() != 0, kTrue);
	downButton->Enable(level->Get() != n - 1, kTrue);
}
