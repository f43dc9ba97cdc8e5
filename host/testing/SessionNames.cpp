// Readable names for the windows and widgets that sessions name: the window, a point, the widget's role.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "DialogIDs.h"
#include "NumoUIFormulaDialogsID.h"
#include "NumoUIFormulasPanelID.h"
#include "NumoUIInsertFunctionID.h"
#include "NumoUINamesPanelID.h"
#include "NumoUITablesPanelID.h"
#include "NumoUITestDialogID.h"
#include "SessionInternal.h"
#include "core/HexText.h"

namespace testkit {

namespace session {

namespace {

// The sizes are compared first because std::equal is given no end for b and would read past it if
// b were shorter.
bool SameName(const std::string& a, const std::string& b) {
	return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
			   return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
		   });
}

// Builds the table that the lookups below search. Order matters while it is built: each widget
// belongs to the window named before it, so a widget line moved below another window line changes
// its owner.
std::vector<SessionWidgetName> MakeNames() {
	std::vector<SessionWidgetName> names;
	// The same ID goes in as window and as widget. That equality is the mark of a window's own
	// entry, and the lookups rely on it to tell windows from widgets.
	auto window = [&](const char* name, WidgetID id, bool dialog, const char* about) {
		names.push_back(SessionWidgetName{name, id, id, dialog, about});
	};
	// A widget of the window named last.
	auto widget = [&](const char* role, WidgetID id, const char* about) {
		// The last entry may be the window or one of its widgets, so its name is cut at the first
		// dot. After "Formulas" there is no dot and the whole name stays; after "Formulas.list"
		// the cut leaves "Formulas" again, and the next role gives "Formulas.count". Window names
		// and roles must therefore hold no dot themselves.
		const SessionWidgetName& holder = names.back();
		// entry is complete before push_back, which may move the vector's storage and leave holder
		// dangling.
		SessionWidgetName entry{holder.name.substr(0, holder.name.find('.')) + "." + role, holder.window, id,
								holder.dialog, about};
		names.push_back(std::move(entry));
	};

	window("Formulas", kNumoUIFormulasPanelWidgetID, false, "the Formulas panel");
	// This tree ID also serves the Tables, Sort and Create Report windows, under other roles in
	// the last two. A widget's ID alone does not tell its window, so a lookup needs both.
	widget("list", kNumoUITreeViewWidgetID, "the formulas of the document, one row each");
	widget("count", kNumoUIFormulaCountInfoTextWidgetID, "how many formulas the document has");
	widget("formula", kNumoUIEditFormulaWidgetID, "the formula being edited");
	widget("result", kNumoUIFormulaResultTextWidgetID, "the live result of the formula being edited");
	widget("position", kNumoUIFormulaPositionTextWidgetID, "where the formula being edited stands");
	widget("insertFunction", kNumoUIInsertFunctionButtonWidgetID, "inserts a function");
	widget("new", kNumoUINewFormulaButtonWidgetID, "starts a new formula");
	widget("delete", kNumoUIDeleteFormulaButtonWidgetID, "deletes the selected formulas");
	widget("goTo", kNumoUIGoToFormulaButtonWidgetID, "selects the formula's text in the document");
	widget("selectCells", kNumoUISelectCellsButtonWidgetID, "while on, picked cells go into the formula");
	widget("typeGeneral", kNumoUIFormatType0RadioWidgetID, "format type: general");
	widget("typeNumber", kNumoUIFormatType1RadioWidgetID, "format type: number");
	widget("typeCurrency", kNumoUIFormatType2RadioWidgetID, "format type: currency");
	widget("typePercentage", kNumoUIFormatType3RadioWidgetID, "format type: percentage");
	widget("typeScientific", kNumoUIFormatType4RadioWidgetID, "format type: scientific");
	widget("typeCustom", kNumoUIFormatType5RadioWidgetID, "format type: custom");
	widget("decimals", kNumoUIDecimalPlacesEditWidgetID, "decimal places");
	widget("leadingZeros", kNumoUILeadingZerosEditWidgetID, "leading zeros");
	widget("thousands", kNumoUIUseThousandsSeparatorCheckBoxWidgetID, "use a thousands separator");
	widget("currencyFormat", kNumoUICurrencyFormatEditWidgetID, "the currency pattern");
	widget("percentageFormat", kNumoUIPercentageFormatEditWidgetID, "the percentage pattern");
	widget("customFormat", kNumoUIUserDefinedFormatEditWidgetID, "the user-defined format");
	widget("currencySpecial", kNumoUICurrencySpecialCharButtonWidgetID, "special characters for the currency pattern");
	widget("percentageSpecial", kNumoUIPercentageSpecialCharButtonWidgetID,
		   "special characters for the percentage pattern");
	widget("customSpecial", kNumoUIUserDefinedSpecialCharButtonWidgetID, "special characters for the user-defined format");

	window("Names", kNumoUINamesPanelWidgetID, false, "the Names panel");
	widget("tree", kNumoUINamesTreeViewWidgetID, "the contexts of the document, each with its names");
	widget("header", kNumoUINamesColumnHeaderWidgetID, "the columns: name, warning, formula, value, comment");
	widget("column", kNumoUIColumnHeaderTextWidgetID, "a column's label in the header");
	widget("newName", kNumoUINewNameButtonWidgetID, "makes a new name; names dropped on it are copied");
	widget("trash", kNumoUIDeleteNameButtonWidgetID, "deletes the selected names; names dropped on it are deleted");
	widget("name", kNumoUINodeTextWidgetID, "a row's name, or its context's");
	widget("warning", kNumoUINamesNodeWarningIconWidgetID, "a name row's warning: its formula has a problem");
	widget("formula", kNumoUINamesNodeFormulaWidgetID, "a name row's formula");
	widget("value", kNumoUINamesNodeValueWidgetID, "a name row's value");
	widget("comment", kNumoUINamesNodeCommentWidgetID, "a name row's comment");

	// The dialog flag travels from here into each WidgetRef. ResolveMenu opens no panel menu for a
	// window that has it, and the show step can print such a window after it has closed.
	window("EditName", kNumoUIEditNameDialogWidgetID, true, "the Edit Name dialog");
	widget("name", kNumoUIEditNameNameEditBoxWidgetID, "the name");
	widget("context", kNumoUIEditNameContextDropDownWidgetID, "the context the name belongs to");
	widget("formula", kNumoUIEditNameFormulaEditBoxWidgetID, "the formula");
	widget("comment", kNumoUIEditNameCommentEditBoxWidgetID, "the comment");
	// OK and Cancel share their IDs across the dialogs; "EditName.ok" and "Rename.ok" differ only
	// in the window.
	widget("ok", kOKButtonWidgetID, "OK");
	widget("cancel", kCancelButton_WidgetID, "Cancel");

	window("Tables", kNumoUITablesPanelWidgetID, false, "the Tables panel");
	widget("list", kNumoUITreeViewWidgetID, "the named tables of the document, one row each");
	widget("count", kNumoUITableCountInfoTextWidgetID, "how many named tables the document has");

	window("Rename", kNumoUIRenameTableDialogWidgetID, true, "the Rename Table dialog");
	widget("name", kNumoUIRenameTableNameWidgetID, "the table's new name");
	widget("ok", kOKButtonWidgetID, "OK");
	widget("cancel", kCancelButton_WidgetID, "Cancel");

	// The number format fields of a format editor, all fifteen or the eight of results.
	auto formatFields = [&](bool all) {
		// Adds to the window named last, so it has to be called between that window's line and the
		// next one. The six type buttons count as one field: 1 + 6 + 8 makes the fifteen, while
		// the table gains 6 + 6 + 8 = 20 entries.
		if (all) {
			const char* types[] = {"General", "Number", "Currency", "Percentage", "Scientific", "Custom"};
			// The IDs are counted up from the first type's, so the six must follow one another in
			// the order of types: t = 2 gives "typeCurrency" and the first ID plus 2. The
			// temporary string lives until the call ends, and widget copies the role.
			for (uint32 t = 0; t < 6; ++t)
				widget((std::string("type") + types[t]).c_str(), WidgetID(kNumoUIFormatType0RadioWidgetID.Get() + t),
					   "a format type");
			widget("decimals", kNumoUIDecimalPlacesEditWidgetID, "decimal places");
			widget("leadingZeros", kNumoUILeadingZerosEditWidgetID, "leading zeros");
			widget("thousands", kNumoUIUseThousandsSeparatorCheckBoxWidgetID, "use a thousands separator");
			widget("currencyFormat", kNumoUICurrencyFormatEditWidgetID, "the currency pattern");
			widget("percentageFormat", kNumoUIPercentageFormatEditWidgetID, "the percentage pattern");
			widget("customFormat", kNumoUIUserDefinedFormatEditWidgetID, "the user-defined format");
		}
		widget("decimalSymbol", kNumoUIDecimalSymbolEditWidgetID, "the decimal symbol");
		widget("thousandsSymbol", kNumoUIThousandsSymbolEditWidgetID, "the thousands symbol");
		widget("positiveFormat", kNumoUIPositiveFormatEditWidgetID, "the pattern of positive results");
		widget("positiveTextStyle", kNumoUIPositiveCharStyleDropDownWidgetID, "the character style of positive results");
		widget("positiveCellStyle", kNumoUIPositiveCellStyleDropDownWidgetID, "the cell style of positive results");
		widget("negativeFormat", kNumoUINegativeFormatEditWidgetID, "the pattern of negative results");
		widget("negativeTextStyle", kNumoUINegativeCharStyleDropDownWidgetID, "the character style of negative results");
		widget("negativeCellStyle", kNumoUINegativeCellStyleDropDownWidgetID, "the cell style of negative results");
	};
	window("FormulaOptions", kNumoUIFormulaOptionsDialogWidgetID, true, "the Formula Options dialog");
	widget("format", kNumoUIFormulaOptionsFormatGroupWidgetID, "the format, enabled when the selection takes one");
	// Gives this dialog the same roles and IDs for type and pattern fields as the Formulas panel
	// has; the window keeps "FormulaOptions.decimals" and "Formulas.decimals" apart.
	formatFields(true);
	widget("ok", kOKButtonWidgetID, "OK");
	widget("cancel", kCancelButton_WidgetID, "Cancel");

	window("NumberFormatOptions", kNumoUINumberFormatOptionsDialogWidgetID, true,
		   "the Number Format Options dialog, on the formulas selected in the Formulas panel");
	// Only the eight fields for symbols and for positive and negative results; a session that
	// names "NumberFormatOptions.decimals" finds no widget.
	formatFields(false);
	widget("ok", kOKButtonWidgetID, "OK");
	widget("cancel", kCancelButton_WidgetID, "Cancel");

	window("StyleOptions", kParaStyleOptionsDialogWidgetID, true, "the host's paragraph style options dialog");
	// The Print dialog uses this list's ID as well, again under the role "panels".
	widget("panels", kSelectableDialogPanelListWidgetID, "the panel shown: General or Formula Format");
	widget("name", kStyleNameEditWidgetID, "the style's name");
	formatFields(true);
	widget("ok", kOKButtonWidgetID, "OK");
	widget("cancel", kCancelButton_WidgetID, "Cancel");

	window("Sort", kNumoUISortDialogWidgetID, true, "the Sort dialog");
	widget("orientation", kNumoUISortOrientationDropDownWidgetID, "sorts rows (the levels pick columns) or columns");
	widget("caseSensitive", kNumoUISortCaseSensitiveCheckBoxWidgetID, "capitals and small letters sort apart");
	widget("moveContent", kNumoUISortMoveContentCheckBoxWidgetID, "the cells' content moves with them");
	widget("levels", kNumoUITreeViewWidgetID, "the levels of the sort, the first first");
	widget("by", kNumoUISortByPopupWidgetID, "a level's column or row");
	widget("on", kNumoUISortOnPopupWidgetID, "what a level sorts on: the number or a word");
	widget("order", kNumoUISortOrderIconWidgetID, "a level's order; a click turns it round");
	widget("addLevel", kNumoUISortAddLevelButtonWidgetID, "adds a level after the selected one");
	widget("deleteLevel", kNumoUISortDeleteLevelButtonWidgetID, "deletes the selected level");
	widget("moveUp", kNumoUISortMoveUpButtonWidgetID, "moves the selected level up");
	widget("moveDown", kNumoUISortMoveDownButtonWidgetID, "moves the selected level down");
	widget("wholeTable", kNumoUISortWholeTableRadioWidgetID, "sorts the table's body rows");
	widget("selection", kNumoUISortSelectionRadioWidgetID, "sorts the selected cells");
	widget("entire", kNumoUISortEntireColumnsRadioWidgetID, "sorts the selection's entire columns (or rows)");
	widget("ok", kOKButtonWidgetID, "OK");
	widget("cancel", kCancelButton_WidgetID, "Cancel");

	window("CreateReport", kNumoUICreateReportDialogWidgetID, true, "the Create Report dialog");
	widget("header", kNumoUICreateReportHeaderWidgetID, "the drawn captions of the formula, value and address columns");
	widget("tree", kNumoUITreeViewWidgetID, "every context of the document, and beneath each its formulas");
	widget("check", kNumoUIReportCheckBoxWidgetID, "a context's box: ticked, the context is reported");
	widget("ok", kOKButtonWidgetID, "OK");
	widget("cancel", kCancelButton_WidgetID, "Cancel");

	window("Warning", kNumoUIWarningAlertDialogWidgetID, true, "the warning alert of a refused formula");
	// The role "message" has an effect of its own: AlertMessageOf picks out a dialog's message by
	// this ending. Renaming it, or giving the role to a widget of another dialog, changes which
	// dialogs have an alert message.
	widget("message", kNumoUIWarningAlertTextWidgetID, "what is wrong");
	widget("ok", kOKButtonWidgetID, "OK");
	widget("cancel", kCancelButton_WidgetID, "Cancel");

	window("FormulaTest", kNumoUITestDialogWidgetID, true, "the formula test dialog");
	widget("formula", kNumoUITestFormulaTextWidgetID, "the formula to try");
	widget("parsed", kNumoUITestParsedTextWidgetID, "the formula as the model reads it");
	widget("value", kNumoUITestResultTextWidgetID, "its value, or the parser's error code");
	widget("ok", kOKButtonWidgetID, "OK");
	widget("cancel", kCancelButton_WidgetID, "Cancel");

	window("Print", kPrintDialogWidgetID, true, "the host's Print dialog");
	widget("panels", kSelectableDialogPanelListWidgetID, "the panel shown: General or Formulas");
	widget("pages", kPrintPagesEditWidgetID, "the pages to print: all, N or N-M");
	widget("printFormulas", kNumoUIPrintFormulasCheckBoxWidgetID, "formulas print as the mode says");
	widget("modeResults", kNumoUIPrintFormulasMode0RadioWidgetID, "mode 0: the results");
	widget("modeFormulas", kNumoUIPrintFormulasMode1RadioWidgetID, "mode 1: the formulas in place of their results");
	widget("modeBoth", kNumoUIPrintFormulasMode2RadioWidgetID, "mode 2: the results with their formulas");
	widget("ok", kOKButtonWidgetID, "Print");
	widget("cancel", kCancelButton_WidgetID, "Cancel");

	window("InsertFunction", kNumoUIInsertFunctionDialogWidgetID, true, "the Insert Function dialog");
	widget("category", kNumoUIFunctionCategoryDropDownWidgetID, "the category of the functions listed");
	widget("search", kNumoUIFunctionSearchEditWidgetID, "a text the names of the functions listed hold");
	widget("functions", kNumoUIFunctionsTreeViewWidgetID, "the functions, each row its call");
	widget("function", kNumoUIFunctionNodeNameWidgetID, "a row's call");
	widget("comment", kNumoUIFunctionCommentTextWidgetID, "what the chosen function does");
	widget("ok", kOKButtonWidgetID, "OK");
	widget("cancel", kCancelButton_WidgetID, "Cancel");
	return names;
}

}  // namespace

