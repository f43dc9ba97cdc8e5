/*
 * Refreshes the rows of the Tables panel's list and its count text, each by its own call. Nothing
 * is kept between calls, so a caller that needs both brought up to date makes both.
 */
#include "NumoUITablesPanelList.h"

#include "INumoUIPanelUtils.h"
#include "ITreeViewMgr.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIFormulasPanelID.h"
#include "NumoUIPanels.h"
#include "NumoUITablesPanelID.h"
#include "UtilsBoss.h"

void NumoUITablesPanelList::Rebuild(IPanelControlData* panel) {
	if (!NUMO_CHECK(panel)) return;
	InterfacePtr<ITreeViewMgr> treeViewMgr = NumoUIPanels::Widget<ITreeViewMgr>(panel, kNumoUITreeViewWidgetID);
	// Without the manager the call ends here, and the rows stay as they were.
	if (!NUMO_CHECK(treeViewMgr)) return;
	treeViewMgr->ChangeRoot(kFalse);
}

void NumoUITablesPanelList::UpdateCount(IPanelControlData* panel) {
	Utils<INumoUIPanelUtils> utils;
	INumoUIPanelUtils* panelUtils = utils;
	if (!NUMO_CHECK(panelUtils)) return;
	panelUtils->UpdateInfoTextOfTableCount(panel, kNumoUITableCountInfoTextWidgetID);
}
