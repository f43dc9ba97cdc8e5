/*
 * Reads, shows and applies the number format of the selected formulas, or the workspace's defaults
 * when the selection is empty. A finished entry goes through a check of its text, becomes a
 * one-attribute list and passes by ApplyChange to ApplyFormatAttributes, which writes it to each
 * formula's text. The way back reads every formula, keeps the values they agree on and writes
 * those into the widgets, with the format type deciding last which groups stay enabled. Three
 * tables of attributes, fields and groups drive both directions, so a new field needs matching
 * rows there. The shared state is the panel data, including a mute flag raised while a text
 * selection is being changed.
 */
#include "NumoUIFormulasPanelFormatSection.h"

#include "CAlert.h"
#include "CmdUtils.h"
#include "CreateObject.h"
#include "IActiveContext.h"
#include "IApplication.h"
#include "IAttrReport.h"
#include "IControlView.h"
#include "IKeyBoard.h"
#include "IKeyFocus.h"
#include "INumoFormulaTextThread.h"
#include "INumoUISelectionSuite.h"
#include "IPanelControlData.h"
#include "ISelectionManager.h"
#include "ISession.h"
#include "ITextAttrBoolean.h"
#include "ITextAttrInt16.h"
#include "ITextAttrString.h"
#include "ITextAttributes.h"
#include "ITextControlData.h"
#include "ITextModel.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoModelIDs.h"
#include "NumoUIFormatAttributes.h"
#include "NumoUIFormulasPanelAccess.h"
#include "NumoUIFormulasPanelData.h"
#include "NumoUIFormulasPanelID.h"

