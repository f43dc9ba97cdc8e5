/*
 * Carries number format settings between attribute lists and dialog widgets, driven by one table
 * that ties each widget to its attribute, value interface and kind. Show puts an attribute's value
 * into its widget, and ReadInto turns the widget's content back into a new attribute or refuses it
 * with an alert. The format type stands apart: six radio buttons show it, TypeOfRadio reads it
 * from a widget ID and AddType adds it. An attribute absent from the list means there is no one
 * value to show, so text is left blank and radios are cleared.
 */
#include "NumoUIFormatFields.h"

#include <cmath>

#include "CAlert.h"
#include "CreateObject.h"
#include "IControlView.h"
#include "IDropDownListController.h"
#include "INumoFormulaFormatType.h"
#include "INumoUIPanelUtils.h"
#include "IPanelControlData.h"
#include "IStyleGroupListControlData.h"
#include "ITextAttrBoolean.h"
#include "ITextAttrInt16.h"
#include "ITextAttrInt32.h"
#include "ITextAttrString.h"
#include "ITextAttrUID.h"
#include "ITextControlData.h"
#include "ITriStateControlData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIFormulaDialogsID.h"
#include "TableIDs.h"
#include "TextIDs.h"
#include "UtilsBoss.h"

using Kind = NumoUIFormatFields::Kind;

// The table's order is the order in which fields are observed, and NumoUIChosenFormulas keeps
// pointers into it and compares fields by address, so entries must not be copied or moved. An
// alert key is needed for the kinds ReadInto can refuse (count, symbol and pattern); the others
// have none. The last member is the name written to the log.
const NumoUIFormatFields::Field NumoUIFormatFields::kFields[15] = {
	{kNumoUIFormatTypeClusterWidgetID, kNumoFormulaFormatTypeAttrBoss, IID_INUMOFORMULAFORMATTYPE, Kind::kType, nullptr,
	 "formulaFormatType"},
	{kNumoUIDecimalPlacesEditWidgetID, kNumoFormulaDecimalPlacesAttrBoss, IID_ITEXTATTRINT16, Kind::kCount,
	 kNumoUIIncorrectDecimalPlacesAlertKey, "decimalPlacesControlData"},
	{kNumoUILeadingZerosEditWidgetID, kNumoFormulaLeadingZerosAttrBoss, IID_ITEXTATTRINT16, Kind::kCount,
	 kNumoUIIncorrectLeadingZerosAlertKey, "leadingZeroControlData"},
	{kNumoUIDecimalSymbolEditWidgetID, kNumoFormulaDecimalSymbolAttrBoss, IID_ITEXTATTRINT32, Kind::kSymbol,
	 kNumoUIIncorrectDecimalSymbolAlertKey, "decimalSymbolControlData"},
	{kNumoUIThousandsSymbolEditWidgetID, kNumoFormulaThousandsSymbolAttrBoss, IID_ITEXTATTRINT32, Kind::kSymbol,
	 kNumoUIIncorrectThousandsSeparatorSymbolAlertKey, "thousandsSymbolControlData"},
	{kNumoUIUseThousandsSeparatorCheckBoxWidgetID, kNumoFormulaUseThousandsSeparatorAttrBoss, IID_ITEXTATTRBOOLEAN,
	 Kind::kCheckBox, nullptr, "triStateControlData"},
	{kNumoUICurrencyFormatEditWidgetID, kNumoFormulaCurrencyFormatAttrBoss, IID_ITEXTATTRSTRING, Kind::kPattern,
	 kNumoUIIncorrectCurrencyFormatAlertKey, "currencyFormatControlData"},
	{kNumoUIPercentageFormatEditWidgetID, kNumoFormulaPercentageFormatAttrBoss, IID_ITEXTATTRSTRING, Kind::kPattern,
	 kNumoUIIncorrectPercentageFormatAlertKey, "percentageFormatControlData"},
	{kNumoUIUserDefinedFormatEditWidgetID, kNumoFormulaCustomFormatAttrBoss, IID_ITEXTATTRSTRING, Kind::kCustom,
	 nullptr, "customFormatControlData"},
	{kNumoUIPositiveFormatEditWidgetID, kNumoFormulaPositiveFormatAttrBoss, IID_ITEXTATTRSTRING, Kind::kPattern,
	 kNumoUIIncorrectPositiveFormatAlertKey, "positiveFormatControlData"},
	{kNumoUIPositiveCharStyleDropDownWidgetID, kNumoFormulaPositiveCharStyleAttrBoss, IID_ITEXTATTRUID,
	 Kind::kCharStyle, nullptr, "positiveCharStyleGroupListControlData"},
	{kNumoUIPositiveCellStyleDropDownWidgetID, kNumoFormulaPositiveCellStyleAttrBoss, IID_ITEXTATTRUID,
	 Kind::kCellStyle, nullptr, "positiveCellStyleGroupListControlData"},
	{kNumoUINegativeFormatEditWidgetID, kNumoFormulaNegativeFormatAttrBoss, IID_ITEXTATTRSTRING, Kind::kPattern,
	 kNumoUIIncorrectNegativeFormatAlertKey, "negativeFormatControlData"},
	{kNumoUINegativeCharStyleDropDownWidgetID, kNumoFormulaNegativeCharStyleAttrBoss, IID_ITEXTATTRUID,
	 Kind::kCharStyle, nullptr, "negativeCharStyleGroupListControlData"},
	{kNumoUINegativeCellStyleDropDownWidgetID, kNumoFormulaNegativeCellStyleAttrBoss, IID_ITEXTATTRUID,
	 Kind::kCellStyle, nullptr, "negativeCellStyleGroupListControlData"},
};

