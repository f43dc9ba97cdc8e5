#pragma once

#include "NumoUIID.h"

// The Insert Function dialog (kNumoUIInsertFunctionDialogRsrcID): the functions of the model's catalogue by category
// and search text, the chosen one's description, and on its boss what it hands back once closed: the text to insert
// (IStringData, empty when nothing is to be inserted) and the caret's offset within that text (IIntData).
constexpr WidgetID kNumoUIInsertFunctionDialogWidgetID{0x14F77C};
constexpr WidgetID kNumoUIFunctionSearchEditWidgetID{0x14F70B};
constexpr WidgetID kNumoUIFunctionCategoryDropDownWidgetID{0x14F70C};
constexpr WidgetID kNumoUIFunctionCommentTextWidgetID{0x14F70D};
constexpr WidgetID kNumoUIFunctionsTreeViewWidgetID{0x14F70F};
constexpr WidgetID kNumoUIFunctionNodeNameWidgetID{0x14F711};

// A row of the functions tree, registered as row style 2.
constexpr RsrcID kNumoUIFunctionNodeRsrcID = 5001;
constexpr WidgetID kNumoUIFunctionNodeStyle{2};

// The host's protocol of messages sent on a boss's own subject: a double-clicked row tells the dialog so.
constexpr PMIID kNumoUIOwnMessageProtocol{0x108};

constexpr const char* kNumoUIInsertFunctionDialogTitleKey = "qy14f7kNumoUIInsertFunctionDialogTitleKey";
constexpr const char* kNumoUIAllCategoryiesKey = "qy14f7kNumoUIAllCategoryiesKey";
constexpr const char* kNumoUINoSelectedItemAlertKey = "qy14f7kNumoUINoSelectedItemAlertKey";