namespace {

using Access = NumoUIFormulasPanelAccess;
using AttrList = NumoUIFormulasPanelFormatSection::AttrList;

// The seven format attributes of the section, in the order they are read and compared.
constexpr NumoUIFormatAttributes::Attribute kSectionAttributes[] = {
	{kNumoFormulaFormatTypeAttrBoss, IID_INUMOFORMULAFORMATTYPE},
	{kNumoFormulaDecimalPlacesAttrBoss, IID_ITEXTATTRINT16},
	{kNumoFormulaLeadingZerosAttrBoss, IID_ITEXTATTRINT16},
	{kNumoFormulaUseThousandsSeparatorAttrBoss, IID_ITEXTATTRBOOLEAN},
	{kNumoFormulaCurrencyFormatAttrBoss, IID_ITEXTATTRSTRING},
	{kNumoFormulaPercentageFormatAttrBoss, IID_ITEXTATTRSTRING},
	{kNumoFormulaCustomFormatAttrBoss, IID_ITEXTATTRSTRING},
};
constexpr int32 kSectionAttributeCount = static_cast<int32>(std::size(kSectionAttributes));

// The fields of the section, in the order they are shown: the attribute each edits and what its text must be. One
// rule holds for all of them: a field is judged when its entry ends (Return, Enter, Tab, the key focus leaving it),
// never while it is typed, and then applied, or refused with one alert.
struct FormatField {
	enum Kind { kCount, kPattern, kText };  // a whole number up to most; a pattern with a "#"; any text
	WidgetID field;
	ClassID attrClass;
	Kind kind;
	// Read for counts alone, where it is the largest value accepted; the other kinds carry 0 here.
	int32 most;
	// Null is allowed for kText alone: Passes accepts any text of that kind, so Refuse is not
	// reached with a null key.
	const char* alertKey;
};
constexpr FormatField kFormatFields[] = {
	{kNumoUIDecimalPlacesEditWidgetID, kNumoFormulaDecimalPlacesAttrBoss, FormatField::kCount, kNumoUIMaxDecimalPlaces,
	 kNumoUIIncorrectDecimalPlacesAlertKey},
	{kNumoUILeadingZerosEditWidgetID, kNumoFormulaLeadingZerosAttrBoss, FormatField::kCount, kNumoUIMaxLeadingZeros,
	 kNumoUIIncorrectLeadingZerosAlertKey},
	{kNumoUICurrencyFormatEditWidgetID, kNumoFormulaCurrencyFormatAttrBoss, FormatField::kPattern, 0,
	 kNumoUIIncorrectCurrencyFormatAlertKey},
	{kNumoUIPercentageFormatEditWidgetID, kNumoFormulaPercentageFormatAttrBoss, FormatField::kPattern, 0,
	 kNumoUIIncorrectPercentageFormatAlertKey},
	{kNumoUIUserDefinedFormatEditWidgetID, kNumoFormulaCustomFormatAttrBoss, FormatField::kText, 0, nullptr},
};

// Null means that the widget is no text field of this section. FieldChanged and EndFieldEntry both
// rely on that to leave radios, the check box and foreign widgets alone.
const FormatField* FieldOf(const WidgetID& widget) {
	for (const FormatField& f : kFormatFields)
		if (f.field == widget) return &f;
	return nullptr;
}

// Whether a field's text can be applied; number is a count's value.
bool Passes(const FormatField& field, const PMString& text, int32& number) {
	// Patterns and free text leave number as the caller set it, and AddValue ignores it for them.
	switch (field.kind) {
		case FormatField::kCount: {
			int32 error = 0;
			number = text.GetAsNumber(&error);
			// Empty text is refused whatever the conversion makes of it, so clearing a count field
			// does not store a zero. Both ends of the range are accepted: 0 passes, and so does
			// the value of most itself.
			return !text.IsEmpty() && !error && number >= 0 && number <= field.most;
		}
		// The "#" may stand anywhere: "$#" passes, while "$" and an empty text are refused.
		case FormatField::kPattern: return text.Contains(PMString("#"));
		case FormatField::kText: return true;
	}
	// Reached only by a kind outside the three cases, which is then refused.
	return false;
}

// Puts the field's value into the list; false, logged, when the attribute cannot be made.
bool AddValue(AttributeBossList& attrList, const FormatField& field, const PMString& text, int32 number) {
	if (field.kind == FormatField::kCount) {
		InterfacePtr<ITextAttrInt16> attr(static_cast<ITextAttrInt16*>(CreateObject(field.attrClass, IID_ITEXTATTRINT16)));
		if (!NUMO_CHECK(attr)) return false;
		// The cast narrows to 16 bits, so the number must have gone through Passes first, which
		// holds it between 0 and most.
		attr->Set(static_cast<int16>(number));
		attrList.ApplyAttribute(attr, kInvalidClass);
		return true;
	}
	InterfacePtr<ITextAttrString> attr(static_cast<ITextAttrString*>(CreateObject(field.attrClass, IID_ITEXTATTRSTRING)));
	if (!NUMO_CHECK(attr)) return false;
	// The text is const, so a copy is marked as not translatable. What the user typed is then kept
	// as literal text and not taken for a string key.
	PMString value(text);
	value.SetTranslatable(kFalse);
	attr->Set(value);
	attrList.ApplyAttribute(attr, kInvalidClass);
	return true;
}

// The groups of the section, in the order they are enabled and emptied, and the format types that use each.
struct FormatGroup {
	WidgetID group;
	// What is emptied when the group is disabled: an edit field inside the group, or the check
	// box, which has no group around it.
	WidgetID field;  // the group itself for the check box
	// Indexed by the format type's number, so the order of the columns must follow the numbering
	// of the types.
	bool types[6];   // General, Number, Currency, Percentage, Scientific, Custom
	const char* name;  // logged when the group is missing
};
// Read down a column to see what a type uses. Currency, column 2, has decimal places, leading
// zeros, currency format and the thousands separator; Scientific, column 4, has decimal places
// alone; General, column 0, has none.
constexpr FormatGroup kFormatGroups[] = {
	{kNumoUIDecimalPlacesGroupWidgetID, kNumoUIDecimalPlacesEditWidgetID,
	 {false, true, true, true, true, false}, "decimalPlacesControlView"},
	{kNumoUILeadingZerosGroupWidgetID, kNumoUILeadingZerosEditWidgetID,
	 {false, true, true, true, false, false}, "leadingZeroControlView"},
	{kNumoUICurrencyFormatGroupWidgetID, kNumoUICurrencyFormatEditWidgetID,
	 {false, false, true, false, false, false}, "currencyFormatControlView"},
	{kNumoUIUseThousandsSeparatorCheckBoxWidgetID, kNumoUIUseThousandsSeparatorCheckBoxWidgetID,
	 {false, true, true, false, false, false}, "useThousandsSeparatorControlView"},
	{kNumoUIPercentageFormatGroupWidgetID, kNumoUIPercentageFormatEditWidgetID,
	 {false, false, false, true, false, false}, "percentageFormatControlView"},
	{kNumoUIUserDefinedFormatGroupWidgetID, kNumoUIUserDefinedFormatEditWidgetID,
	 {false, false, false, false, false, true}, "userDefinedFormatControlView"},
};

}  // namespace

