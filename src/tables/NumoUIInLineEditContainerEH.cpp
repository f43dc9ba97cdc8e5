#include "CEventHandler.h"
#include "IEventHandler.h"
#include "InterfacePtr.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"

// A double click on a table's name in its row acts on the name's in-line edit as a button-down.
class NumoUIInLineEditContainerEH : public CEventHandler {
public:
	explicit NumoUIInLineEditContainerEH(IPMUnknown* boss) : CEventHandler(boss) {}
	~NumoUIInLineEditContainerEH() override = default;

	bool16 ButtonDblClk(IEvent* event) override {
		InterfacePtr<IEventHandler> inLineEditEventHandler(this, IID_INUMOUIINLINEEDITEVENTHANDLER);
		if (!inLineEditEventHandler) return kFalse;
		return inLineEditEventHandler->LButtonDn(event);
	}
};

REGISTER_PMINTERFACE(NumoUIInLineEditContainerEH, kNumoUIInLineEditContainerEHImpl);
