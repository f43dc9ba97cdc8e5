#pragma once

#include "NumoUIID.h"

// The plug-in's menu actions, the menus they sit in and their texts. Both dispatch tables of the action component
// are indexed by ID - kNumoUIFirstActionID.

constexpr ActionID kNumoUIFirstActionID{0x14F715};
constexpr ActionID kNumoUILastActionID{0x14F78D};

// Dialogs of the plug-in and of the host.
constexpr ActionID kNumoUIRenameTableActionID{0x14F715};
constexpr ActionID kNumoUITableOptions1ActionID{0x14F716};
constexpr ActionID kNumoUITableOptions2ActionID{0x14F717};
constexpr ActionID kNumoUITableOptions3ActionID{0x14F718};
constexpr ActionID kNumoUITableOptions4ActionID{0x14F719};
constexpr ActionID kNumoUITableOptions5ActionID{0x14F71A};
// The workspace toggles.
constexpr ActionID kNumoUIShowFormulasActionID{0x14F71B};
constexpr ActionID kNumoUILiveUpdatesActionID{0x14F71C};
// Formulas.
constexpr ActionID kNumoUIConvertFormulaToTextActionID{0x14F71D};
constexpr ActionID kNumoUIConvertTextToFormulaActionID{0x14F71E};
constexpr ActionID kNumoUINumberFormatOptionsActionID{0x14F71F};
constexpr ActionID kNumoUISortTableActionID{0x14F720};
constexpr ActionID kNumoUIUpdateFormulasActionID{0x14F721};
constexpr ActionID kNumoUIUpdateAllFormulasActionID{0x14F722};
constexpr ActionID kNumoUITransposeTableActionID{0x14F723};
constexpr ActionID kNumoUICreateReportActionID{0x14F724};
constexpr ActionID kNumoUIDeleteFormulasActionID{0x14F725};
// Quick functions.
constexpr ActionID kNumoUIQuickSumActionID{0x14F727};
constexpr ActionID kNumoUIQuickAverageActionID{0x14F728};
constexpr ActionID kNumoUIQuickMinActionID{0x14F729};
constexpr ActionID kNumoUIQuickMaxActionID{0x14F72A};
// The label option: its value is the ID - kNumoUILabelsSelectedTableActionID.
constexpr ActionID kNumoUILabelsSelectedTableActionID{0x14F72D};
constexpr ActionID kNumoUILabelsFormulaTablesActionID{0x14F72E};
constexpr ActionID kNumoUILabelsAllTablesActionID{0x14F72F};
constexpr ActionID kNumoUILabelsOffActionID{0x14F730};
constexpr ActionID kNumoUIInsertFunctionActionID{0x14F737};
// The recently used functions menu: its separator, and the only IDs carried out as recently used functions.
constexpr ActionID kNumoUIRecentFunctionsSeparatorActionID{0x14F738};
constexpr ActionID kNumoUIFirstRecentFunctionActionID{0x14F739};
constexpr ActionID kNumoUISecondRecentFunctionActionID{0x14F73A};
constexpr ActionID kNumoUIFormulaOptionsActionID{0x14F74C};
// Special characters for the number-format fields; the IDs between them without a name insert two blanks.
constexpr ActionID kNumoUIFirstSpecialCharacterActionID{0x14F752};
constexpr ActionID kNumoUIInsertBulletActionID{0x14F752};
constexpr ActionID kNumoUIInsertCaretActionID{0x14F753};
constexpr ActionID kNumoUIInsertCopyrightSymbolActionID{0x14F754};
constexpr ActionID kNumoUIInsertEllipsisActionID{0x14F755};
constexpr ActionID kNumoUIInsertParagraphSymbolActionID{0x14F756};
constexpr ActionID kNumoUIInsertRegisteredSymbolActionID{0x14F757};
constexpr ActionID kNumoUIInsertSectionSymbolActionID{0x14F758};
constexpr ActionID kNumoUIInsertTrademarkSymbolActionID{0x14F759};
constexpr ActionID kNumoUIInsertEmDashActionID{0x14F75B};
constexpr ActionID kNumoUIInsertEnDashActionID{0x14F75C};
constexpr ActionID kNumoUIInsertDiscretionaryHyphenActionID{0x14F75D};
constexpr ActionID kNumoUIInsertNonBreakingHyphenActionID{0x14F75E};
constexpr ActionID kNumoUIInsertEmSpaceActionID{0x14F760};
constexpr ActionID kNumoUIInsertEnSpaceActionID{0x14F761};
constexpr ActionID kNumoUIInsertFlushSpaceActionID{0x14F762};
constexpr ActionID kNumoUIInsertHairSpaceActionID{0x14F763};
constexpr ActionID kNumoUIInsertNonBreakingSpaceActionID{0x14F764};
constexpr ActionID kNumoUIInsertThinSpaceActionID{0x14F765};
constexpr ActionID kNumoUIInsertFigureSpaceActionID{0x14F766};
constexpr ActionID kNumoUIInsertPunctuationSpaceActionID{0x14F767};
constexpr ActionID kNumoUIInsertDoubleLeftQuoteActionID{0x14F769};
constexpr ActionID kNumoUIInsertDoubleRightQuoteActionID{0x14F76A};
constexpr ActionID kNumoUIInsertSingleLeftQuoteActionID{0x14F76B};
constexpr ActionID kNumoUIInsertSingleRightQuoteActionID{0x14F76C};
constexpr ActionID kNumoUIInsertTabActionID{0x14F76E};
constexpr ActionID kNumoUILastSpecialCharacterActionID{0x14F76E};
// The formula row's context menu.
constexpr ActionID kNumoUIFormulaTreeNodeUpdateActionID{0x14F782};
constexpr ActionID kNumoUIFormulaTreeNodeConvertToTextActionID{0x14F783};
constexpr ActionID kNumoUIFormulaTreeNodeDeleteActionID{0x14F784};
// Names.
constexpr ActionID kNumoUINewNameActionID{0x14F78C};
constexpr ActionID kNumoUILoadNamesActionID{0x14F78D};

