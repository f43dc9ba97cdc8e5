#pragma once

#include "IPMUnknown.h"
#include "NumoUIID.h"
#include "PMString.h"
#include "UIDRef.h"

class IPanelControlData;
class IWidgetParent;

// The plug-in's panel operations, a utility of the host's utility boss. The editing operations work on the Formulas
// panel's state (the data on its boss and its widgets), given its IPanelControlData; the others serve every panel
// and dialog. Failures are logged and end the operation with its neutral result.
class INumoUIPanelUtils : public IPMUnknown {
public:
	static constexpr PMIID kDefaultIID = IID_INUMOUIPANELUTILS;

	// Commits the edit box's text to the single selected formula: an empty text deletes it, a text the model accepts
	// is stored, any other opens the warning alert. True when the edit has ended, false when it goes on.
	virtual bool16 SetNewFormula(IPanelControlData* panel) = 0;
	// Cancels the edit: a formula that was never stored is deleted; then StopEdittingFormula.
	virtual void SetOriginalFormula(IPanelControlData* panel) = 0;
	// Ends the edit: the editing mark goes, the panel is idle and its edit widgets switched back.
	virtual void StopEdittingFormula(IPanelControlData* panel) = 0;
	// Selects in the list the formulas of the document's selection, or readies the edit box for cells without one.
	virtual void UpdateFormulaWiew(IPanelControlData* panel) = 0;
	// Empties and disables the edit widgets; the panel is idle.
	virtual void DisableEditFormula(IPanelControlData* panel) = 0;
	// Selects the formula's text in its story.
	virtual void SelectFormula(UIDRef formula) = 0;
	// Gives the edit box the key focus and selects the saved range in it.
	virtual void SetKeyFocusToEditFormulaWidget(IPanelControlData* panel) = 0;

	// "12 Formulas" or "3 Tables" of the front document in the text widget, hidden for none.
	virtual void UpdateInfoTextOfFormulaCount(IPanelControlData* panel, const WidgetID& text) = 0;
	virtual void UpdateInfoTextOfTableCount(IPanelControlData* panel, const WidgetID& text) = 0;
	// The letters of a 0-based column: 0 A, 25 Z, 26 AA.
	virtual PMString ConvertIntToLetters(int32 column) = 0;
	// A name for a copy of the name in the context that no name of the document's own context or of the context
	// has: "Rate_copy", "Rate_copy_2" up to "Rate_copy_999"; empty when every one is taken or none can be tested.
	virtual PMString GetUniqueNameForCopyName(PMString name, UIDRef& context) = 0;
	// Turns the "^" codes of special characters into the characters, and back; the result is always 0.
	virtual ErrorCode ConvertStringFromMetaChars(PMString& text) = 0;
	virtual ErrorCode ConvertStringToMetaChars(PMString& text) = 0;
	// The nearest widget above the widget whose boss is of the class; UIDRef::gNull when there is none.
	virtual UIDRef GetDialogRoot(IWidgetParent* widget, ClassID dialog) = 0;
};
