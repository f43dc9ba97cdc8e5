#include "CDataExchangeHandlerFor.h"
#include "NumoUIID.h"
#include "NumoUINamesPanelID.h"
#include "PlugInRegistration.h"

// The names flavour's data: the dragged rows' UIDs, in the UID list data of the handler's boss.
class NumoUINamesTreeNodeExchangeHandler : public CDataExchangeHandlerFor {
public:
	explicit NumoUINamesTreeNodeExchangeHandler(IPMUnknown* boss) : CDataExchangeHandlerFor(boss) {}
	~NumoUINamesTreeNodeExchangeHandler() override = default;

	PMFlavor GetFlavor() const override { return kNumoUINamesFlavor; }
};

REGISTER_PMINTERFACE(NumoUINamesTreeNodeExchangeHandler, kNumoUINamesTreeNodeExchangeHandlerImpl);
