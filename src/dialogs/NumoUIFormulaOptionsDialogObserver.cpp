#include <memory>

#include "CDialogObserver.h"
#include "IActiveContext.h"
#include "IControlView.h"
#include "INumoUISelectionSuite.h"
#include "IPanelControlData.h"
#include "ISelectionManager.h"
#include "ISession.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIFormatAttributes.h"
#include "NumoUIFormulaDialogsID.h"
#include "PlugInRegistration.h"
#include "dialogs/NumoUIFormatFields.h"

// The Formula Options dialog's observer: each change the user makes goes at once, as one attribute, to the
// formulas of the selection (or to the workspace's text defaults without a selection suite). A value its rule
// refuses gets its alert and the key focus back, and goes nowhere.
class NumoUIFormulaOptionsDialogObserver : public CDialogObserver {
public:
	explicit NumoUIFormulaOptionsDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}
	~NumoUIFormulaOptionsDialogObserver() override = default;

	void AutoAttach() override {
		CDialogObserver::AutoAttach();
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		for (const NumoUIFormatFields::Observed& o : NumoUIFormatFields::ObservedWidgets())
			AttachToWidget(o.widget, o.protocol, IID_IOBSERVER, panelControlData);
	}

	void AutoDetach() override {
		CDialogObserver::AutoDetach();
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		for (const NumoUIFormatFields::Observed& o : NumoUIFormatFields::ObservedWidgets())
			DetachFromWidget(o.widget, o.protocol, IID_IOBSERVER, panelControlData);
	}

	void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override {
		CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
		auto attrList = std::make_shared<AttributeBossList>();
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		InterfacePtr<IControlView> controlView(theSubject, IID_ICONTROLVIEW);
		if (!NUMO_CHECK(controlView)) return;
		const WidgetID widget = controlView->GetWidgetID();
		// A type is chosen by the radio that is turned on; the one turned off at the same time says nothing.
		const int32 type = NumoUIFormatFields::TypeOfRadio(widget);
		if (type >= 0) {
			if (theChange == kTrueStateMessage && !NumoUIFormatFields::AddType(type, *attrList)) return;
		} else if (const NumoUIFormatFields::Field* field = NumoUIFormatFields::Find(widget)) {
			if (!NumoUIFormatFields::Judged(*field, theChange, protocol)) return;
			if (NumoUIFormatFields::ReadInto(panelControlData, *field, *attrList) == NumoUIFormatFields::Read::kRefused)
				panelControlData->SetKeyboardFocus(widget);
		}
		if (attrList->CountBosses() > 0) Apply(attrList);
	}

private:
	// To the selection's formulas through the plug-in's suite, else to the workspace's text defaults.
	static void Apply(std::shared_ptr<AttributeBossList>& attrList) {
		ISession* session = GetExecutionContextSession();
		IActiveContext* activeContext = session ? session->GetActiveContext() : nullptr;
		if (!NUMO_CHECK(activeContext)) return;
		InterfacePtr<INumoUISelectionSuite> suite(activeContext->GetContextSelection(), IID_INUMOUISELECTIONSUITE);
		if (suite) {
			suite->SetFormulaAttributes(attrList);
			return;
		}
		NumoUIFormatAttributes::ApplyToWorkspace(activeContext->GetContextWorkspace(), attrList);
	}
};

REGISTER_PMINTERFACE(NumoUIFormulaOptionsDialogObserver, kNumoUIFormulaOptionsDialogObserverImpl);
