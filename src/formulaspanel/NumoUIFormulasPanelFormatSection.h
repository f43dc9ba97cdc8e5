#pragma once

#include <memory>

#include "AttributeBossList.h"
#include "INumoFormulaFormatType.h"
#include "ITriStateControlData.h"
#include "TypedID.h"
#include "UIDRef.h"

class NumoUIFormulasPanelData;
class PMString;

// The number-format section of the Formulas panel: six format-type radios, the fields and the check box of the
// type's details, and the user-defined format. It shows the seven format attributes that the selected formulas
// share (with none selected, the workspace's default text attributes), enables the groups that the shown type uses
// and empties the others, and applies each change the user makes: a click at once, a field's text when its entry
// ends. It works on the widgets and data it is
// given for the length of one callback and keeps nothing between calls.
class NumoUIFormulasPanelFormatSection {
public:
	using AttrList = std::shared_ptr<AttributeBossList>;

	// Works on the panel's widgets and selected formulas, and sets the mute flag around an apply to a text
	// selection, so that the selection observer passes over the selection changes the apply causes. A missing one
	// is logged by the step that needs it, which stops there; without the flag an apply goes on unmuted.
	explicit NumoUIFormulasPanelFormatSection(const NumoUIFormulasPanelData& data) : fData(data) {}

	// What the user does in the section.
	// The text of a field changed; entryEnded when the change is the end of its entry (Return, Enter, Tab or the
	// key focus leaving the field after a change). Only then is the text judged: applied, or refused with one alert,
	// after which the section shows what the formulas hold, as it did before the entry. True when an attribute was
	// applied.
	bool FieldChanged(const WidgetID& field, bool entryEnded);
	// Before the section or the list changes what it shows, a field whose entry is going on ends it, as the key
	// focus leaving it does: its text is judged for the formulas it was typed for.
	void EndFieldEntry();
	// A format-type radio was turned on: the type goes to the formulas, and the section shows what they now share.
	void TypeChosen(const WidgetID& radio);
	// The thousands separator check box changed: its state goes to the formulas; nothing is shown again.
	void ThousandsSeparatorChanged();

	// Shows in the widgets what the selected formulas share, or the workspace's defaults.
	void ShowFormatAttributesFromFormulasTreeView();
	// Empties the result, then fills it with the section's attributes that every formula holds with one value; with
	// no formula, with the workspace's defaults.
	void GetSameFormatAttributesOfFormulas(UIDList formulas, AttrList& result) const;
	// Applies the list to the text of every selected formula, one command each, or to the workspace's defaults.
	void ApplyFormatAttributes(AttrList& attributes);

private:
	static void GetFormatAttributeListOfFormula(UID formula, AttrList& attributes);
	static void GetSameFormatAttributesOfAttributeLists(AttrList& changing, AttrList& comparing);
	void DisplayAttributesIntoWidgets(AttrList& attributes);
	void SetEnableOrDisableForFormatWidgets(INumoFormulaFormatType::FormatType formatType, bool16 typeGiven);

	// Applies a change of the user's.
	void ApplyChange(AttrList& attributes);
	// Warns with the alert and shows the stored values again.
	void Refuse(const char* alertKey);

	// The widgets as the program sets them: redrawn, with no notification, so that showing a value applies nothing.
	PMString Text(const WidgetID& widget) const;
	ITriStateControlData::TriState State(const WidgetID& widget) const;
	void ShowText(const WidgetID& widget, const PMString& text) const;
	void ShowState(const WidgetID& widget, ITriStateControlData::TriState state) const;

	const NumoUIFormulasPanelData& fData;
};
