/*
 * Describes a dialog as data: three boss classes, two views and the texts they need. DialogLayout
 * builds the window as one nested definition, and RowLayout builds a tree row as a separate view
 * that can be used once for each row. AddInsertFunctionDialogResources registers both, along with
 * the classes whose IDs the layouts put on their widgets. An ID changed in a layout must also
 * change in its class definition.
 */
#include "DialogIDs.h"
#include "HostIDs.h"
#include "NumoUIDialogID.h"
#include "NumoUIInsertFunctionID.h"
#include "NumoUIResourceParts.h"
#include "WidgetIDs.h"

// The Insert Function dialog: the category drop-down and the search field over the functions tree, the chosen
// function's description beneath, OK and Cancel. Its boss keeps what the dialog hands back; the tree's boss carries
// the catalogue. The classes are 0x14F7B8 to 0x14F7BA.
namespace {

constexpr ClassID kNumoUIInsertFunctionDialogBoss{0x14F7B8};
constexpr ClassID kNumoUIFunctionsTreeViewWidgetBoss{0x14F7B9};
constexpr ClassID kNumoUIFunctionNodeWidgetBoss{0x14F7BA};

// Takes neither boss nor children; the layouts set those members on the returned definition.
WidgetDef Widget(WidgetKind kind, WidgetID id, PMRect frame, std::string text = {}) {
	return WidgetDef{.id = id, .kind = kind, .frame = frame, .text = std::move(text)};
}

WidgetDef Label(PMRect frame, std::string key) { return Widget(WidgetKind::kStaticText, kInvalidWidgetID, frame, std::move(key)); }

WidgetDef DialogLayout() {
	WidgetDef root = Widget(WidgetKind::kDialog, kNumoUIInsertFunctionDialogWidgetID, PMRect(0, 0, 340, 330),
							kNumoUIInsertFunctionDialogTitleKey);
	root.boss = kNumoUIInsertFunctionDialogBoss;
	WidgetDef tree = Widget(WidgetKind::kTreeView, kNumoUIFunctionsTreeViewWidgetID, PMRect(10, 66, 330, 226));
	tree.boss = kNumoUIFunctionsTreeViewWidgetBoss;
	// One function is chosen at a time. This and the boss must be set before root.children is
	// filled, since the list takes a copy of tree and later changes would miss it.
	tree.multipleSelection = false;
	root.children = {
		Label(PMRect(10, 10, 80, 30), "qy14f7kNumoUIFunctionCategoryLabelKey"),
		Widget(WidgetKind::kDropDownList, kNumoUIFunctionCategoryDropDownWidgetID, PMRect(80, 10, 330, 30)),
		Label(PMRect(10, 38, 80, 58), "qy14f7kNumoUIFunctionSearchLabelKey"),
		// Tells of each key, so the tree follows the typing.
		Widget(WidgetKind::kEditBox, kNumoUIFunctionSearchEditWidgetID, PMRect(80, 38, 330, 58)),
		tree,
		Widget(WidgetKind::kStaticText, kNumoUIFunctionCommentTextWidgetID, PMRect(10, 234, 330, 290)),
		Widget(WidgetKind::kButton, kOKButtonWidgetID, PMRect(160, 298, 240, 320), "OK"),
		Widget(WidgetKind::kButton, kCancelButton_WidgetID, PMRect(250, 298, 330, 320), "Cancel"),
	};
	return root;
}

WidgetDef RowLayout() {
	// The width of 320 is that of the tree, which runs from 10 to 330; the name starts 4 units in.
	WidgetDef row = Widget(WidgetKind::kTreeNode, kInvalidWidgetID, PMRect(0, 0, 320, 20));
	row.boss = kNumoUIFunctionNodeWidgetBoss;
	row.children = {Widget(WidgetKind::kStaticText, kNumoUIFunctionNodeNameWidgetID, PMRect(4, 0, 320, 20))};
	return row;
}

}  // namespace

void AddInsertFunctionDialogResources(PlugInResources& r) {
	// One string and one integer are all these data interfaces can hold; a further value of either
	// kind would need another interface ID.
	r.classes.push_back(ClassDef{kNumoUIInsertFunctionDialogBoss,
								 kDialogBoss,
								 {{IID_IDIALOGCONTROLLER, kNumoUIInsertFunctionDialogControllerImpl},
								  {IID_IOBSERVER, kNumoUIInsertFunctionDialogObserverImpl},
								  {IID_ISTRINGDATA, kStringDataImpl},
								  {IID_IINTDATA, kIntDataImpl}},
								 "kNumoUIInsertFunctionDialogBoss"});
	// The filtered list sits on the same boss as the adapter and the widget manager, so both can
	// query it from there and work from the same set of functions.
	r.classes.push_back(ClassDef{kNumoUIFunctionsTreeViewWidgetBoss,
								 kTreeViewWidgetBoss,
								 {{IID_INUMOUIFILTEREDFUNCTIONLIST, kNumoUIFilteredFunctionListImpl},
								  {IID_ITREEVIEWHIERARCHYADAPTER, kNumoUIFunctionsTreeViewAdapterImpl},
								  {IID_ITREEVIEWWIDGETMGR, kNumoUIFunctionsTreeViewMgrImpl}},
								 "kNumoUIFunctionsTreeViewWidgetBoss"});
	r.classes.push_back(ClassDef{kNumoUIFunctionNodeWidgetBoss,
								 kTreeNodeWidgetBoss,
								 {{IID_IEVENTHANDLER, kNumoUIInsertFunctionTreeNodeEventHandlerImpl}},
								 "kNumoUIFunctionNodeWidgetBoss"});
	r.views.push_back(ViewDef{kNumoUIInsertFunctionDialogRsrcID, DialogLayout()});
	r.views.push_back(ViewDef{kNumoUIFunctionNodeRsrcID, RowLayout()});
	// The label keys are plain literals and must match those in DialogLayout exactly.
	const StringDef strings[] = {
		{kNumoUIInsertFunctionDialogTitleKey, "Insert Function"},
		{"qy14f7kNumoUIFunctionCategoryLabelKey", "Category:"},
		{"qy14f7kNumoUIFunctionSearchLabelKey", "Search:"},
		{kNumoUIAllCategoryiesKey, "All categories"},
		{kNumoUINoSelectedItemAlertKey, "Choose a function first."},
	};
	for (const StringDef& s : strings) r.strings.push_back(s);
}