// True tells that the change was handed to ApplyChange, not that every formula took it, since the
// apply reports no failure. False covers a widget that is no field, an entry still going on, a
// refused text and an attribute that could not be made.
bool NumoUIFormulasPanelFormatSection::FieldChanged(const WidgetID& widget, bool entryEnded) {
	const FormatField* field = FieldOf(widget);
	if (!field || !entryEnded) return false;
	const PMString text = Text(widget);
	int32 number = 0;
	if (!Passes(*field, text, number)) {
		Refuse(field->alertKey);
		return false;
	}
	AttrList attrList = std::make_shared<AttributeBossList>();
	if (!AddValue(*attrList, *field, text, number)) return false;
	ApplyChange(attrList);
	return true;
}

// Judges nothing itself: it takes the key focus away from the field, and losing the focus is what
// ends the entry. Call it while the selected formulas are still those the text was typed for.
void NumoUIFormulasPanelFormatSection::EndFieldEntry() {
	ISession* session = GetExecutionContextSession();
	InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
	InterfacePtr<IKeyBoard> keyBoard(app, IID_IKEYBOARD);
	if (!keyBoard) return;
	InterfacePtr<IKeyFocus> keyFocus(keyBoard->QueryKeyFocus());
	InterfacePtr<IControlView> focused(keyFocus, IID_ICONTROLVIEW);
	if (!focused || !FieldOf(focused->GetWidgetID())) return;
	// Only a field of this panel: another panel's widget of the same ID is that panel's affair.
	IPanelControlData* panel = fData.panelControlData;
	// The views are compared by pointer, because the ID alone cannot tell two panels apart.
	// Without panel data the focus stays where it is.
	if (!panel || panel->FindWidget(focused->GetWidgetID(), 9999) != focused.get()) return;
	keyBoard->SetKeyFocus(nullptr);
}

void NumoUIFormulasPanelFormatSection::TypeChosen(const WidgetID& radio) {
	InterfacePtr<INumoFormulaFormatType> attr(
		static_cast<INumoFormulaFormatType*>(CreateObject(kNumoFormulaFormatTypeAttrBoss, IID_INUMOFORMULAFORMATTYPE)));
	if (!NUMO_CHECK(attr)) return;
	// The type is the radio's distance from the first radio's ID, so the six IDs must be
	// consecutive and in the order of the types: first ID + 3 gives type 3, Percentage. The caller
	// must pass one of these radios, as the result is not checked.
	attr->SetFormatType(static_cast<INumoFormulaFormatType::FormatType>(radio.Get() - kNumoUIFormatType0RadioWidgetID.Get()));
	AttrList attrList = std::make_shared<AttributeBossList>();
	attrList->ApplyAttribute(attr, kInvalidClass);
	ApplyChange(attrList);
	// Read anew after the apply, so the widgets show what the formulas hold rather than what was
	// asked for. The new type may also use other groups, which this display enables or empties.
	AttrList common = std::make_shared<AttributeBossList>();
	GetSameFormatAttributesOfFormulas(fData.SelectedFormulas(), common);
	DisplayAttributesIntoWidgets(common);
}

