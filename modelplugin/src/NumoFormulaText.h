#pragma once

#include <optional>
#include <string>
#include <vector>

#include "IDataBase.h"
#include "UIDRef.h"
#include "numo/lang/Evaluator.h"
#include "numo/lang/NumberFormat.h"

class ITextChangeData;
class ITextModel;

// Where the model's formulas meet the host's stories and tables: the text a formula shows in its story, the cells
// that formulas read, and the format attributes on a formula's text.
namespace numomodel {

struct CellPosition {
	UID table = kInvalidUID;
	int32 row = 0;
	int32 column = 0;
};

// Rows and columns of a table model; nothing when the database holds no table there.
std::optional<numo::lang::TableSize> TableSizeOf(IDataBase* db, UID table);
// The text of a cell without its closing character and without the formulas anchored in it.
std::u32string CellTextOf(IDataBase* db, UID table, int32 row, int32 column);
// The first formula anchored in a cell; kInvalidUID when none.
UID FormulaInCell(IDataBase* db, UID table, int32 row, int32 column);
// The cell whose text holds the formula; nothing outside a table.
std::optional<CellPosition> CellOfFormula(IDataBase* db, UID formula);
// The table whose cell holds a text index of a story; nothing outside tables.
std::optional<CellPosition> CellAtTextIndex(IDataBase* db, UID story, int32 index);

// The story of a formula's text and the range it takes there: the shown text, then the anchor character.
struct FormulaRange {
	UIDRef story;
	int32 start = -1;
	int32 end = -1;
};
FormulaRange RangeOfFormula(IDataBase* db, UID formula);
ITextModel* QueryTextModelOf(const UIDRef& story);
// The text of a range of a story.
std::u32string StoryText(const UIDRef& story, int32 start, int32 end);

// Whether formulas are anchored in a range of a story.
bool FormulasInRange(const UIDRef& story, int32 start, int32 end);
// Removes a range of a story's text.
ErrorCode DeleteStoryText(const UIDRef& story, int32 start, int32 end);

// Anchors a new formula at a text index of a story, showing the text before its anchor; kSuccess or an error, with
// every change recorded so a failed command takes it back.
ErrorCode AnchorFormula(IDataBase* db, UID formula, UID story, int32 index, const std::u32string& shown);
// Replaces the text the formula shows; unchanged text is not written again unless forced.
ErrorCode ShowFormulaText(IDataBase* db, UID formula, const std::u32string& shown, bool force);
// Takes the formula's anchor out of its story; its shown text stays as plain text when asked, else goes too.
ErrorCode UnanchorFormula(IDataBase* db, UID formula, bool keepText);

// The number format of the attributes at the formula's anchor (the workspace's defaults for the ones missing), as the
// formula keeps it: read once and kept until an attribute of its text or the document's defaults change.
numo::lang::NumberFormat FormatOfFormula(IDataBase* db, UID formula);
// The format attributes a text change sets or takes off, as bits for FormulaImpl::ForgetFormat; every one when it
// applies a style or changes what a style gives.
uint32 FormatAttributesChanged(const ITextChangeData& change);
// Reads and keeps the formats of the formulas that keep none, story by story along their anchors; of a format kept
// in part, only the attributes to be read again.
void KeepFormatsOf(IDataBase* db, const std::vector<UID>& formulas);
// Applies the character style of the positive or negative format attributes to the shown text.
void ApplyResultStyle(IDataBase* db, UID formula, bool negative);

}  // namespace numomodel
