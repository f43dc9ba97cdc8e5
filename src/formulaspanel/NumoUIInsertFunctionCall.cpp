/*
 * Splices a function call into the formula edit box around a dialog that is waited for in the
 * middle of Run. The box's selection is read before the dialog opens and kept in start and end,
 * which the later steps use. The dialog's panel then hands back two values: the call text, and a
 * caret offset counted from the start of that text.
 */
#include "NumoUIInsertFunctionCall.h"

#include "IControlView.h"
#include "IDialog.h"
#include "IEditBoxAttributes.h"
#include "IIntData.h"
#include "IPanelControlData.h"
#include "IRangeData.h"
#include "IStringData.h"
#include "ITextControlData.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "NumoUIDialogID.h"
#include "NumoUIDialogs.h"
#include "NumoUIFormulasPanelID.h"
#include "NumoUIPanels.h"

void NumoUIInsertFunctionCall::Run() {
	InterfacePtr<IPanelControlData> panel(NumoUIPanels::QueryPalette(kNumoUIFormulasPanelWidgetID));
	if (!NUMO_CHECK(panel)) return;
	IControlView* editBox = panel->FindWidget(kNumoUIEditFormulaWidgetID, 9999);
	InterfacePtr<IEditBoxAttributes> editBoxAttributes(editBox, IID_IEDITBOXATTRIBUTES);
	if (!NUMO_CHECK(editBoxAttributes)) return;
	const int32 start = editBoxAttributes->GetSelectionStart();
	const int32 end = editBoxAttributes->GetSelectionEnd();
	InterfacePtr<IRangeData> savedSelection(panel, IID_IRANGEDATA);
	if (!NUMO_CHECK(savedSelection)) return;
	savedSelection->Set(start, end);

	InterfacePtr<IDialog> dialog = NumoUIDialogs::Create(kNumoUIInsertFunctionDialogRsrcID);
	if (!dialog) return;
	dialog->Open(nil);
	dialog->WaitForDialog(kFalse);

	panel->SetKeyboardFocus(kNumoUIEditFormulaWidgetID);
	InterfacePtr<IStringData> callData(dialog->GetDialogPanel(), IID_ISTRINGDATA);
	if (!NUMO_CHECK(callData)) return;
	const PMString call = callData->GetString();
	// Empty call text means there is nothing to insert, so the formula stays as it was.
	if (call.IsEmpty()) {
		editBoxAttributes->SetSelection(start, end);
		return;
	}
	InterfacePtr<IIntData> caretData(dialog->GetDialogPanel(), IID_IINTDATA);
	if (!NUMO_CHECK(caretData)) return;
	InterfacePtr<ITextControlData> textControlData(editBox, IID_ITEXTCONTROLDATA);
	if (!NUMO_CHECK(textControlData)) return;
	PMString text = textControlData->GetString();
	// With "1+22", selection 2 to 4, call "Sum()" and caret offset 4, the removal leaves "1+", the
	// insertion gives "1+Sum()" and the caret lands at 2 + 4 = 6, between the parentheses. An
	// empty selection removes nothing.
	if (end > start) text.Remove(start, end - start);
	text.Insert(call, start);
	if (text.HasTranslated()) text.Translate();
	textControlData->SetString(text, kTrue, kTrue, kTrue);
	const int32 caret = start + caretData->Get();
	// Set after the new text, because the caret can lie beyond the end of the old one.
	editBoxAttributes->SetSelection(caret, caret);
}
