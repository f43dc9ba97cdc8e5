#pragma once

#include "IBoolData.h"
#include "IIntData.h"
#include "INumoFormula.h"
#include "IPanelControlData.h"
#include "IUIDData.h"
#include "IUIDListData.h"
#include "InterfacePtr.h"
#include "UIDRef.h"

// The Formulas panel's data on its boss, queried once when a callback starts and handed to everything it calls.
// The values are read through the interfaces when they are used, so a change made on the way (the selection taken
// over from the list, the end of an edit) is seen by what comes after it. A missing interface stays nil; the
// step that needs it logs it and stops.
class NumoUIFormulasPanelData {
public:
	explicit NumoUIFormulasPanelData(const IPMUnknown* panelBoss);

	// The selected formulas; empty when none is selected or the data is missing.
	UIDList SelectedFormulas() const;
	// The edit state; idle when the data is missing.
	int32 EditState() const;

	InterfacePtr<IPanelControlData> panelControlData;  // the panel's widgets
	InterfacePtr<IUIDListData> uidListData;            // the selected formulas
	InterfacePtr<IIntData> intData;                    // the edit state
	InterfacePtr<IUIDData> uidData;                    // the context of the one selected formula
	InterfacePtr<IBoolData> muteBoolData;              // set: the selection observer lets one change pass
	InterfacePtr<INumoFormula> formula;                // the scratch formula the edit box's text is tried on
};
