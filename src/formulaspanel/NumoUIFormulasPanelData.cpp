/*
 * Queries six interfaces from one panel boss and holds them for the length of a callback.
 */
#include "NumoUIFormulasPanelData.h"

#include "NumoUIFormulasPanelID.h"

NumoUIFormulasPanelData::NumoUIFormulasPanelData(const IPMUnknown* panelBoss)
	: panelControlData(panelBoss, IID_IPANELCONTROLDATA),
	  uidListData(panelBoss, IID_IUIDLISTDATA),
	  intData(panelBoss, IID_IINTDATA),
	  uidData(panelBoss, IID_IUIDDATA),
	  muteBoolData(panelBoss, IID_IBOOLDATA),
	  formula(panelBoss, IID_INUMOFORMULA) {}

// Returns a copy, so a caller can go on looping over it after the stored selection is replaced.
UIDList NumoUIFormulasPanelData::SelectedFormulas() const {
	const UIDList* list = uidListData ? uidListData->GetRef() : nullptr;
	return list ? *list : UIDList();
}

int32 NumoUIFormulasPanelData::EditState() const { return intData ? intData->Get() : kNumoUIFormulaEditIdle; }
