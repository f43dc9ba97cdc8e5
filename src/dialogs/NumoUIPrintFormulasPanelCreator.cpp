/*
 * Names the resource of the print formulas panel through its one working override, GetPanelRsrcID,
 * and leaves the creation of the panel to the CPanelCreator base class.
 */
#include "CPanelCreator.h"
#include "NumoUIFormulaDialogsID.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"

// Gives the host's Print dialog the print formulas panel.
class NumoUIPrintFormulasPanelCreator : public CPanelCreator {
public:
	explicit NumoUIPrintFormulasPanelCreator(IPMUnknown* boss) : CPanelCreator(boss) {}
	~NumoUIPrintFormulasPanelCreator() override = default;

	RsrcID GetPanelRsrcID() const override { return kNumoUIPrintFormulasPanelRsrcID; }
};

REGISTER_PMINTERFACE(NumoUIPrintFormulasPanelCreator, kNumoUIPrintFormulasPanelCreatorImpl);
