#pragma once

#include "NumoUIID.h"

// The Names panel and the Edit Name dialog: widgets, layouts, icons and texts. The New Name action and other areas
// find the panel, its tree and the dialog by these IDs.

// The panel and its widgets. The tree and the column header stand in one group, so that the palette panel is the
// holder of each one's holder.
constexpr WidgetID kNumoUINamesPanelWidgetID{0x14F789};
constexpr WidgetID kNumoUINamesTreeViewWidgetID{0x14F720};
constexpr WidgetID kNumoUINamesColumnHeaderWidgetID{0x14F71F};
constexpr WidgetID kNumoUINewNameButtonWidgetID{0x14F721};
constexpr WidgetID kNumoUIDeleteNameButtonWidgetID{0x14F722};
constexpr WidgetID kNumoUINamesListGroupWidgetID{0x14F7E1};

// A row of the names tree: column 0 is a panel of the expander, the icon and the text; then the warning icon, the
// formula, the value and the comment.
constexpr WidgetID kNumoUINamesNodeNamePanelWidgetID{0x14F71C};
constexpr WidgetID kNumoUINodeIconWidgetID{0x14F724};
constexpr WidgetID kNumoUINodeTextWidgetID{0x14F725};
constexpr WidgetID kNumoUINamesNodeWarningIconWidgetID{0x14F71D};
constexpr WidgetID kNumoUINamesNodeFormulaWidgetID{0x14F731};
constexpr WidgetID kNumoUINamesNodeValueWidgetID{0x14F732};
constexpr WidgetID kNumoUINamesNodeCommentWidgetID{0x14F733};

// The label of a column header cell.
constexpr WidgetID kNumoUIColumnHeaderTextWidgetID{0x14F723};

// The Edit Name dialog.
constexpr WidgetID kNumoUIEditNameDialogWidgetID{0x14F7E0};
constexpr WidgetID kNumoUIEditNameNameEditBoxWidgetID{0x14F716};
constexpr WidgetID kNumoUIEditNameContextDropDownWidgetID{0x14F717};
constexpr WidgetID kNumoUIEditNameFormulaEditBoxWidgetID{0x14F718};
constexpr WidgetID kNumoUIEditNameCommentEditBoxWidgetID{0x14F719};
// Validation's answer for a formula that does not parse or gives an error; no widget of the layout has it.
constexpr WidgetID kNumoUIEditNameFormulaErrorFocusWidgetID{0x14F735};

// Layouts ('VIEW' resources of the plug-in) and icons.
constexpr RsrcID kNumoUINamesPanelRsrcID = 2002;
constexpr RsrcID kNumoUIEditNameDialogRsrcID = 4004;
constexpr RsrcID kNumoUIColumnHeaderCellRsrcID = 5003;
constexpr RsrcID kNumoUIColumnHeaderIconCellRsrcID = 5004;
constexpr RsrcID kNumoUINamesTreeNodeRsrcID = 5005;
constexpr RsrcID kNumoUIGlobalContextIconRsrcID = 3024;
constexpr RsrcID kNumoUITableContextIconRsrcID = 3025;
constexpr RsrcID kNumoUIWarningIconRsrcID = 3026;

// The names flavour of drag and drop: 'NMNS'.
constexpr uint32 kNumoUINamesFlavor = 0x4E4D4E53;

// Texts.
constexpr const char* kNumoUINamesPanelTitleKey = "qy14f7kNumoUINamesPanelTitleKey";
constexpr const char* kNumoUINewNameDialogKey = "qy14f7kNumoUINewNameDialogKey";
constexpr const char* kNumoUIEditNameDialogKey = "qy14f7kNumoUIEditNameDialogKey";
constexpr const char* kNumoUIModifyNameAlertKey = "qy14f7kNumoUIModifyNameAlertKey";
constexpr const char* kNumoUINoNameKey = "qy14f7kNumoUINoNameKey";
constexpr const char* kNumoUINameCantBeNumberKey = "qy14f7kNumoUINameCantBeNumberKey";
constexpr const char* kNumoUINameCantBeAddressKey = "qy14f7kNumoUINameCantBeAddressKey";
constexpr const char* kNumoUIWrongStringForNameKey = "qy14f7kNumoUIWrongStringForNameKey";
constexpr const char* kNumoUISameNameKey = "qy14f7kNumoUISameNameKey";
constexpr const char* kNumoUINoFormulaKey = "qy14f7kNumoUINoFormulaKey";
constexpr const char* kNumoUINamesTreeNodeContextMenuKey = "qy14f7kNumoUINamesTreeNodeContextMenuKey";

// The default widths of the columns: name, warning icon, formula, value, comment.
constexpr int32 kNumoUINamesColumnCount = 5;
constexpr int32 kNumoUINamesDefaultColumnWidths[kNumoUINamesColumnCount] = {100, 30, 100, 100, 100};