namespace {

// File and line are those of this function for every caller, so the name is what tells one failed
// check from another in the log.
bool Logged(bool ok, const char* name) { return ::numo::CheckNotNil(ok, __FILE__, __LINE__, name); }

// Gives a null pointer when the panel, the widget or the interface is missing, without logging;
// callers that count it as a failure pass the result to Logged.
template <class T>
InterfacePtr<T> WidgetAs(IPanelControlData* panel, const WidgetID& widget, const PMIID& iid = T::kDefaultIID) {
	return InterfacePtr<T>(panel ? panel->FindWidget(widget, 9999) : nullptr, iid);
}

// Null both when the list lacks the attribute and when the value interface cannot be had. Show
// asks ContainsAttribute itself where the two must be told apart. T has to be the interface the
// field's valueIID names, since the cast is unchecked.
template <class T>
InterfacePtr<T> ValueOf(const AttributeBossList* values, const NumoUIFormatFields::Field& field) {
	if (!values || !values->ContainsAttribute(field.attrClass)) return InterfacePtr<T>();
	return InterfacePtr<T>(static_cast<T*>(values->QueryByClassID(field.attrClass, field.valueIID)));
}

// Marks user text as not to be translated, so that a pattern which happens to equal a string key
// is shown as it stands.
PMString Verbatim(PMString text) {
	text.SetTranslatable(kFalse);
	text.SetTranslated();
	return text;
}

void ConvertFromMetaChars(PMString& text) {
	Utils<INumoUIPanelUtils> utils;
	if (Logged(static_cast<INumoUIPanelUtils*>(utils) != nullptr, "panelUtils")) utils->ConvertStringFromMetaChars(text);
}

void ConvertToMetaChars(PMString& text) {
	Utils<INumoUIPanelUtils> utils;
	if (Logged(static_cast<INumoUIPanelUtils*>(utils) != nullptr, "panelUtils")) utils->ConvertStringToMetaChars(text);
}

// Counts a character from 0x10000 up as two, as UTF-16 stores it in a surrogate pair. Such a
// character therefore cannot pass as a symbol, which has to fit one textchar.
int32 UTF16Units(const PMString& text) {
	int32 units = 0;
	for (char32_t c : text.GetText()) units += c >= 0x10000 ? 2 : 1;
	return units;
}

// The do-not-change item, a separator, then the styles of the kind; false, logged, when the list is missing.
bool RebuildStyleList(IPanelControlData* panel, const NumoUIFormatFields::Field& field,
					  InterfacePtr<IStyleGroupListControlData>& list) {
	list = WidgetAs<IStyleGroupListControlData>(panel, field.widget);
	if (!Logged(list != nullptr, field.name)) return false;
	// Cleared first because the list is filled again at each showing; otherwise the fixed items
	// would be added a second time.
	list->Clear();
	list->AddFixedItem(PMString(kNumoUIDoNotChangeNameKey));
	list->AddFixedItem(PMString("-"));
	// The manager decides which styles Rebuild collects, so it has to be set before that call.
	list->SetStyleGroupManager(field.kind == Kind::kCharStyle ? IID_ICHARSTYLEGROUPMANAGER : IID_ICELLSTYLEGROUPMANAGER);
	list->Rebuild(kFalse);
	InterfacePtr<IDropDownListController> controller = WidgetAs<IDropDownListController>(panel, field.widget);
	if (!Logged(controller != nullptr, field.kind == Kind::kCharStyle ? "charStyleGroupListController"
																		: "cellStyleGroupListController"))
		return false;
	controller->Refresh(kTrue, kTrue, kTrue);
	return true;
}

// A new attribute of the field holding the value, put into the list; false, logged, when it cannot be made.
template <class I, class V>
bool AddValue(const NumoUIFormatFields::Field& field, V value, AttributeBossList& attributes) {
	InterfacePtr<I> attr(static_cast<I*>(CreateObject(field.attrClass, field.valueIID)));
	if (!Logged(attr != nullptr, "attr")) return false;
	attr->Set(value);
	attributes.ApplyAttribute(attr, kInvalidClass);
	return true;
}

}  // namespace