void NumoUIFormulasPanelFormatSection::ThousandsSeparatorChanged() {
	InterfacePtr<ITextAttrBoolean> attr(
		static_cast<ITextAttrBoolean*>(CreateObject(kNumoFormulaUseThousandsSeparatorAttrBoss, IID_ITEXTATTRBOOLEAN)));
	if (!NUMO_CHECK(attr)) return;
	// Only a selected box stores true. An indeterminate one, or a missing widget, which State
	// reports as unselected, stores false.
	attr->Set(State(kNumoUIUseThousandsSeparatorCheckBoxWidgetID) == ITriStateControlData::kSelected);
	AttrList attrList = std::make_shared<AttributeBossList>();
	attrList->ApplyAttribute(attr, kInvalidClass);
	ApplyChange(attrList);
}

// A missing list stops the display, but an empty one does not: it goes on and brings up the
// workspace's defaults.
void NumoUIFormulasPanelFormatSection::ShowFormatAttributesFromFormulasTreeView() {
	IUIDListData* uidListData = fData.uidListData;
	if (!NUMO_CHECK(uidListData)) return;
	const UIDList* uidList = uidListData->GetRef();
	if (!NUMO_CHECK(uidList)) return;
	AttrList attrList = std::make_shared<AttributeBossList>();
	GetSameFormatAttributesOfFormulas(*uidList, attrList);
	DisplayAttributesIntoWidgets(attrList);
}

void NumoUIFormulasPanelFormatSection::GetSameFormatAttributesOfFormulas(UIDList formulas, AttrList& result) const {
	// Entries left from an earlier use of the list would otherwise count as values the formulas
	// share.
	result->ClearAllOverrides();
	if (formulas.IsEmpty()) {
		IActiveContext* context = Access::ActiveContext();
		NumoUIFormatAttributes::ReadDefaults(context ? context->GetContextWorkspace() : nullptr, kSectionAttributes,
											 kSectionAttributeCount, *result);
		return;
	}
	// The first formula's values are the start, and each later formula can only take some away.
	// With decimal places 2, 2 and 3, the value 2 survives the second formula and is removed at
	// the third, so the field shows empty.
	GetFormatAttributeListOfFormula(formulas.First(), result);
	for (int32 i = 1; i < formulas.Length(); ++i) {
		// A new list for each formula keeps the values of one from being compared as those of the
		// next.
		AttrList otherFormulaAttrList = std::make_shared<AttributeBossList>();
		if (!NUMO_CHECK(otherFormulaAttrList.get())) return;
		GetFormatAttributeListOfFormula(formulas.At(i), otherFormulaAttrList);
		GetSameFormatAttributesOfAttributeLists(result, otherFormulaAttrList);
	}
}

// The section's attributes as the formula's text carries them, one scanner query each.
void NumoUIFormulasPanelFormatSection::GetFormatAttributeListOfFormula(UID formula, AttrList& attributes) {
	// The formula comes as a bare UID and is looked up in the front database, so it must belong
	// there. When its text cannot be reached the list stays as passed in, here empty, and the
	// comparison then leaves no shared attribute.
	InterfacePtr<INumoFormulaTextThread> formulaTextThread(Access::FrontDataBase(), formula, IID_INUMOFORMULATEXTTHREAD);
	if (!NUMO_CHECK(formulaTextThread)) return;
	InterfacePtr<ITextModel> textModel(formulaTextThread->QueryTextModel());
	if (!NUMO_CHECK(textModel)) return;
	NumoUIFormatAttributes::ReadAt(textModel, RangeData(formulaTextThread->GetStart(), formulaTextThread->GetEnd()),
								   kSectionAttributes, kSectionAttributeCount, *attributes);
}

