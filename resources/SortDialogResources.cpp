/*
 * Defines a sort dialog and the row of its levels list as two separate views, and appends them
 * with their classes, texts and icons to the shared record. The dialog's tree view is declared
 * without rows; its class carries the hierarchy adapter and the widget manager, and the row has a
 * resource ID of its own. Behaviour hangs on the classes, so the boss named by a widget and the
 * ClassDef of that ID must agree.
 */
#include "DialogIDs.h"
#include "HostIDs.h"
#include "NumoModelIDs.h"
#include "NumoUIFormulasPanelID.h"
#include "NumoUIResourceParts.h"
#include "NumoUITablesPanelID.h"
#include "NumoUIWidgetDefs.h"
#include "TableIDs.h"
#include "WidgetIDs.h"

// The Sort dialog: what is sorted and the options, the levels list with its buttons, the area to sort; a level's
// row; their texts.
namespace {

using namespace numoui_widgets;

// The layouts and the class definitions below share these five IDs. The ID of the dialog's own
// class, kNumoUISortDialogBoss, is declared in a header instead.
constexpr ClassID kNumoUISortTreeViewWidgetBoss{0x14F7F5};
constexpr ClassID kNumoUISortLevelNodeWidgetBoss{0x14F7F6};
constexpr ClassID kNumoUISortPopupWidgetBoss{0x14F7F7};
constexpr ClassID kNumoUISortTreeNodeDropDownListBoss{0x14F7F8};
constexpr ClassID kNumoUISortOrderIconWidgetBoss{0x14F7F9};

WidgetDef DialogLayout() {
	WidgetDef orientation = Widget(WidgetKind::kDropDownList, kNumoUISortOrientationDropDownWidgetID, PMRect(60, 10, 220, 30));
	// The entries are text keys, and their order sets their positions: rows at 0, columns at 1.
	orientation.entries = {"qy14f7kNumoUISortRowsKey", "qy14f7kNumoUISortColumnsKey"};
	// The parts are stacked by hand: options to 30, list from 40 to 180, level buttons from 186 to
	// 206, area from 214 to 290, OK and Cancel from 300 to 320. A taller part means moving those
	// under it and the dialog's height of 330. The list's ID is also that of the list in the
	// Tables panel, so a search for it has to start from this dialog. The third radio button is
	// laid out with the text for columns; the one for rows is registered below but used by no
	// widget here.
	return Widget(
		WidgetKind::kDialog, kNumoUISortDialogWidgetID, PMRect(0, 0, 460, 330), "qy14f7kNumoUISortDialogTitleKey",
		kNumoUISortDialogBoss,
		{Label(PMRect(10, 10, 58, 30), "qy14f7kNumoUISortLabelKey"), orientation,
		 Widget(WidgetKind::kCheckBox, kNumoUISortCaseSensitiveCheckBoxWidgetID, PMRect(230, 10, 340, 30),
				"qy14f7kNumoUISortCaseSensitiveKey"),
		 Widget(WidgetKind::kCheckBox, kNumoUISortMoveContentCheckBoxWidgetID, PMRect(340, 10, 450, 30),
				"qy14f7kNumoUISortMoveContentKey"),
		 OneRowAtATime(Widget(WidgetKind::kTreeView, kNumoUITreeViewWidgetID, PMRect(10, 40, 450, 180), {},
							  kNumoUISortTreeViewWidgetBoss)),
		 Widget(WidgetKind::kButton, kNumoUISortAddLevelButtonWidgetID, PMRect(10, 186, 100, 206),
				"qy14f7kNumoUISortAddLevelKey"),
		 Widget(WidgetKind::kButton, kNumoUISortDeleteLevelButtonWidgetID, PMRect(106, 186, 196, 206),
				"qy14f7kNumoUISortDeleteLevelKey"),
		 Widget(WidgetKind::kButton, kNumoUISortMoveUpButtonWidgetID, PMRect(202, 186, 292, 206),
				"qy14f7kNumoUISortMoveUpKey"),
		 Widget(WidgetKind::kButton, kNumoUISortMoveDownButtonWidgetID, PMRect(298, 186, 388, 206),
				"qy14f7kNumoUISortMoveDownKey"),
		 Widget(WidgetKind::kCluster, kNumoUISortAreaClusterWidgetID, PMRect(10, 214, 450, 290), {}, kInvalidClass,
				{Widget(WidgetKind::kRadioButton, kNumoUISortWholeTableRadioWidgetID, PMRect(0, 0, 440, 20),
						"qy14f7kNumoUISortWholeTableKey"),
				 Widget(WidgetKind::kRadioButton, kNumoUISortSelectionRadioWidgetID, PMRect(0, 24, 440, 44),
						"qy14f7kNumoUISortSelectionKey"),
				 Widget(WidgetKind::kRadioButton, kNumoUISortEntireColumnsRadioWidgetID, PMRect(0, 48, 440, 68),
						kNumoUIEntireColumnKey)}),
		 Widget(WidgetKind::kButton, kOKButtonWidgetID, PMRect(280, 300, 360, 320), "OK"),
		 Widget(WidgetKind::kButton, kCancelButton_WidgetID, PMRect(370, 300, 450, 320), "Cancel")});
}

// A pop-up: the choice it shows, over the list of its entries.
WidgetDef Popup(WidgetID id, PMRect frame) {
	// The list fills its group, and its frame starts at 0, 0 because it counts from the group's
	// corner: PMRect(4, 1, 204, 21) gives a list of 0, 0, 200, 20. The list has the same ID in
	// both pop-ups of a row, so it must be looked up inside its group, whose ID tells the two
	// apart.
	return Widget(WidgetKind::kGroup, id, frame, {}, kNumoUISortPopupWidgetBoss,
				  {Widget(WidgetKind::kDropDownList, kDropDownListWidgetID, PMRect(0, 0, frame.Width(), frame.Height()), {},
						  kNumoUISortTreeNodeDropDownListBoss)});
}

// A level: sorted by a column or a row, on the number or a word, in the order its icon shows.
WidgetDef LevelLayout() {
	// The row is 440 wide, as is the list in the dialog (450 - 10). The icon starts as the
	// ascending one, so a level in descending order needs its icon changed after the row is made.
	return Widget(WidgetKind::kTreeNode, kInvalidWidgetID, PMRect(0, 0, 440, 22), {}, kNumoUISortLevelNodeWidgetBoss,
				  {Popup(kNumoUISortByPopupWidgetID, PMRect(4, 1, 204, 21)), Popup(kNumoUISortOnPopupWidgetID, PMRect(210, 1, 380, 21)),
				   WithIcon(Widget(WidgetKind::kIcon, kNumoUISortOrderIconWidgetID, PMRect(390, 1, 410, 21), {},
								   kNumoUISortOrderIconWidgetBoss),
							kNumoUISortOrder1IconRsrcID)});
}

}  // namespace

