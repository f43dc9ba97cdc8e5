/*
 * Turns three constant tables into the plug-in's menu resources: kActions defines what can be
 * chosen, kItems where it is shown, and kStrings holds texts that no action entry supplies.
 * AddActionResources walks the tables and appends to the lists of the PlugInResources it is given.
 * The special characters' menu is not written out in kItems but derived from a range of action IDs
 * checked against kActions. The recent functions' pop-up gets no fixed entries here; it is
 * registered as a dynamic menu.
 */
#include <algorithm>

#include "IActionManager.h"
#include "NumoUIActionID.h"
#include "NumoUINamesPanelID.h"
#include "NumoUIResourceParts.h"

// The menu actions: the action component's boss, every action with its name, and the menus they sit in (the
// plug-in's menu in the menu bar, the Formulas panel's menu, the table's context menu, the formula row's and the
// names tree's context menus, the special characters' pop-up and the recently used functions' pop-up).
namespace {

// With custom enabling the host asks the action component for an action's state before the action
// is shown; with kAlways it does not ask. An action that depends on the selection or the document
// therefore has to stay on kCustom.
constexpr int32 kCustom = IActionManager::kCustomEnabling;
constexpr int32 kAlways = IActionManager::kAlwaysEnabled;

// One action as the host knows it, without a place in any menu. An entry that leaves enabling out
// gets kCustom, so an action is offered unconditionally only where its entry says kAlways.
struct Action {
	ActionID id;
	const char* nameKey;
	const char* name;  // the text of the key; nullptr when another part of the resources gives it
	int32 enabling = kCustom;
};

// The order of the entries has no effect on the menus, but membership has: an ID of the special
// character range that is absent here becomes a separator in that menu. An entry has a nullptr
// name where its key's text comes from elsewhere. Both delete actions, for example, share
// kNumoUIDeleteFormulaMenuItemKey, whose text stands once in kStrings; a name in each entry would
// define the same key twice.
const Action kActions[] = {
	{kNumoUIRenameTableActionID, "qy14f7kNumoUIRenameTableActionKey", "Rename Table..."},
	{kNumoUITableOptions1ActionID, "qy14f7kNumoUITableOptions1ActionKey", "Table Setup..."},
	{kNumoUITableOptions2ActionID, "qy14f7kNumoUITableOptions2ActionKey", "Row Strokes..."},
	{kNumoUITableOptions3ActionID, "qy14f7kNumoUITableOptions3ActionKey", "Column Strokes..."},
	{kNumoUITableOptions4ActionID, "qy14f7kNumoUITableOptions4ActionKey", "Fills..."},
	{kNumoUITableOptions5ActionID, "qy14f7kNumoUITableOptions5ActionKey", "Headers and Footers..."},
	{kNumoUIShowFormulasActionID, kNumoShowFormulasCmdKey, nullptr},
	{kNumoUILiveUpdatesActionID, kNumoEnableLiveUpdatesCmdKey, nullptr},
	{kNumoUIConvertFormulaToTextActionID, "qy14f7kNumoUIConvertFormulaToTextActionKey", "Convert Formulas to Text"},
	{kNumoUIConvertTextToFormulaActionID, "qy14f7kNumoUIConvertTextToFormulaActionKey", "Convert Text to Formulas"},
	{kNumoUINumberFormatOptionsActionID, "qy14f7kNumoUINumberFormatOptionsActionKey", "Number Format Options..."},
	{kNumoUISortTableActionID, "qy14f7kNumoUISortTableActionKey", "Sort..."},
	{kNumoUIUpdateFormulasActionID, "qy14f7kNumoUIUpdateFormulasActionKey", "Update Formulas"},
	{kNumoUIUpdateAllFormulasActionID, "qy14f7kNumoUIUpdateAllFormulasActionKey", "Update All Formulas"},
	{kNumoUITransposeTableActionID, kNumoUITransposeTableMenuItemKey, nullptr},
	{kNumoUICreateReportActionID, "qy14f7kNumoUICreateReportActionKey", "Create Report..."},
	{kNumoUIDeleteFormulasActionID, kNumoUIDeleteFormulaMenuItemKey, nullptr},
	{kNumoUIQuickSumActionID, "qy14f7kNumoUIQuickSumActionKey", "Sum"},
	{kNumoUIQuickAverageActionID, "qy14f7kNumoUIQuickAverageActionKey", "Average"},
	{kNumoUIQuickMinActionID, "qy14f7kNumoUIQuickMinActionKey", "Minimum"},
	{kNumoUIQuickMaxActionID, "qy14f7kNumoUIQuickMaxActionKey", "Maximum"},
	{kNumoUILabelsSelectedTableActionID, "qy14f7kNumoUILabelsSelectedTableActionKey", "On the Selected Table"},
	{kNumoUILabelsFormulaTablesActionID, "qy14f7kNumoUILabelsFormulaTablesActionKey", "On Tables with Formulas"},
	{kNumoUILabelsAllTablesActionID, "qy14f7kNumoUILabelsAllTablesActionKey", "On All Tables"},
	{kNumoUILabelsOffActionID, "qy14f7kNumoUILabelsOffActionKey", "Off"},
	{kNumoUIInsertFunctionActionID, "qy14f7kNumoUIInsertFunctionActionKey", "Insert Function...", kAlways},
	{kNumoUIFormulaOptionsActionID, "qy14f7kNumoUIFormulaOptionsActionKey", "Formula Options...", kAlways},
	{kNumoUIInsertBulletActionID, "qy14f7kNumoUIInsertBulletActionKey", "Bullet Character", kAlways},
	{kNumoUIInsertCaretActionID, "qy14f7kNumoUIInsertCaretActionKey", "Caret Character", kAlways},
	{kNumoUIInsertCopyrightSymbolActionID, "qy14f7kNumoUIInsertCopyrightSymbolActionKey", "Copyright Symbol", kAlways},
	{kNumoUIInsertEllipsisActionID, "qy14f7kNumoUIInsertEllipsisActionKey", "Ellipsis", kAlways},
	{kNumoUIInsertParagraphSymbolActionID, "qy14f7kNumoUIInsertParagraphSymbolActionKey", "Paragraph Symbol", kAlways},
	{kNumoUIInsertRegisteredSymbolActionID, "qy14f7kNumoUIInsertRegisteredSymbolActionKey", "Registered Trademark Symbol",
	 kAlways},
	{kNumoUIInsertSectionSymbolActionID, "qy14f7kNumoUIInsertSectionSymbolActionKey", "Section Symbol", kAlways},
	{kNumoUIInsertTrademarkSymbolActionID, "qy14f7kNumoUIInsertTrademarkSymbolActionKey", "Trademark Symbol", kAlways},
	{kNumoUIInsertEmDashActionID, "qy14f7kNumoUIInsertEmDashActionKey", "Em Dash", kAlways},
	{kNumoUIInsertEnDashActionID, "qy14f7kNumoUIInsertEnDashActionKey", "En Dash", kAlways},
	{kNumoUIInsertDiscretionaryHyphenActionID, "qy14f7kNumoUIInsertDiscretionaryHyphenActionKey", "Discretionary Hyphen",
	 kAlways},
	{kNumoUIInsertNonBreakingHyphenActionID, "qy14f7kNumoUIInsertNonBreakingHyphenActionKey", "Nonbreaking Hyphen", kAlways},
	{kNumoUIInsertEmSpaceActionID, "qy14f7kNumoUIInsertEmSpaceActionKey", "Em Space", kAlways},
	{kNumoUIInsertEnSpaceActionID, "qy14f7kNumoUIInsertEnSpaceActionKey", "En Space", kAlways},
	{kNumoUIInsertFlushSpaceActionID, "qy14f7kNumoUIInsertFlushSpaceActionKey", "Flush Space", kAlways},
	{kNumoUIInsertHairSpaceActionID, "qy14f7kNumoUIInsertHairSpaceActionKey", "Hair Space", kAlways},
	{kNumoUIInsertNonBreakingSpaceActionID, "qy14f7kNumoUIInsertNonBreakingSpaceActionKey", "Nonbreaking Space", kAlways},
	{kNumoUIInsertThinSpaceActionID, "qy14f7kNumoUIInsertThinSpaceActionKey", "Thin Space", kAlways},
	{kNumoUIInsertFigureSpaceActionID, "qy14f7kNumoUIInsertFigureSpaceActionKey", "Figure Space", kAlways},
	{kNumoUIInsertPunctuationSpaceActionID, "qy14f7kNumoUIInsertPunctuationSpaceActionKey", "Punctuation Space", kAlways},
	{kNumoUIInsertDoubleLeftQuoteActionID, "qy14f7kNumoUIInsertDoubleLeftQuoteActionKey", "Double Left Quotation Mark",
	 kAlways},
	{kNumoUIInsertDoubleRightQuoteActionID, "qy14f7kNumoUIInsertDoubleRightQuoteActionKey", "Double Right Quotation Mark",
	 kAlways},
	{kNumoUIInsertSingleLeftQuoteActionID, "qy14f7kNumoUIInsertSingleLeftQuoteActionKey", "Single Left Quotation Mark",
	 kAlways},
	{kNumoUIInsertSingleRightQuoteActionID, "qy14f7kNumoUIInsertSingleRightQuoteActionKey", "Single Right Quotation Mark",
	 kAlways},
	{kNumoUIInsertTabActionID, "qy14f7kNumoUIInsertTabActionKey", "Tab", kAlways},
	{kNumoUIFormulaTreeNodeUpdateActionID, kNumoUIUpdateFormulaMenuItemKey, nullptr},
	{kNumoUIFormulaTreeNodeConvertToTextActionID, "qy14f7kNumoUIConvertFormulaToTextRowActionKey",
	 "Convert Formula to Text"},
	{kNumoUIFormulaTreeNodeDeleteActionID, kNumoUIDeleteFormulaMenuItemKey, nullptr},
	{kNumoUINewNameActionID, "qy14f7kNumoUINewNameActionKey", "New Name..."},
	{kNumoUILoadNamesActionID, "qy14f7kNumoUILoadNamesActionKey", "Load Names..."},
};

// Where the actions sit. A path ending in ":-" is a separator; an entry without an action places a submenu.
struct Item {
	// The action chosen here, which must have an entry in kActions, or kInvalidActionID for a
	// separator or a submenu.
	ActionID action;
	// The menu that holds the entry, its levels divided by colons and named by string keys, which
	// the host translates for display. For a submenu it is the submenu's own path, the last level
	// being the submenu itself.
	const char* path;
	// The place among the entries of the same menu. Values count only within one menu, so the
	// quick functions start again at 1 inside a submenu that itself stands at 32 in the main menu.
	// The gaps between groups leave room to add an entry without renumbering the rest.
	PMReal position;
};

constexpr const char* kMain = kNumoUIMainMenuPath;
// The separator paths spell the menu's keys out instead of being built from the constants beside
// them. A renamed key must therefore be changed here as well as in kStrings, or the separator
// lands in a menu of another name.
constexpr const char* kMainSeparator = "Main:qy14f7kNumoUIMenuKey:-";
constexpr const char* kPanel = kNumoUIFormulasPanelMenuPath;
constexpr const char* kPanelSeparator = "qy14f7kNumoUIFormulasPanelMenuKey:-";
constexpr const char* kTable = kNumoUITableContextMenuPath;
constexpr const char* kTableSeparator = "TableContext:qy14f7kNumoUIMenuKey:-";
// The same two keys as in kStrings name the plug-in's submenu of the table's context menu and the
// quick functions below it, so one text for each key serves here too.
constexpr const char* kTableQuick = "TableContext:qy14f7kNumoUIMenuKey:qy14f7kNumoUIQuickFunctionsMenuKey";
constexpr const char* kRow = kNumoUIFormulaTreeNodeContextMenuKey;
constexpr const char* kSpecial = kNumoUISpecialCharactersMenuKey;
constexpr const char* kSpecialSeparator = "qy14f7kNumoUISpecialCharactersMenuKey:-";

// One action may have several places: Convert Formulas to Text is at 22 in the main menu, at 22 in
// the panel's menu and at 11 in the table's. They share one definition, so its name and enabling
// are the same in all three. A group is set off by a separator with a position between its
// neighbours, such as 15 between Live Updates at 11 and Update All Formulas at 20.
const Item kItems[] = {
	// The plug-in's menu in the menu bar.
	{kInvalidActionID, kMain, 100},
	{kNumoUIShowFormulasActionID, kMain, 10},
	{kNumoUILiveUpdatesActionID, kMain, 11},
	{kInvalidActionID, kMainSeparator, 15},
	{kNumoUIUpdateAllFormulasActionID, kMain, 20},
	{kNumoUIConvertTextToFormulaActionID, kMain, 21},
	{kNumoUIConvertFormulaToTextActionID, kMain, 22},
	{kInvalidActionID, kMainSeparator, 25},
	{kNumoUITransposeTableActionID, kMain, 30},
	{kNumoUISortTableActionID, kMain, 31},
	{kInvalidActionID, kNumoUIQuickFunctionsMenuPath, 32},
	{kNumoUIQuickSumActionID, kNumoUIQuickFunctionsMenuPath, 1},
	{kNumoUIQuickAverageActionID, kNumoUIQuickFunctionsMenuPath, 2},
	{kNumoUIQuickMinActionID, kNumoUIQuickFunctionsMenuPath, 3},
	{kNumoUIQuickMaxActionID, kNumoUIQuickFunctionsMenuPath, 4},
	{kInvalidActionID, kNumoUILabelsMenuPath, 33},
	{kNumoUILabelsSelectedTableActionID, kNumoUILabelsMenuPath, 1},
	{kNumoUILabelsFormulaTablesActionID, kNumoUILabelsMenuPath, 2},
	{kNumoUILabelsAllTablesActionID, kNumoUILabelsMenuPath, 3},
	{kNumoUILabelsOffActionID, kNumoUILabelsMenuPath, 4},
	{kInvalidActionID, kMainSeparator, 40},
	{kNumoUINewNameActionID, kMain, 50},
	{kNumoUILoadNamesActionID, kMain, 51},
	{kInvalidActionID, kMainSeparator, 55},
	{kNumoUINumberFormatOptionsActionID, kMain, 60},
	{kNumoUIFormulaOptionsActionID, kMain, 61},
	{kNumoUICreateReportActionID, kMain, 62},
	{kNumoUIRenameTableActionID, kMain, 63},
	{kInvalidActionID, kNumoUITableOptionsMenuPath, 64},
	{kNumoUITableOptions1ActionID, kNumoUITableOptionsMenuPath, 1},
	{kNumoUITableOptions2ActionID, kNumoUITableOptionsMenuPath, 2},
	{kNumoUITableOptions3ActionID, kNumoUITableOptionsMenuPath, 3},
	{kNumoUITableOptions4ActionID, kNumoUITableOptionsMenuPath, 4},
	{kNumoUITableOptions5ActionID, kNumoUITableOptionsMenuPath, 5},
	// The Formulas panel's menu.
	{kNumoUIInsertFunctionActionID, kPanel, 10},
	{kInvalidActionID, kPanelSeparator, 15},
	{kNumoUIUpdateFormulasActionID, kPanel, 20},
	{kNumoUIUpdateAllFormulasActionID, kPanel, 21},
	{kNumoUIConvertFormulaToTextActionID, kPanel, 22},
	{kNumoUIDeleteFormulasActionID, kPanel, 23},
	{kInvalidActionID, kPanelSeparator, 25},
	{kNumoUINumberFormatOptionsActionID, kPanel, 30},
	{kNumoUIFormulaOptionsActionID, kPanel, 31},
	// The context menu of a table selection.
	{kNumoUIConvertTextToFormulaActionID, kTable, 10},
	{kNumoUIConvertFormulaToTextActionID, kTable, 11},
	{kInvalidActionID, kTableSeparator, 15},
	{kNumoUITransposeTableActionID, kTable, 20},
	{kNumoUISortTableActionID, kTable, 21},
	{kInvalidActionID, kTableQuick, 22},
	{kNumoUIQuickSumActionID, kTableQuick, 1},
	{kNumoUIQuickAverageActionID, kTableQuick, 2},
	{kNumoUIQuickMinActionID, kTableQuick, 3},
	{kNumoUIQuickMaxActionID, kTableQuick, 4},
	{kInvalidActionID, kTableSeparator, 25},
	{kNumoUINewNameActionID, kTable, 30},
	{kNumoUIRenameTableActionID, kTable, 31},
	// The formula row's and the names tree's context menus.
	{kNumoUIFormulaTreeNodeUpdateActionID, kRow, 10},
	{kNumoUIFormulaTreeNodeConvertToTextActionID, kRow, 11},
	{kNumoUIFormulaTreeNodeDeleteActionID, kRow, 12},
	{kNumoUINewNameActionID, kNumoUINamesTreeNodeContextMenuKey, 10},
};

// The texts of menu levels, of actions whose entry has no name, of alternative wordings such as
// the singular and plural forms, and of messages. A key that has its text in kActions must not be
// repeated here, since both sources go into the same list.
const StringDef kStrings[] = {
	{"qy14f7kNumoUIMenuKey", "Numora"},
	{"qy14f7kNumoUIQuickFunctionsMenuKey", "Quick Functions"},
	{"qy14f7kNumoUILabelsMenuKey", "Labels"},
	{"qy14f7kNumoUITableOptionsMenuKey", "Table Options"},
	{kNumoUIFormulasPanelMenuPath, "Formulas"},
	{kNumoUIFormulaTreeNodeContextMenuKey, "Formula"},
	{kNumoUINamesTreeNodeContextMenuKey, "Names"},
	{kNumoUIFunctionsIconPopupMenuNameKey, "Recent Functions"},
	{kNumoUISpecialCharactersMenuKey, "Special Characters"},
	{kNumoUIConvertFormulaToTextYMenuItemKey, "Convert Formula to Text"},
	{kNumoUIConvertFormulasToTextYMenuItemKey, "Convert Formulas to Text"},
	{kNumoUIConvertFormulaFormulaMenuItemKey, "Convert Formula"},
	{kNumoUIConvertFormulasToTextFormulaMenuItemKey, "Convert Formulas to Text"},
	{kNumoUIToTextFormulaMenuItemKey, " to Text"},
	{kNumoUIUpdateFormulaMenuItemKey, "Update Formula"},
	{kNumoUIUpdateFormulasMenuItemKey, "Update Formulas"},
	{kNumoUIDeleteFormulaMenuItemKey, "Delete Formula"},
	{kNumoUIDeleteFormulasMenuItemKey, "Delete Formulas"},
	{kNumoUITransposeAreaInTableMenuItemKey, "Transpose Area in Table"},
	{kNumoUITransposeTableMenuItemKey, "Transpose Table"},
	{kNumoCantLoadNamesKey, "Names cannot be loaded from the document itself."},
	{kNumoNoGlobalNamesKey, "That document has no global names."},
	{kNumoNamesLoadSuccessfullyKey, "The names were loaded."},
	{kNumoNamesLoadedWithFailuresKey, "These names could not be loaded:"},
	{"qy14f7kNumoNamesNotGoneThroughKey", "The names after them could not be read."},
	{kNumoUIDialogNotAvailableKey, "This dialog cannot be opened."},
	{kNumoUIQuickFunctionUnnamedTableKey,
	 "The table has no name, so a formula outside it cannot read its cells. Name the table first."},
};

}  // namespace