// Leaves out the type's cluster, whose value is handled through its radio buttons; for these, and
// for an unknown widget, the result is null.
const NumoUIFormatFields::Field* NumoUIFormatFields::Find(const WidgetID& widget) {
	for (const Field& f : kFields)
		if (f.widget == widget && f.kind != Kind::kType) return &f;
	return nullptr;
}

// Names the interface under which a change of the field is observed. Text is the fallback, and the
// type field would land there too, but Find and ObservedWidgets leave it out.
PMIID NumoUIFormatFields::ProtocolOf(const Field& field) {
	if (field.kind == Kind::kCheckBox) return IID_ITRISTATECONTROLDATA;
	if (field.kind == Kind::kCharStyle || field.kind == Kind::kCellStyle) return IID_IPANELCONTROLDATA;
	return IID_ITEXTCONTROLDATA;
}

// Tells whether a change is one to check the field on. Text counts only once it is committed, so a
// half-typed entry is not judged; a check box or style list counts at any change under its own
// protocol.
bool NumoUIFormatFields::Judged(const Field& field, const ClassID& theChange, const PMIID& protocol) {
	if (protocol != ProtocolOf(field)) return false;
	if (protocol == IID_ITEXTCONTROLDATA) return theChange == kTextCommittedMessage;
	return true;
}

// Relies on the six radio IDs being consecutive: the first gives 0, the first plus 5 gives 5, and
// the first plus 6 gives -1. The lower bound is tested before subtracting, as the IDs are unsigned
// and would wrap around.
int32 NumoUIFormatFields::TypeOfRadio(const WidgetID& widget) {
	const uint32 first = kNumoUIFormatType0RadioWidgetID.Get();
	return widget.Get() >= first && widget.Get() <= first + 5 ? static_cast<int32>(widget.Get() - first) : -1;
}

// Gives 20 entries: the six radios, then the 14 fields other than the type, each with the protocol
// that Judged expects of it.
std::vector<NumoUIFormatFields::Observed> NumoUIFormatFields::ObservedWidgets() {
	std::vector<Observed> widgets;
	for (uint32 type = 0; type < 6; ++type)
		widgets.push_back({WidgetID(kNumoUIFormatType0RadioWidgetID.Get() + type), IID_ITRISTATECONTROLDATA});
	for (const Field& field : kFields)
		if (field.kind != Kind::kType) widgets.push_back({field.widget, ProtocolOf(field)});
	return widgets;
}