void AddSortDialogResources(PlugInResources& r) {
	// Besides its controller and observer, the boss carries a UID, a grid area and the sort data,
	// so code that holds the dialog can reach them through its interfaces.
	r.classes.push_back(ClassDef{kNumoUISortDialogBoss,
								 kDialogBoss,
								 {{IID_IDIALOGCONTROLLER, kNumoUISortDialogControllerImpl},
								  {IID_IOBSERVER, kNumoUISortDialogObserverImpl},
								  {IID_IUIDDATA, kUIDDataImpl},
								  {IID_IGRIDAREADATA, kGridAreaDataImpl},
								  {IID_INUMOSORTDATA, kNumoSortDataImpl}},
								 "kNumoUISortDialogBoss"});
	r.classes.push_back(ClassDef{kNumoUISortTreeViewWidgetBoss,
								 kTreeViewWidgetBoss,
								 {{IID_ITREEVIEWHIERARCHYADAPTER, kNumoUISortTreeViewAdapterImpl},
								  {IID_ITREEVIEWWIDGETMGR, kNumoUISortTreeViewMgrImpl}},
								 "kNumoUISortTreeViewWidgetBoss"});
	// Adds no interface to the host's tree node class; it gives the rows a class ID of their own.
	r.classes.push_back(ClassDef{kNumoUISortLevelNodeWidgetBoss, kTreeNodeWidgetBoss, {}, "kNumoUISortLevelNodeWidgetBoss"});
	// The text data is on the group, so the pop-up as a whole can carry a text apart from the list
	// inside it.
	r.classes.push_back(ClassDef{kNumoUISortPopupWidgetBoss,
								 kGroupPanelWidgetBoss,
								 {{IID_ITEXTCONTROLDATA, kTextControlDataImpl}},
								 "kNumoUISortPopupWidgetBoss"});
	r.classes.push_back(ClassDef{kNumoUISortTreeNodeDropDownListBoss,
								 kDropDownListWidgetBoss,
								 {{IID_IOBSERVER, kNumoUISortTreeNodeDropDownListObserverImpl}},
								 "kNumoUISortTreeNodeDropDownListBoss"});
	// The event handler belongs to the icon's class alone, so the rest of the row is not affected
	// by it.
	r.classes.push_back(ClassDef{kNumoUISortOrderIconWidgetBoss,
								 kIconWidgetBoss,
								 {{IID_IEVENTHANDLER, kNumoUISortTreeNodeIconSuiteEventHandlerImpl}},
								 "kNumoUISortOrderIconWidgetBoss"});
	r.views.push_back(ViewDef{kNumoUISortDialogRsrcID, DialogLayout()});
	r.views.push_back(ViewDef{kNumoUISortLevelNodeRsrcID, LevelLayout()});
	// The texts from kNumoUIColumnKey on, and the one for entire rows, appear in neither layout;
	// they are registered for code that asks for them by key. The space at the end of the header
	// and footer row texts is part of them and must be kept.
	const StringDef strings[] = {
		{"qy14f7kNumoUISortDialogTitleKey", "Sort"},
		{"qy14f7kNumoUISortLabelKey", "Sort"},
		{"qy14f7kNumoUISortRowsKey", "Rows"},
		{"qy14f7kNumoUISortColumnsKey", "Columns"},
		{"qy14f7kNumoUISortCaseSensitiveKey", "Case sensitive"},
		{"qy14f7kNumoUISortMoveContentKey", "Move content"},
		{"qy14f7kNumoUISortAddLevelKey", "Add Level"},
		{"qy14f7kNumoUISortDeleteLevelKey", "Delete Level"},
		{"qy14f7kNumoUISortMoveUpKey", "Move Up"},
		{"qy14f7kNumoUISortMoveDownKey", "Move Down"},
		{"qy14f7kNumoUISortWholeTableKey", "Whole table"},
		{"qy14f7kNumoUISortSelectionKey", "Selected cells"},
		{kNumoUIEntireColumnKey, "Entire columns of the selection"},
		{kNumoUIEntireRowKey, "Entire rows of the selection"},
		{kNumoUIColumnKey, "Column"},
		{kNumoUIRowKey, "Row"},
		{kNumoUIHeaderRowSpaceKey, "Header row "},
		{kNumoUIFooterRowSpaceKey, "Footer row "},
		{kNumoUINumberKey, "Number"},
		{kNumoUIFirstWordKey, "First word"},
		{kNumoUISecondWordKey, "Second word"},
		{kNumoUIThirdWordKey, "Third word"},
	};
	for (const StringDef& s : strings) r.strings.push_back(s);
	// The row's layout starts with the first of these two icons.
	r.icons.push_back(IconDef{kNumoUISortOrder1IconRsrcID, "(ascending)"});
	r.icons.push_back(IconDef{kNumoUISortOrder0IconRsrcID, "(descending)"});
}
