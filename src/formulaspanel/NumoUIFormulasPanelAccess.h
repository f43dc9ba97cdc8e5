#pragma once

#include "IControlView.h"
#include "IDocument.h"
#include "IPanelControlData.h"
#include "InterfacePtr.h"
#include "NodeID.h"
#include "PMString.h"
#include "UIDRef.h"

class IActiveContext;
class NumoUIFormulasPanelData;

// What the Formulas panel's classes share: the front document, the panel found from outside it, its widgets, and
// the steps that several of them take alike.
class NumoUIFormulasPanelAccess {
public:
	// Not counted; nil when there is none.
	static IActiveContext* ActiveContext();
	static IDocument* FrontDocument();
	static IDataBase* FrontDataBase();

	// A new reference to the Formulas panel's widgets through the palette panel utility; nil before it was made.
	static IPanelControlData* QueryFormulasPanel();

	// The widget of the panel (searched at any depth) as the interface, counted; nil when either is missing.
	template <class T>
	static InterfacePtr<T> Widget(const IPanelControlData* panel, const WidgetID& id, const PMIID& iid = T::kDefaultIID) {
		IControlView* view = panel ? panel->FindWidget(id, 9999) : nullptr;
		return InterfacePtr<T>(view, iid);
	}

	// The formula list's selected rows, in row order.
	static NodeIDList SelectedRows(const IPanelControlData* panel);

	// Makes the panel's selected formulas the formulas of the list's selected rows, in row order, leaving out those
	// in excluded; the panel's context becomes the single formula's context, else UIDRef::gNull. A row that is no
	// formula ends the collection (logged). False when the panel's data or its list is missing.
	static bool TakeListSelection(const NumoUIFormulasPanelData& data, const UIDList* excluded = nullptr);

	// Has the formula list read every row again from the model.
	static void RebuildList(IPanelControlData* panel);

	// The panel's one selected formula, the one being edited; false, logged, unless exactly one is selected.
	static bool EditedFormula(const IPMUnknown* panelBoss, UIDList& edited);

	// Deletes the formulas with the model's command; the list is told their rows go once the model has deleted
	// them, never before. False, logged, when the command could not be made or failed.
	static bool DeleteFormulas(IPanelControlData* panel, const UIDList& formulas);

	// What the editing operations do to a widget of the panel; false, logged under the name, when it is missing.
	enum class WidgetChange { kShow, kHide, kEnable, kDisable, kDeselect };
	static bool ChangeWidget(IPanelControlData* panel, const WidgetID& widget, WidgetChange change, const char* name);

	// The widgets that serve an edit alone: the position text hidden, the insert-function button disabled, the
	// select-cells button deselected and disabled. False, logged, at the first that is missing; the position text
	// under the name the caller logs it by.
	static bool SwitchOffEditWidgets(IPanelControlData* panel,
									 const char* positionName = "positionOfFormulaTextControlView");

	// Removes the editing mark from the formula's text, over the range the mark was set on; when the text carries
	// no mark nothing is processed. False, logged, when the formula's text cannot be reached or the command fails.
	static bool ClearEditingMark(const UIDRef& formula);

	// A table's name as references write it: between double quotes, a double quote inside written twice.
	static PMString QuotedTableName(const PMString& name);

	// A text shown as it stands, never looked up as a string key.
	static PMString Verbatim(const PMString& text);
};
