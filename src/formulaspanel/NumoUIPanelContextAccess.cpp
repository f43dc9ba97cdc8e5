#include "CPMUnknown.h"
#include "INumoContext.h"
#include "INumoContextAccess.h"
#include "IUIDData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"

// The context of the formula text a panel or dialog holds, as its owner keeps it in the boss's UID data: asked by
// the model while it parses that text.
class NumoUIPanelContextAccess : public CPMUnknown<INumoContextAccess> {
public:
	explicit NumoUIPanelContextAccess(IPMUnknown* boss) : CPMUnknown<INumoContextAccess>(boss) {}
	~NumoUIPanelContextAccess() override = default;

	INumoContext* QueryContext() const override {
		const UIDRef context = GetContextRef();
		if (!context.GetDataBase()) return nullptr;
		return static_cast<INumoContext*>(context.GetDataBase()->Instantiate(context.GetUID(), IID_INUMOCONTEXT));
	}
	IDataBase* GetContextDataBase() const override { return GetContextRef().GetDataBase(); }
	UID GetContextUID() const override { return GetContextRef().GetUID(); }
	UIDRef GetContextRef() const override {
		InterfacePtr<IUIDData> uidData(this, IID_IUIDDATA);
		if (!NUMO_CHECK(uidData)) return UIDRef::gNull;
		return uidData->GetRef();
	}
};

REGISTER_PMINTERFACE(NumoUIPanelContextAccess, kNumoUIPanelContextAccessImpl);