// Appends to the lists and never clears or reads them, so what other parts of the resources have
// added stays. Calling it twice on the same object would enter everything twice.
void AddActionResources(PlugInResources& r) {
	// One boss serves both kinds of menu: its IActionComponent handles the actions registered
	// below, its IDynamicMenu the pop-up whose contents vary. It has no base class, hence
	// kInvalidClass.
	r.classes.push_back(ClassDef{kNumoUIActionComponentBoss,
								 kInvalidClass,
								 {{IID_IACTIONCOMPONENT, kNumoUIActionComponentImpl}, {IID_IDYNAMICMENU, kNumoUIDynamicMenuImpl}},
								 "kNumoUIActionComponentBoss"});
	for (const Action& action : kActions) {
		// The action is tied to the component's boss, which is how the host finds the code to run
		// when the user chooses it.
		r.actions.push_back(
			ActionDef{kNumoUIActionComponentBoss, action.id, action.nameKey, kNumoUIActionAreaName, action.enabling});
		// The tab action, for example, brings its text "Tab" along under its own key. The formula
		// row's update action has no name, so nothing is added for it here and its key gets
		// "Update Formula" from kStrings.
		if (action.name) r.strings.push_back(StringDef{action.nameKey, action.name});
	}
	for (const Item& item : kItems) r.menuItems.push_back(MenuItemDef{item.action, item.path, item.position});
	// The special characters in the order of their IDs; an ID without a character stands as a separator.
	PMReal position = 1;
	// The bounds are themselves action IDs and both are included. The loop goes over the numbers
	// between them, not over the table, because the gaps in the numbering carry meaning: they
	// divide the menu into groups.
	for (uint32 id = kNumoUIFirstSpecialCharacterActionID.Get(); id <= kNumoUILastSpecialCharacterActionID.Get(); ++id) {
		// Being in kActions is the whole test. Any action given an ID inside this range would turn
		// up among the special characters, whatever it does, so other actions need IDs outside it.
		const bool named = std::any_of(std::begin(kActions), std::end(kActions),
									   [&](const Action& action) { return action.id == ActionID(id); });
		// The position advances for separators as well, which keeps the entries in ID order. If
		// the first, second and fourth IDs are named and the third is not, they take positions 1,
		// 2 and 4, with a separator at 3. Two unnamed IDs in a row would give two separators. To
		// add a character, give it an ID in its group and an entry in kActions; no line in kItems
		// is needed.
		r.menuItems.push_back(MenuItemDef{named ? ActionID(id) : kInvalidActionID, named ? kSpecial : kSpecialSeparator,
										  position++});
	}
	// The menu is known by its name key, and the host asks the named boss to fill it. That boss
	// must keep its IDynamicMenu implementation, or the pop-up has nothing to supply its entries.
	r.dynamicMenus.push_back(DynamicMenuDef{kNumoUIFunctionsIconPopupMenuNameKey, kNumoUIActionComponentBoss});
	for (const StringDef& s : kStrings) r.strings.push_back(s);
}
