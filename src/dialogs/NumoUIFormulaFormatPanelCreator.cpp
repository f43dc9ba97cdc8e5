#include "CPanelCreator.h"
#include "NumoUIFormulaDialogsID.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"

// Gives the paragraph style options dialog the Formula Format panel; the resource definitions register it for that
// dialog's panel service.
class NumoUIFormulaFormatPanelCreator : public CPanelCreator {
public:
	explicit NumoUIFormulaFormatPanelCreator(IPMUnknown* boss) : CPanelCreator(boss) {}
	RsrcID GetPanelRsrcID() const override { return kNumoUIFormulaFormatPanelRsrcID; }
};

REGISTER_PMINTERFACE(NumoUIFormulaFormatPanelCreator, kNumoUIFormulaFormatPanelCreatorImpl);
