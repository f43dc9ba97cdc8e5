#include "CPMUnknown.h"
#include "INumoFormulaTextThread.h"
#include "ITextModel.h"
#include "IUIDListData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"

// The text of the formula edited in the Formulas panel, for the model: each answer is that of the panel's single
// selected formula, and neutral unless exactly one is selected.
class NumoUIFormulaPanelProxyThread : public CPMUnknown<INumoFormulaTextThread> {
public:
	explicit NumoUIFormulaPanelProxyThread(IPMUnknown* boss) : CPMUnknown<INumoFormulaTextThread>(boss) {}
	~NumoUIFormulaPanelProxyThread() override = default;

	UIDRef GetTextModelRef() const override {
		InterfacePtr<INumoFormulaTextThread> thread = Formula();
		return thread ? thread->GetTextModelRef() : UIDRef::gNull;
	}
	ITextModel* QueryTextModel() const override {
		InterfacePtr<INumoFormulaTextThread> thread = Formula();
		return thread ? thread->QueryTextModel() : nullptr;
	}
	int32 GetStart() const override {
		InterfacePtr<INumoFormulaTextThread> thread = Formula();
		return thread ? thread->GetStart() : -1;
	}
	int32 GetEnd() const override {
		InterfacePtr<INumoFormulaTextThread> thread = Formula();
		return thread ? thread->GetEnd() : -1;
	}
	int32 GetLength() const override {
		InterfacePtr<INumoFormulaTextThread> thread = Formula();
		return thread ? thread->GetLength() : -1;
	}
	WideString GetString() const override {
		InterfacePtr<INumoFormulaTextThread> thread = Formula();
		return thread ? thread->GetString() : WideString();
	}

private:
	// The text thread of the single selected formula; nil when there is not exactly one.
	InterfacePtr<INumoFormulaTextThread> Formula() const {
		InterfacePtr<IUIDListData> uidListData(this, IID_IUIDLISTDATA);
		if (!NUMO_CHECK(uidListData)) return InterfacePtr<INumoFormulaTextThread>();
		const UIDList* uidList = uidListData->GetRef();
		if (!NUMO_CHECK(uidList)) return InterfacePtr<INumoFormulaTextThread>();
		if (uidList->size() != 1) return InterfacePtr<INumoFormulaTextThread>();
		InterfacePtr<INumoFormulaTextThread> formulaTextThread(uidList->GetRef(0), IID_INUMOFORMULATEXTTHREAD);
		NUMO_CHECK(formulaTextThread);
		return formulaTextThread;
	}
};

REGISTER_PMINTERFACE(NumoUIFormulaPanelProxyThread, kNumoUIFormulaPanelProxyThreadImpl);