// Built at the first call and not changed after that, so pointers and references to its entries
// hold for the rest of the run. FindWidget depends on this for its window pointer.
const std::vector<SessionWidgetName>& WidgetNames() {
	static const std::vector<SessionWidgetName> names = MakeNames();
	return names;
}


// Turns what a session writes into a reference: "Formulas" gives the window, "Formulas.list" a
// widget of it, and a role in hexadecimal a widget by its ID. Case is ignored, and for named
// entries the result carries the table's own spelling, so "formulas.LIST" comes back as
// "Formulas.list". An unknown window or role gives nothing.
std::optional<WidgetRef> FindWidget(const std::string& name) {
	const std::size_t dot = name.find('.');
	// Without a dot, dot is npos and substr takes the whole name.
	const std::string windowName = name.substr(0, dot);
	const SessionWidgetName* window = nullptr;
	for (const SessionWidgetName& entry : WidgetNames())
		if (entry.widget == entry.window && SameName(entry.name, windowName)) window = &entry;
	if (!window) return std::nullopt;
	// Starts out as the window itself; the branches below replace only the widget and the name, so
	// window and dialog stay those of the holder.
	WidgetRef ref{window->name, window->window, window->widget, window->dialog};
	if (dot == std::string::npos) return ref;
	const std::string role = name.substr(dot + 1);
	// A widget the names leave out, by its WidgetID.
	if (role.size() > 2 && role[0] == '0' && (role[1] == 'x' || role[1] == 'X')) {
		// strtoul stops at the first character that is no hexadecimal digit, and end shows where:
		// "0x1F" is read to its end and gives 31, while "0x1G" stops at the G and is refused.
		char* end = nullptr;
		const unsigned long id = std::strtoul(role.c_str() + 2, &end, 16);
		// Zero is refused as an ID. The upper bound matters where unsigned long has 64 bits: the
		// cast would cut 0x100000001 down to 1 and name a different widget.
		if (*end != '\0' || id == 0 || id > 0xFFFFFFFFul) return std::nullopt;
		// Nothing here checks that the window has such a widget; this only builds the reference.
		ref.widget = WidgetID(static_cast<uint32>(id));
		ref.name = window->name + "." + role;
		return ref;
	}
	// The full name is compared, and the window's own entry is left out, so a role matches only
	// within the window found above.
	for (const SessionWidgetName& entry : WidgetNames())
		if (entry.window == window->window && entry.widget != entry.window && SameName(entry.name, window->name + "." + role)) {
			ref.widget = entry.widget;
			ref.name = entry.name;
			return ref;
		}
	// A known window with an unknown role gives nothing, not the window, so a mistyped role cannot
	// pass for the panel or dialog.
	return std::nullopt;
}