// A missing widget gives the same empty string as an empty field, and nothing is logged.
PMString NumoUIFormatFields::Text(IPanelControlData* panel, const WidgetID& widget) {
	InterfacePtr<ITextControlData> data = WidgetAs<ITextControlData>(panel, widget);
	return data ? data->GetString() : PMString();
}

// The last argument keeps observers from being notified, so filling a field is not taken for the
// user's entry.
void NumoUIFormatFields::ShowText(IPanelControlData* panel, const WidgetID& widget, const PMString& text) {
	if (InterfacePtr<ITextControlData> data = WidgetAs<ITextControlData>(panel, widget))
		data->SetString(Verbatim(text), kTrue, kFalse);
}

PMString NumoUIFormatFields::SymbolText(textchar symbol, bool asMetaChars) {
	PMString text;
	text.AppendW(symbol);
	if (asMetaChars) ConvertToMetaChars(text);
	return Verbatim(text);
}

// Gives text for symbols, patterns and the custom format only. The other kinds, counts included,
// come out empty, as does a value that is absent or cannot be read.
PMString NumoUIFormatFields::ShownText(const Field& field, const AttributeBossList* values, const ShowOptions& options) {
	PMString shown;
	if (field.kind == Kind::kSymbol) {
		// Code 0 is a symbol never set, which the model formats with its own: nothing to show.
		if (InterfacePtr<ITextAttrInt32> value = ValueOf<ITextAttrInt32>(values, field); value && value->Get() != 0)
			shown = SymbolText(static_cast<textchar>(value->Get()), options.symbolsAsMetaChars);
	} else if (field.kind == Kind::kPattern || field.kind == Kind::kCustom) {
		if (InterfacePtr<ITextAttrString> value = ValueOf<ITextAttrString>(values, field)) {
			shown = value->Get();
			// The custom pattern is read back through its "^" codes, so it is shown in them: a stored "^t" stays
			// "^t" when the field is edited again.
			if (field.kind == Kind::kCustom) ConvertToMetaChars(shown);
		}
	}
	return Verbatim(shown);
}