// Takes out of the changing list each attribute that the comparing list lacks or holds with another value.
void NumoUIFormulasPanelFormatSection::GetSameFormatAttributesOfAttributeLists(AttrList& changing, AttrList& comparing) {
	for (const NumoUIFormatAttributes::Attribute& a : kSectionAttributes) {
		// Dropped by an earlier formula or not held by the first; it cannot come back, so there is
		// nothing to compare.
		if (!changing->ContainsAttribute(a.attrClass)) continue;
		if (!comparing->ContainsAttribute(a.attrClass)) {
			changing->ClearOverride(a.attrClass);
			continue;
		}
		// Chooses the names written to the log, nothing more.
		const bool formatType = a.valueIID == IID_INUMOFORMULAFORMATTYPE;
		InterfacePtr<IPMUnknown> changingAttr(changing->QueryByClassID(a.attrClass, a.valueIID));
		if (!::numo::CheckNotNil(changingAttr != nullptr, __FILE__, __LINE__,
								 formatType ? "changingFormatType" : "changingAttr"))
			return;
		InterfacePtr<IPMUnknown> comparingAttr(comparing->QueryByClassID(a.attrClass, a.valueIID));
		if (!::numo::CheckNotNil(comparingAttr != nullptr, __FILE__, __LINE__,
								 formatType ? "comparingFormatType" : "comparingAttr"))
			return;
		// The two values are held as plain IPMUnknown because the attributes have different
		// interfaces; the IID tells SameValue which one to compare by.
		if (!NumoUIFormatAttributes::SameValue(a.valueIID, changingAttr, comparingAttr))
			changing->ClearOverride(a.attrClass);
	}
}

// Shows the list in the widgets; an absent attribute shows as mixed or empty. The format type comes last: the
// groups it does not use are emptied again.
void NumoUIFormulasPanelFormatSection::DisplayAttributesIntoWidgets(AttrList& attributes) {
	for (const FormatField& f : kFormatFields) {
		if (f.kind != FormatField::kCount) continue;
		// Stays empty when the formulas disagree, so that a blank field stands apart from a shared
		// 0, which is shown as "0".
		PMString shown;
		if (attributes->ContainsAttribute(f.attrClass)) {
			InterfacePtr<ITextAttrInt16> attr(
				static_cast<ITextAttrInt16*>(attributes->QueryByClassID(f.attrClass, IID_ITEXTATTRINT16)));
			if (!NUMO_CHECK(attr)) return;
			shown.AppendNumber(static_cast<int32>(attr->Get()));
		}
		ShowText(f.field, Access::Verbatim(shown));
	}
	// Kept when the formulas disagree, so the box does not claim either setting.
	ITriStateControlData::TriState separator = ITriStateControlData::kIndeterminate;
	if (attributes->ContainsAttribute(kNumoFormulaUseThousandsSeparatorAttrBoss)) {
		InterfacePtr<ITextAttrBoolean> attr(static_cast<ITextAttrBoolean*>(
			attributes->QueryByClassID(kNumoFormulaUseThousandsSeparatorAttrBoss, IID_ITEXTATTRBOOLEAN)));
		if (!NUMO_CHECK(attr)) return;
		separator = attr->Get() ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected;
	}
	ShowState(kNumoUIUseThousandsSeparatorCheckBoxWidgetID, separator);
	for (const FormatField& f : kFormatFields) {
		if (f.kind == FormatField::kCount) continue;
		PMString shown;
		if (attributes->ContainsAttribute(f.attrClass)) {
			InterfacePtr<ITextAttrString> attr(
				static_cast<ITextAttrString*>(attributes->QueryByClassID(f.attrClass, IID_ITEXTATTRSTRING)));
			if (!NUMO_CHECK(attr)) return;
			shown = attr->Get();
		}
		ShowText(f.field, Access::Verbatim(shown));
	}
	if (!attributes->ContainsAttribute(kNumoFormulaFormatTypeAttrBoss)) {
		// With kFalse no radio is selected, and the General column uses no group, so all six
		// groups are disabled and emptied.
		SetEnableOrDisableForFormatWidgets(INumoFormulaFormatType::kGeneral, kFalse);
		return;
	}
	InterfacePtr<INumoFormulaFormatType> attr(static_cast<INumoFormulaFormatType*>(
		attributes->QueryByClassID(kNumoFormulaFormatTypeAttrBoss, IID_INUMOFORMULAFORMATTYPE)));
	if (!NUMO_CHECK(attr)) return;
	SetEnableOrDisableForFormatWidgets(attr->GetFormatType(), kTrue);
}

