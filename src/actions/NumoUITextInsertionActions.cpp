/*
 * Both insertions work the same way: find the edit box in its panel, build the new text with
 * Replaced, write it back whole, then place the caret. They differ in where the box comes from,
 * either the invoking widget's parent panel or the Formulas panel, and in where the caret ends.
 * The caret is computed from the selection start that Replaced hands back, so that value has to be
 * read before the text is written.
 */
#include "NumoUITextInsertionActions.h"

#include "CreateObject.h"
#include "IActionManager.h"
#include "IApplication.h"
#include "IControlView.h"
#include "IEditBoxAttributes.h"
#include "IPanelControlData.h"
#include "ISession.h"
#include "ITextControlData.h"
#include "IWidgetIDData.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIActionComponent.h"
#include "NumoUIActionInputs.h"
#include "NumoUIFormulasPanelID.h"

namespace {

// The box's text with its selection replaced by the text; *start where the selection began.
PMString Replaced(ITextControlData* box, IEditBoxAttributes* selection, const PMString& text, int32* start) {
	*start = selection->GetSelectionStart();
	const int32 end = selection->GetSelectionEnd();
	PMString result = box->GetString();
	// With "SUM(A1)", a selection from 4 to 6 and the text "B2", this leaves "SUM()", the
	// insertion makes "SUM(B2)" and *start is 4. A bare caret has equal ends, so nothing is
	// removed.
	if (end > *start) result.Remove(*start, end - *start);
	result.Insert(text, *start);
	return result;
}

}  // namespace

void NumoUITextInsertionActions::InsertSpecialCharacter(ActionID action, IPMUnknown* widget) {
	InterfacePtr<IWidgetParent> widgetParent(widget, IID_IWIDGETPARENT);
	if (!NUMO_CHECK(widgetParent)) return;
	InterfacePtr<IPanelControlData> panelControlData(
		static_cast<IPanelControlData*>(widgetParent->QueryParentFor(IID_IPANELCONTROLDATA)));
	if (!NUMO_CHECK(panelControlData)) return;
	InterfacePtr<IWidgetIDData> widgetIDData(widget, IID_IWIDGETIDDATA);
	if (!NUMO_CHECK(widgetIDData)) return;
	// The widget is not the target itself: its ID data holds the ID of the field, which is looked
	// up in the panel around it. If no field is found, the interface checks below end the call.
	IControlView* field = panelControlData->FindWidget(widgetIDData->Get(), 9999);
	InterfacePtr<ITextControlData> textControlData(field, IID_ITEXTCONTROLDATA);
	if (!NUMO_CHECK(textControlData)) return;
	InterfacePtr<IEditBoxAttributes> editBoxAttributes(field, IID_IEDITBOXATTRIBUTES);
	if (!NUMO_CHECK(editBoxAttributes)) return;
	int32 start = 0;
	const PMString text =
		Replaced(textControlData, editBoxAttributes, NumoUIActionComponent::ActionIDToMetaChar(action), &start);
	textControlData->SetString(text, kTrue, kTrue, kTrue);
	// The caret lands two characters past the insertion point, which is behind the code only as
	// long as codes are two characters long.
	editBoxAttributes->SetSelection(start + 2, start + 2);
}

void NumoUITextInsertionActions::InsertRecentFunction(ActionID action) {
	ISession* session = GetExecutionContextSession();
	InterfacePtr<IApplication> application(session ? session->QueryApplication() : nullptr);
	InterfacePtr<IActionManager> actionManager(application, IID_IACTIONMANAGER);
	// This one check also covers a missing session or application, since each null passes on to
	// the next query.
	if (!NUMO_CHECK(actionManager)) return;
	PMString call = actionManager->GetActionName(action);
	call.Append(PMString("()", PMString::kNoTranslateDuringCall));
	call.Translate();
	InterfacePtr<IPanelControlData> panel = NumoUIActionInputs::FormulasPanel();
	if (!NUMO_CHECK(panel)) return;
	IControlView* editBox = panel->FindWidget(kNumoUIEditFormulaWidgetID, 9999);
	InterfacePtr<ITextControlData> textControlData(editBox, IID_ITEXTCONTROLDATA);
	if (!NUMO_CHECK(textControlData)) return;
	InterfacePtr<IEditBoxAttributes> editBoxAttributes(editBox, IID_IEDITBOXATTRIBUTES);
	if (!NUMO_CHECK(editBoxAttributes)) return;
	int32 start = 0;
	PMString text = Replaced(textControlData, editBoxAttributes, call, &start);
	if (text.HasTranslated()) text.Translate();
	textControlData->SetString(text, kTrue, kTrue, kTrue);
	panel->SetKeyboardFocus(kNumoUIEditFormulaWidgetID);
	// One short of the end of the call puts the caret between the parentheses, ready for
	// arguments: "SUM()" inserted at 3 has length 5, so the caret goes to 3 + 5 - 1 = 7, just
	// before the closing one.
	editBoxAttributes->SetSelection(start + call.Length() - 1, start + call.Length() - 1);
}