// The way back from IDs to a role, for output. "Formulas.list" has its dot at 8, so the text from
// 9 on, "list", is returned. A widget the table does not name in this window is shown by its ID in
// hexadecimal instead.
std::string WidgetLabel(const WidgetID& window, const WidgetID& widget) {
	for (const SessionWidgetName& entry : WidgetNames())
		if (entry.window == window && entry.widget == widget && entry.widget != entry.window)
			return entry.name.substr(entry.name.find('.') + 1);
	return Hex(widget.Get());
}

// Finds the widget that holds a dialog's message by the ending of its name. A panel, or a dialog
// without such a role, gives nothing.
std::optional<WidgetRef> AlertMessageOf(const WidgetID& dialog) {
	// ".message" has 8 characters. The test for more than 8 keeps the subtraction from wrapping
	// round on short names: "Warning.message" has 15, so the comparison starts at 7. Unlike
	// FindWidget, it heeds case.
	for (const SessionWidgetName& entry : WidgetNames())
		if (entry.dialog && entry.window == dialog && entry.name.size() > 8 &&
			entry.name.compare(entry.name.size() - 8, 8, ".message") == 0)
			return WidgetRef{entry.name, entry.window, entry.widget, true};
	return std::nullopt;
}

}  // namespace session

// Hands out a copy, so a caller may change or keep it without touching the table the session steps
// search.
std::vector<SessionWidgetName> SessionWidgetNames() { return session::WidgetNames(); }

}  // namespace testkit
