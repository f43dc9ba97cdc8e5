/*
 * Finds the table cell a formula's text stands in and writes that cell as a quoted,
 * spreadsheet-like address. The two steps are separate: the GridAddress from CellOf is what
 * InTable prints, together with a table name the caller supplies.
 */
#include "NumoUIFormulaAddress.h"

#include "ICellContent.h"
#include "INumoFormulaTextThread.h"
#include "INumoUIPanelUtils.h"
#include "ITextModel.h"
#include "ITextStoryThread.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"
#include "UtilsBoss.h"

bool NumoUIFormulaAddress::CellOf(IPMUnknown* formula, GridAddress* cell) {
	InterfacePtr<INumoFormulaTextThread> textThread(formula, IID_INUMOFORMULATEXTTHREAD);
	if (!NUMO_CHECK(textThread)) return false;
	InterfacePtr<ITextModel> textModel(textThread->QueryTextModel());
	if (!NUMO_CHECK(textModel)) return false;
	InterfacePtr<ITextStoryThread> storyThread(textModel->QueryStoryThread(textThread->GetStart()));
	if (!NUMO_CHECK(storyThread)) return false;
	InterfacePtr<ICellContent> cellContent(storyThread, IID_ICELLCONTENT);
	// Text outside a table has no cell content and ends here; the caller's cell is written only on
	// success.
	if (!NUMO_CHECK(cellContent)) return false;
	*cell = cellContent->GetGridAddress();
	return true;
}

PMString NumoUIFormulaAddress::InTable(const PMString& tableName, const GridAddress& cell) {
	PMString address("\"", PMString::kNoTranslateDuringCall);
	address.Append(tableName);
	address.Append(PMString("\".", PMString::kNoTranslateDuringCall));
	Utils<INumoUIPanelUtils> panelUtils;
	address.Append(panelUtils->ConvertIntToLetters(cell.col));
	// Grid rows count from 0 and printed rows from 1, so row 2 prints as 3.
	address.AppendNumber(cell.row + 1);
	// The table name is the user's own text and must not be looked up as a string key.
	address.SetTranslatable(kFalse);
	return address;
}