// False means a logged failure, either a needed widget missing or a listed attribute without a
// readable value. An absent attribute is no failure, and not every missing widget is reported:
// text shown by ShowText, the radios and the check box are passed over silently.
bool NumoUIFormatFields::Show(IPanelControlData* panel, const Field& field, const AttributeBossList* values,
							  const ShowOptions& options) {
	switch (field.kind) {
		case Kind::kType: {
			const bool present = values && values->ContainsAttribute(field.attrClass);
			InterfacePtr<INumoFormulaFormatType> type = ValueOf<INumoFormulaFormatType>(values, field);
			if (present && !Logged(type != nullptr, field.name)) return false;
			if (type) {
				// A type the six radios do not know leaves them as they are.
				const uint32 t = static_cast<uint32>(type->GetFormatTypeValue());
				// The value was made unsigned, so this one test also catches negative types: -1
				// becomes 4294967295.
				if (t > 5) return true;
				InterfacePtr<ITriStateControlData> radio = WidgetAs<ITriStateControlData>(
					panel, WidgetID(kNumoUIFormatType0RadioWidgetID.Get() + t));
				if (radio) radio->SetState(ITriStateControlData::kSelected, kTrue, options.notifyType ? kTrue : kFalse);
				return true;
			}
			// No shared type: every radio is cleared, without notice, so that none left from an
			// earlier showing looks like the current one.
			for (int32 t = 0; t < 6; ++t)
				if (InterfacePtr<ITriStateControlData> radio = WidgetAs<ITriStateControlData>(
						panel, WidgetID(kNumoUIFormatType0RadioWidgetID.Get() + static_cast<uint32>(t))))
					radio->SetState(ITriStateControlData::kUnselected, kTrue, kFalse);
			return true;
		}
		// A count of zero is shown as "0", which keeps it distinct from the blank that stands for
		// no shared value.
		case Kind::kCount: {
			InterfacePtr<ITextControlData> text = WidgetAs<ITextControlData>(panel, field.widget);
			if (!Logged(text != nullptr, field.name)) return false;
			PMString shown;
			if (InterfacePtr<ITextAttrInt16> value = ValueOf<ITextAttrInt16>(values, field))
				shown.AppendNumber(static_cast<int32>(value->Get()));
			text->SetString(Verbatim(shown), kTrue, kFalse);
			return true;
		}
		case Kind::kSymbol:
			ShowText(panel, field.widget, ShownText(field, values, options));
			return true;
		// A box has no look here for an absent value: it is shown unselected, just as for a stored
		// false.
		case Kind::kCheckBox: {
			InterfacePtr<ITextAttrBoolean> value = ValueOf<ITextAttrBoolean>(values, field);
			if (InterfacePtr<ITriStateControlData> box = WidgetAs<ITriStateControlData>(panel, field.widget))
				box->SetState(value && value->Get() ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected,
							  kTrue, kFalse);
			return true;
		}
		case Kind::kPattern:
		case Kind::kCustom:
			ShowText(panel, field.widget, ShownText(field, values, options));
			return true;
		case Kind::kCharStyle:
		case Kind::kCellStyle: {
			InterfacePtr<IStyleGroupListControlData> list;
			if (!RebuildStyleList(panel, field, list)) return false;
			const bool present = values && values->ContainsAttribute(field.attrClass);
			InterfacePtr<ITextAttrUID> value = ValueOf<ITextAttrUID>(values, field);
			if (present && !Logged(value != nullptr, field.kind == Kind::kCharStyle ? "charStyleAttr" : "cellStyleAttr"))
				return false;
			// Three cases have to stay distinct: no attribute selects nothing, a stored
			// kInvalidUID selects the do-not-change item, and any other UID selects its style.
			// ReadInto draws the same line when it reads the list back.
			if (!value)
				list->SelectUID(kInvalidUID, kTrue, kFalse);
			else if (value->Get() == kInvalidUID)
				list->SelectFixedItem(PMString(kNumoUIDoNotChangeNameKey), kTrue, options.notifyNoStyleByName ? kTrue : kFalse);
			else
				list->SelectUID(value->Get(), kTrue, kFalse);
			return true;
		}
	}
	return true;
}

// Codes are converted before counting, so a typed "^t" can pass as one symbol although it is two
// characters long. Empty text (0 units) and "ab" (2 units) fail. The symbol is written only on
// success, and a null pointer asks for the check alone.
bool NumoUIFormatFields::SymbolPasses(const PMString& typed, textchar* symbol) {
	PMString text(typed);
	ConvertFromMetaChars(text);
	if (UTF16Units(text) != 1) return false;
	if (symbol) *symbol = text[0];
	return true;
}

// Judges symbols and patterns only. Counts pass here whatever they hold, as ReadInto checks their
// range when it reads them.
bool NumoUIFormatFields::TextPasses(const Field& field, const PMString& text) {
	if (field.kind == Kind::kSymbol) return SymbolPasses(text, nullptr);
	if (field.kind == Kind::kPattern) return PatternPasses(text);
	return true;
}

// The number is cast without a range check, so a caller must first drop the -1 that TypeOfRadio
// gives for other widgets.
bool NumoUIFormatFields::AddType(int32 type, AttributeBossList& attributes) {
	InterfacePtr<INumoFormulaFormatType> attr(
		static_cast<INumoFormulaFormatType*>(CreateObject(kNumoFormulaFormatTypeAttrBoss, IID_INUMOFORMULAFORMATTYPE)));
	if (!Logged(attr != nullptr, "formulaFormatType")) return false;
	attr->SetFormatType(static_cast<INumoFormulaFormatType::FormatType>(type));
	attributes.ApplyAttribute(attr, kInvalidClass);
	return true;
}