// The menus: the plug-in's menu in the menu bar and its submenus, the Formulas panel's menu, the context menus and
// the pop-ups. A menu's name is its path's last part; pop-ups and context menus are named by their path alone.
constexpr const char* kNumoUIMainMenuPath = "Main:qy14f7kNumoUIMenuKey";
constexpr const char* kNumoUIQuickFunctionsMenuPath = "Main:qy14f7kNumoUIMenuKey:qy14f7kNumoUIQuickFunctionsMenuKey";
constexpr const char* kNumoUILabelsMenuPath = "Main:qy14f7kNumoUIMenuKey:qy14f7kNumoUILabelsMenuKey";
constexpr const char* kNumoUITableOptionsMenuPath = "Main:qy14f7kNumoUIMenuKey:qy14f7kNumoUITableOptionsMenuKey";
constexpr const char* kNumoUIFormulasPanelMenuPath = "qy14f7kNumoUIFormulasPanelMenuKey";
constexpr const char* kNumoUITableContextMenuPath = "TableContext:qy14f7kNumoUIMenuKey";
constexpr const char* kNumoUIFormulaTreeNodeContextMenuKey = "qy14f7kNumoUIFormulaTreeNodeContextMenuKey";
constexpr const char* kNumoUIFunctionsIconPopupMenuNameKey = "kNumoUIFunctionsIconPopupMenuNameKey";
constexpr const char* kNumoUISpecialCharactersMenuKey = "qy14f7kNumoUISpecialCharactersMenuKey";

// The area every action of the plug-in is listed under.
constexpr const char* kNumoUIActionAreaName = "KBSCE Other";

// Item names that the enabling rules give.
constexpr const char* kNumoUIConvertFormulaToTextYMenuItemKey = "qy14f7kNumoUIConvertFormulaToTextYMenuItemKey";
constexpr const char* kNumoUIConvertFormulasToTextYMenuItemKey = "qy14f7kNumoUIConvertFormulasToTextYMenuItemKey";
constexpr const char* kNumoUIConvertFormulaFormulaMenuItemKey = "qy14f7kNumoUIConvertFormulaFormulaMenuItemKey";
constexpr const char* kNumoUIConvertFormulasToTextFormulaMenuItemKey = "qy14f7kNumoUIConvertFormulasToTextFormulaMenuItemKey";
constexpr const char* kNumoUIToTextFormulaMenuItemKey = "qy14f7kNumoUIToTextFormulaMenuItemKey";
constexpr const char* kNumoUIUpdateFormulaMenuItemKey = "qy14f7kNumoUIUpdateFormulaMenuItemKey";
constexpr const char* kNumoUIUpdateFormulasMenuItemKey = "qy14f7kNumoUIUpdateFormulasMenuItemKey";
constexpr const char* kNumoUIDeleteFormulaMenuItemKey = "qy14f7kNumoUIDeleteFormulaMenuItemKey";
constexpr const char* kNumoUIDeleteFormulasMenuItemKey = "qy14f7kNumoUIDeleteFormulasMenuItemKey";
constexpr const char* kNumoUITransposeAreaInTableMenuItemKey = "qy14f7kNumoUITransposeAreaInTableMenuItemKey";
constexpr const char* kNumoUITransposeTableMenuItemKey = "qy14f7kNumoUITransposeTableMenuItemKey";
// The model's names of the toggles.
constexpr const char* kNumoHideFormulasCmdKey = "qy14f6kNumoHideFormulasCmdKey";
constexpr const char* kNumoShowFormulasCmdKey = "qy14f6kNumoShowFormulasCmdKey";
constexpr const char* kNumoDisableLiveUpdatesCmdKey = "qy14f6kNumoDisableLiveUpdatesCmdKey";
constexpr const char* kNumoEnableLiveUpdatesCmdKey = "qy14f6kNumoEnableLiveUpdatesCmdKey";

// Alerts.
constexpr const char* kNumoCantLoadNamesKey = "qy14f7kNumoCantLoadNamesKey";
constexpr const char* kNumoNoGlobalNamesKey = "qy14f7kNumoNoGlobalNamesKey";
constexpr const char* kNumoNamesLoadSuccessfullyKey = "qy14f7kNumoNamesLoadSuccessfullyKey";
constexpr const char* kNumoNamesLoadedWithFailuresKey = "qy14f7kNumoNamesLoadedWithFailuresKey";
constexpr const char* kNumoUIDialogNotAvailableKey = "qy14f7kNumoUIDialogNotAvailableKey";
constexpr const char* kNumoUIQuickFunctionUnnamedTableKey = "qy14f7kNumoUIQuickFunctionUnnamedTableKey";

// The open-file dialog's one filter.
constexpr const char* kNumoUIAllDocumentsFilterName = "All Documents";
constexpr uint32 kNumoUIAllDocumentsFileType = 0x616C6C20;  // 'all '