// Selects the type's radio (none without a type) and enables the groups the type uses; the others are emptied.
void NumoUIFormulasPanelFormatSection::SetEnableOrDisableForFormatWidgets(INumoFormulaFormatType::FormatType formatType,
																		  bool16 typeGiven) {
	const int32 type = static_cast<int32>(formatType);
	for (int32 n = 0; n < 6; ++n)
		ShowState(WidgetID(kNumoUIFormatType0RadioWidgetID.Get() + static_cast<uint32>(n)),
				  typeGiven && type == n ? ITriStateControlData::kSelected : ITriStateControlData::kUnselected);
	IPanelControlData* panelControlData = fData.panelControlData;
	if (!NUMO_CHECK(panelControlData)) return;
	// All the groups are found before any is changed, so a missing one leaves every group's
	// enabling as it was, though the radios are already set by then. The vector runs parallel to
	// kFormatGroups and shares its index.
	std::vector<InterfacePtr<IControlView>> groups;
	for (const FormatGroup& g : kFormatGroups) {
		InterfacePtr<IControlView> groupControlView = Access::Widget<IControlView>(panelControlData, g.group);
		if (!::numo::CheckNotNil(groupControlView != nullptr, __FILE__, __LINE__, g.name)) return;
		groups.push_back(groupControlView);
	}
	// Any type outside the six is shown as a custom one.
	const int32 column = type >= 0 && type <= 4 ? type : 5;
	// Types 0 to 4 pick their own column and everything else picks column 5: 4 gives 4, while 5, 7
	// and -1 give 5.
	for (std::size_t i = 0; i < groups.size(); ++i) {
		if (kFormatGroups[i].types[column])
			groups[i]->Enable(kTrue, kTrue);
		else
			groups[i]->Disable(kTrue);
	}
	// Runs after the enabling, as it goes by the groups' resulting state. It clears values that
	// DisplayAttributesIntoWidgets has just written: for Percentage, a shared thousands separator
	// is shown unselected. Only the widgets change; the formulas keep the attribute.
	for (std::size_t i = 0; i < groups.size(); ++i) {
		if (groups[i]->IsEnabled()) continue;
		if (kFormatGroups[i].field == kNumoUIUseThousandsSeparatorCheckBoxWidgetID)
			ShowState(kFormatGroups[i].field, ITriStateControlData::kUnselected);
		else
			ShowText(kFormatGroups[i].field, PMString());
	}
}