// The list gains an attribute only with kAdded. kRefused means the user has already seen the
// field's alert, so the caller need not show another; kNothing covers a field left blank, a
// missing widget and an attribute that could not be made.
NumoUIFormatFields::Read NumoUIFormatFields::ReadInto(IPanelControlData* panel, const Field& field,
													  AttributeBossList& attributes) {
	// Only for kinds with an alert key in the table, since the key is turned into a string
	// unchecked.
	auto refuse = [&field]() {
		CAlert::WarningAlert(PMString(field.alertKey));
		return Read::kRefused;
	};
	auto added = [](bool ok) { return ok ? Read::kAdded : Read::kNothing; };
	switch (field.kind) {
		case Kind::kType: return Read::kNothing;
		case Kind::kCount: {
			InterfacePtr<ITextControlData> text = WidgetAs<ITextControlData>(panel, field.widget);
			if (!Logged(text != nullptr, "textValue")) return Read::kNothing;
			// A blank count adds nothing, so applying the list leaves that attribute of the text
			// as it was.
			if (text->GetString().IsEmpty()) return Read::kNothing;
			int32 error = 0;
			const double typed = text->GetString().GetAsDouble(&error);
			const int32 most = field.attrClass == kNumoFormulaDecimalPlacesAttrBoss ? kNumoUIMaxDecimalPlaces
																					 : kNumoUIMaxLeadingZeros;
			// Truncated toward zero, and kept within the range the formats use.
			const double number = std::trunc(typed);
			// Tested after truncation: 2.9 is taken as 2 and -0.5 as 0, while -1 is refused. The
			// test must precede the cast to int16, which is undefined for a number out of range.
			if (error || !std::isfinite(typed) || number < 0 || number > most) return refuse();
			return added(AddValue<ITextAttrInt16>(field, static_cast<int16>(number), attributes));
		}
		case Kind::kSymbol: {
			InterfacePtr<ITextControlData> text = WidgetAs<ITextControlData>(panel, field.widget);
			if (!Logged(text != nullptr, "textControlData")) return Read::kNothing;
			textchar symbol = 0;
			// Unlike a blank count, a blank symbol is refused, because it has no unit. A caller
			// that accepts a blank has to skip the field before calling.
			if (!SymbolPasses(text->GetString(), &symbol)) return refuse();
			return added(AddValue<ITextAttrInt32>(field, static_cast<int32>(symbol), attributes));
		}
		case Kind::kCheckBox: {
			InterfacePtr<ITriStateControlData> box = WidgetAs<ITriStateControlData>(panel, field.widget);
			if (!Logged(box != nullptr, "triStateControlData")) return Read::kNothing;
			// A value is added whatever the box shows, with any state but selected read as off.
			const bool16 on = box->GetState() == ITriStateControlData::kSelected ? kTrue : kFalse;
			return added(AddValue<ITextAttrBoolean>(field, on, attributes));
		}
		case Kind::kPattern:
		case Kind::kCustom: {
			InterfacePtr<ITextControlData> text = WidgetAs<ITextControlData>(panel, field.widget);
			if (!Logged(text != nullptr, "textControlData")) return Read::kNothing;
			PMString pattern = text->GetString();
			// A pattern is checked as typed and keeps its codes, while the custom format is taken
			// unchecked and has its codes converted, the reverse of what ShownText did.
			if (field.kind == Kind::kPattern && !PatternPasses(pattern)) return refuse();
			if (field.kind == Kind::kCustom) ConvertFromMetaChars(pattern);
			pattern.SetTranslatable(kFalse);
			return added(AddValue<ITextAttrString>(field, pattern, attributes));
		}
		case Kind::kCharStyle:
		case Kind::kCellStyle: {
			InterfacePtr<IStyleGroupListControlData> list = WidgetAs<IStyleGroupListControlData>(panel, field.widget);
			if (!Logged(list != nullptr, field.name)) return Read::kNothing;
			// A fixed item (the do-not-change item or the separator) stands for no style.
			const UID style = list->GetSelectedFixedItemName().IsEmpty() ? list->GetSelectedUID() : kInvalidUID;
			// Both empty means nothing is selected, as Show leaves a list without a shared style,
			// and nothing is added. With the do-not-change item selected, kInvalidUID is added as
			// a value of its own and replaces a style set before.
			if (style == kInvalidUID && list->GetSelectedFixedItemName().IsEmpty()) return Read::kNothing;
			return added(AddValue<ITextAttrUID>(field, style, attributes));
		}
	}
	return Read::kNothing;
}
