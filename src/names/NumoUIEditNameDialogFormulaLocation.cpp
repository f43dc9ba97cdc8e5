#include "CPMUnknown.h"
#include "INumoContextAccess.h"
#include "INumoFormulaLocation.h"
#include "INumoName.h"
#include "IUIDData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoTerm.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"

// Where the formula the Edit Name dialog checks belongs: the name being edited, as the model stores it, in the
// context chosen in the dialog. A new name is nowhere yet.
class NumoUIEditNameDialogFormulaLocation : public CPMUnknown<INumoFormulaLocation> {
public:
	explicit NumoUIEditNameDialogFormulaLocation(IPMUnknown* boss) : CPMUnknown<INumoFormulaLocation>(boss) {}
	~NumoUIEditNameDialogFormulaLocation() override = default;

	NumoTerm* GetFormulaLocation() override {
		InterfacePtr<INumoContextAccess> contextAccess(this, IID_INUMOCONTEXTACCESS);
		if (!NUMO_CHECK(contextAccess)) return nullptr;
		InterfacePtr<IUIDData> uidData(this, IID_INUMOUINAMEUIDDATA);
		if (!NUMO_CHECK(uidData)) return nullptr;
		const UIDRef nameRef = uidData->GetRef();
		if (!nameRef.GetDataBase()) return nullptr;
		InterfacePtr<INumoName> name(nameRef, IID_INUMONAME);
		if (!name) return nullptr;
		const UIDRef context = contextAccess->GetContextRef();
		return new NumoNameTerm(context.GetDataBase(), context.GetUID(), WideString(name->GetName()));
	}
};

REGISTER_PMINTERFACE(NumoUIEditNameDialogFormulaLocation, kNumoUIEditNameDialogFormulaLocationImpl);
