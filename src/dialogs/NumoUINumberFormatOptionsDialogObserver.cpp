#include <memory>

#include "CDialogObserver.h"
#include "IControlView.h"
#include "IIntData.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIFormulaDialogsID.h"
#include "PlugInRegistration.h"
#include "dialogs/NumoUIChosenFormulas.h"
#include "dialogs/NumoUIFormatFields.h"

// The Number Format Options dialog's observer: each change goes at once to every chosen formula's text (or to the
// workspace's defaults). A refused symbol shows the chosen formulas' symbol again; a refused format keeps what was
// typed and is noted on the dialog's boss, so that OK does not say the same again.
class NumoUINumberFormatOptionsDialogObserver : public CDialogObserver {
public:
	explicit NumoUINumberFormatOptionsDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}
	~NumoUINumberFormatOptionsDialogObserver() override = default;

	void AutoAttach() override {
		CDialogObserver::AutoAttach();
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		for (const NumoUIFormatFields::Field* f : NumoUIChosenFormulas::Fields())
			AttachToWidget(f->widget, NumoUIFormatFields::ProtocolOf(*f), IID_IOBSERVER, panelControlData);
	}

	void AutoDetach() override {
		CDialogObserver::AutoDetach();
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		for (const NumoUIFormatFields::Field* f : NumoUIChosenFormulas::Fields())
			DetachFromWidget(f->widget, NumoUIFormatFields::ProtocolOf(*f), IID_IOBSERVER, panelControlData);
	}

	void Update(const ClassID& theChange, ISubject* theSubject, const PMIID& protocol, void* changedBy) override {
		CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		auto attrList = std::make_shared<AttributeBossList>();
		InterfacePtr<IControlView> controlView(theSubject, IID_ICONTROLVIEW);
		if (!NUMO_CHECK(controlView)) return;
		const NumoUIFormatFields::Field* field = Observed(controlView->GetWidgetID());
		if (!field || !NumoUIFormatFields::Judged(*field, theChange, protocol)) return;
		const bool refused =
			NumoUIFormatFields::ReadInto(panelControlData, *field, *attrList) == NumoUIFormatFields::Read::kRefused;
		// A refused symbol shows the value again, which passes; a refused format keeps its text.
		const bool keepsRefusedText = refused && field->kind != NumoUIFormatFields::Kind::kSymbol;
		if (InterfacePtr<IIntData> refusedFields(this, IID_IINTDATA); refusedFields) {
			const int32 bit = NumoUIChosenFormulas::RefusedBit(*field);
			refusedFields->Set(keepsRefusedText ? refusedFields->Get() | bit : refusedFields->Get() & ~bit);
		}
		if (refused) {
			if (field->kind == NumoUIFormatFields::Kind::kSymbol) {
				PMString text;
				GetStringOfCurrentInt32Attribute(field->attrClass, text);
				NumoUIFormatFields::ShowText(panelControlData, field->widget, text);
			}
			return;
		}
		if (attrList->CountBosses() > 0) ApplyTextAttributes(attrList);
	}

private:
	static const NumoUIFormatFields::Field* Observed(const WidgetID& widget) {
		for (const NumoUIFormatFields::Field* f : NumoUIChosenFormulas::Fields())
			if (f->widget == widget) return f;
		return nullptr;
	}

	// The symbol every chosen formula has, in its "^" code; "" when they differ or it cannot be read for each.
	void GetStringOfCurrentInt32Attribute(const ClassID& attribute, PMString& text) const {
		AttributeBossList common;
		NumoUIChosenFormulas(this).CommonAttributes(common);
		NumoUIFormatFields::ShowOptions options;
		options.symbolsAsMetaChars = true;
		for (const NumoUIFormatFields::Field* f : NumoUIChosenFormulas::Fields())
			if (f->attrClass == attribute) text = NumoUIFormatFields::ShownText(*f, &common, options);
	}

	void ApplyTextAttributes(std::shared_ptr<AttributeBossList>& attributes) const {
		NumoUIChosenFormulas(this).Apply(attributes);
	}
};

REGISTER_PMINTERFACE(NumoUINumberFormatOptionsDialogObserver, kNumoUINumberFormatOptionsDialogObserverImpl);