void NumoUIFormulasPanelFormatSection::ApplyFormatAttributes(AttrList& attributes) {
	IUIDListData* uidListData = fData.uidListData;
	if (!NUMO_CHECK(uidListData)) return;
	const UIDList* selectedFormulaUIDList = uidListData->GetRef();
	if (!NUMO_CHECK(selectedFormulaUIDList)) return;
	// A copy, so the loop keeps to the formulas selected at the start even if applying an
	// attribute changes the panel's list.
	const UIDList formulas = *selectedFormulaUIDList;
	if (formulas.IsEmpty()) {
		IActiveContext* context = Access::ActiveContext();
		NumoUIFormatAttributes::ApplyToWorkspace(context ? context->GetContextWorkspace() : nullptr, attributes);
		return;
	}
	for (int32 i = 0; i < formulas.Length(); ++i) {
		InterfacePtr<INumoFormulaTextThread> formulaTextThread(formulas.GetRef(i), IID_INUMOFORMULATEXTTHREAD);
		if (!NUMO_CHECK(formulaTextThread)) return;
		InterfacePtr<ITextModel> textModel(formulaTextThread->QueryTextModel());
		if (!NUMO_CHECK(textModel)) return;
		const int32 start = formulaTextThread->GetStart();
		// Start and length are read afresh for each formula, just before its text is changed:
		// start 40 and length 3 give the range 40 to 43.
		K2Vector<RangeData> range{RangeData(start, start + formulaTextThread->GetLength())};
		// The first failure ends the loop; formulas before it have already been given the
		// attributes, and nothing here takes them back.
		if (!NumoUIFormatAttributes::Apply(textModel, range, attributes)) return;
	}
}

// A selection change that the change of a text selection's attributes brings while it is applied is not the
// user's, and is let pass unheard. The mute flag never outlives the apply.
void NumoUIFormulasPanelFormatSection::ApplyChange(AttrList& attributes) {
	IBoolData* muteBoolData = fData.muteBoolData;
	IActiveContext* context = Access::ActiveContext();
	InterfacePtr<INumoUISelectionSuite> suite(context ? context->GetContextSelection() : nullptr,
											  IID_INUMOUISELECTIONSUITE);
	// Limited to text selections, since a flag raised with no selection change to follow would
	// have nothing to hold back.
	const bool mute = muteBoolData && suite && suite->IsTextSelection();
	if (mute) muteBoolData->Set(kTrue);
	ApplyFormatAttributes(attributes);
	// The selection observer lowers the flag itself at the first change it passes over. Lowering
	// it here covers an apply that caused no such change; left up, the flag would swallow the
	// user's next selection change. The early returns of ApplyFormatAttributes come through here
	// as well.
	if (mute) muteBoolData->Set(kFalse);
}

// The whole section is shown again, not just the refused field, and the rejected text is
// overwritten by the stored value.
void NumoUIFormulasPanelFormatSection::Refuse(const char* alertKey) {
	CAlert::WarningAlert(PMString(alertKey));
	ShowFormatAttributesFromFormulasTreeView();
}

// A missing widget reads as empty text, which Passes refuses for counts and patterns but accepts
// for the user-defined format.
PMString NumoUIFormulasPanelFormatSection::Text(const WidgetID& widget) const {
	InterfacePtr<ITextControlData> data = Access::Widget<ITextControlData>(fData.panelControlData, widget);
	return data ? data->GetString() : PMString();
}

ITriStateControlData::TriState NumoUIFormulasPanelFormatSection::State(const WidgetID& widget) const {
	InterfacePtr<ITriStateControlData> data = Access::Widget<ITriStateControlData>(fData.panelControlData, widget);
	return data ? data->GetState() : ITriStateControlData::kUnselected;
}

// The last argument holds back the notification; with it, a value put there by the program could
// come back as an entry of the user's.
void NumoUIFormulasPanelFormatSection::ShowText(const WidgetID& widget, const PMString& text) const {
	if (InterfacePtr<ITextControlData> data = Access::Widget<ITextControlData>(fData.panelControlData, widget))
		data->SetString(text, kTrue, kFalse);
}

// Silent for the same reason: a radio set while showing must not pass for a click, since
// TypeChosen would apply the type and show the section once more.
void NumoUIFormulasPanelFormatSection::ShowState(const WidgetID& widget, ITriStateControlData::TriState state) const {
	if (InterfacePtr<ITriStateControlData> data = Access::Widget<ITriStateControlData>(fData.panelControlData, widget))
		data->SetState(state, kTrue, kFalse);
}
