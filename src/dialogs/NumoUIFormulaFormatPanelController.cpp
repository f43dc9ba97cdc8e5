#include <memory>

#include "CDialogController.h"
#include "CreateObject.h"
#include "IPanelControlData.h"
#include "IUIDData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIFormulaDialogsID.h"
#include "NumoUIID.h"
#include "PlugInRegistration.h"
#include "dialogs/NumoUIFormatFields.h"
#include "dialogs/NumoUIParaStyleDialogAccess.h"

// The Formula Format panel's controller: it shows the number format that the edited paragraph style gives its
// text, and on OK keeps the dialog open on a symbol or pattern that breaks its rule. Each change reaches the style
// as it is made (the panel's observer), so applying does nothing.
class NumoUIFormulaFormatPanelController : public CDialogController {
public:
	explicit NumoUIFormulaFormatPanelController(IPMUnknown* boss) : CDialogController(boss) {}
	~NumoUIFormulaFormatPanelController() override = default;

	void InitializeDialogFields(IActiveContext*) override {
		InterfacePtr<IUIDData> uidData(GetTextSelectableParaDialogFromChild(::GetUIDRef(this)), IID_IUIDDATA);
		if (!NUMO_CHECK(uidData)) return;
		InterfacePtr<IStyleUnpacker> styleUnpacker = NumoUIParaStyleDialogAccess::QueryStyleUnpacker();
		if (!styleUnpacker) return;
		const std::unique_ptr<AttributeBossList> attributes =
			NumoUIParaStyleDialogAccess::Unpack(styleUnpacker, uidData->GetRef());
		if (!attributes) return;
		InterfacePtr<IPanelControlData> panelControlData(this, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return;
		NumoUIFormatFields::ShowOptions options;
		options.notifyType = true;
		options.notifyNoStyleByName = true;
		for (const NumoUIFormatFields::Field& field : NumoUIFormatFields::kFields) {
			// A style gives its text every attribute; one that is missing stops the filling there, except a style
			// of the results, which then shows the do-not-change item.
			const bool styleField =
				field.kind == NumoUIFormatFields::Kind::kCharStyle || field.kind == NumoUIFormatFields::Kind::kCellStyle;
			if (!styleField && !::numo::CheckNotNil(attributes->ContainsAttribute(field.attrClass), __FILE__, __LINE__,
												   AttributeName(field)))
				return;
			if (!NumoUIFormatFields::Show(panelControlData, field, attributes.get(), options)) return;
		}
	}

	// Every change was judged as its entry ended, and a refused one said why then; what fails here is such an
	// entry, which keeps the dialog open on the last of them. A value the style holds itself passes: a style whose
	// patterns were never set shows them empty, and it must still be possible to close its options with OK.
	WidgetID ValidateDialogFields(IActiveContext*) override {
		WidgetID result = kInvalidWidgetID;
		const UIDRef dialog = GetTextSelectableParaDialogFromChild(::GetUIDRef(this));
		InterfacePtr<IPanelControlData> panelControlData(dialog, IID_IPANELCONTROLDATA);
		if (!NUMO_CHECK(panelControlData)) return result;
		InterfacePtr<IUIDData> uidData(dialog, IID_IUIDDATA);
		InterfacePtr<IStyleUnpacker> styleUnpacker = NumoUIParaStyleDialogAccess::QueryStyleUnpacker();
		const std::unique_ptr<AttributeBossList> held =
			NumoUIParaStyleDialogAccess::Unpack(styleUnpacker, uidData ? uidData->GetRef() : UIDRef());
		for (const NumoUIFormatFields::Field& field : NumoUIFormatFields::kFields) {
			if (!field.alertKey || (field.kind != NumoUIFormatFields::Kind::kSymbol &&
									field.kind != NumoUIFormatFields::Kind::kPattern))
				continue;
			const PMString text = GetTextControlData(field.widget, panelControlData);
			if (!NumoUIFormatFields::TextPasses(field, text) && text != NumoUIFormatFields::ShownText(field, held.get(), {}))
				result = field.widget;
		}
		return result;
	}

	void ApplyDialogFields(IActiveContext*, const WidgetID&) override {}

	UIDRef GetTextSelectableParaDialogFromChild(const UIDRef& child) const {
		return NumoUIParaStyleDialogAccess::GetTextSelectableParaDialogFromChild(child);
	}

private:
	// The attribute's name in the log line of a style that lacks it.
	static const char* AttributeName(const NumoUIFormatFields::Field& field) {
		static const struct {
			ClassID attrClass;
			const char* name;
		} kNames[] = {
			{kNumoFormulaFormatTypeAttrBoss, "formulaFormatType"},
			{kNumoFormulaDecimalPlacesAttrBoss, "formulaDecimalPlacesAttr"},
			{kNumoFormulaLeadingZerosAttrBoss, "formulaLeadingZerosAttr"},
			{kNumoFormulaDecimalSymbolAttrBoss, "formulaDecimalSymbolAttr"},
			{kNumoFormulaThousandsSymbolAttrBoss, "formulaThousandsSymbolAttr"},
			{kNumoFormulaUseThousandsSeparatorAttrBoss, "formulaUseThousandsSeparatorAttr"},
			{kNumoFormulaCurrencyFormatAttrBoss, "formulaCurrencyFormatAttr"},
			{kNumoFormulaPercentageFormatAttrBoss, "formulaPercentageFormatAttr"},
			{kNumoFormulaCustomFormatAttrBoss, "formulaCustomFormatAttr"},
			{kNumoFormulaPositiveFormatAttrBoss, "formulaPositiveFormatAttr"},
			{kNumoFormulaNegativeFormatAttrBoss, "formulaNegativeFormatAttr"},
		};
		for (const auto& n : kNames)
			if (n.attrClass == field.attrClass) return n.name;
		return field.name;
	}
};

REGISTER_PMINTERFACE(NumoUIFormulaFormatPanelController, kNumoUIFormulaFormatPanelControllerImpl);
