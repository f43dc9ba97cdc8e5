/*
 * Describes the Create Report dialog as data: widget trees for the dialog, for a row of its tree
 * and for the row's cells, the boss classes behind them, and their texts. The layout functions
 * build the trees, and AddCreateReportDialogResources registers them under resource IDs together
 * with the classes they name. Rows and cells are views of their own and not children of the
 * dialog, because the tree makes them as it needs them.
 */
#include "DialogIDs.h"
#include "HostIDs.h"
#include "NumoUIFormulasPanelID.h"
#include "NumoUINamesPanelID.h"
#include "NumoUIResourceParts.h"
#include "NumoUITablesPanelID.h"
#include "NumoUIWidgetDefs.h"
#include "WidgetIDs.h"

// The Create Report dialog: the column header over the tree of contexts and their formulas; a row of the tree and
// its four cells; their texts.
namespace {

using namespace numoui_widgets;

// These IDs link a widget to the class that gives it its behaviour. They must differ from the
// class IDs used in the other parts of the plug-in's resources.
constexpr ClassID kNumoUICreateReportDialogBoss{0x14F7FA};
constexpr ClassID kNumoUICreateReportTreeViewWidgetBoss{0x14F7FB};
constexpr ClassID kNumoUIReportNodeWidgetBoss{0x14F7FC};
constexpr ClassID kNumoUIReportCheckBoxWidgetBoss{0x14F7FD};
constexpr ClassID kNumoUICreateReportHeaderWidgetBoss{0x14F7FE};

// The header and the tree share a group, so that the tree's rows find the dialog two steps up.
WidgetDef DialogLayout() {
	// Frames count from the parent's corner. The tree's 22 to 272 inside a group that starts at 10
	// is therefore 32 to 282 in the dialog, just below the header. Header and tree are both 443
	// wide, so that columns can line up.
	return Widget(
		WidgetKind::kDialog, kNumoUICreateReportDialogWidgetID, PMRect(0, 0, 463, 330),
		"qy14f7kNumoUICreateReportDialogTitleKey", kNumoUICreateReportDialogBoss,
		{Widget(WidgetKind::kGroup, kInvalidWidgetID, PMRect(10, 10, 453, 282), {}, kInvalidClass,
				{Widget(WidgetKind::kGroup, kNumoUICreateReportHeaderWidgetID, PMRect(0, 0, 443, 22), {},
						kNumoUICreateReportHeaderWidgetBoss),
				 Widget(WidgetKind::kTreeView, kNumoUITreeViewWidgetID, PMRect(0, 22, 443, 272), {},
						kNumoUICreateReportTreeViewWidgetBoss)}),
		 Widget(WidgetKind::kButton, kOKButtonWidgetID, PMRect(283, 296, 363, 316), "OK"),
		 Widget(WidgetKind::kButton, kCancelButton_WidgetID, PMRect(373, 296, 453, 316), "Cancel")});
}

// A row holds nothing until it is first filled: its manager then makes its four cells.
WidgetDef RowLayout() {
	return Widget(WidgetKind::kTreeNode, kNumoUIReportNodeWidgetID, PMRect(0, 0, 440, 20), {}, kNumoUIReportNodeWidgetBoss);
}

// The parts stand side by side: expander to 14, icon to 30, check box to 46, and the text from 48
// to the cell's end at 210.
WidgetDef NameCellLayout() {
	return Widget(WidgetKind::kGroup, kInvalidWidgetID, PMRect(0, 0, 210, 20), {}, kInvalidClass,
				  {WithIcon(Widget(WidgetKind::kIcon, kTreeNodeExpanderWidgetID, PMRect(0, 0, 14, 20)), 0),
				   WithIcon(Widget(WidgetKind::kIcon, kNumoUINodeIconWidgetID, PMRect(14, 0, 30, 20)),
							kNumoUIGlobalContextIconRsrcID),
				   Widget(WidgetKind::kCheckBox, kNumoUIReportCheckBoxWidgetID, PMRect(30, 2, 46, 18), {},
						  kNumoUIReportCheckBoxWidgetBoss),
				   Widget(WidgetKind::kStaticText, kNumoUINodeTextWidgetID, PMRect(48, 0, 210, 20))});
}

}  // namespace

void AddCreateReportDialogResources(PlugInResources& r) {
	r.classes.push_back(ClassDef{kNumoUICreateReportDialogBoss,
								 kDialogBoss,
								 {{IID_IDIALOGCONTROLLER, kNumoUICreateReportDialogControllerImpl}},
								 "kNumoUICreateReportDialogBoss"});
	r.classes.push_back(ClassDef{kNumoUICreateReportTreeViewWidgetBoss,
								 kTreeViewWidgetBoss,
								 {{IID_ITREEVIEWHIERARCHYADAPTER, kNumoUICreateReportListTreeViewAdapterImpl},
								  {IID_ITREEVIEWWIDGETMGR, kNumoUICreateReportListTreeViewMgrImpl},
								  {IID_IUIDLISTDATA, kUIDListDataImpl}},
								 "kNumoUICreateReportTreeViewWidgetBoss"});
	// Adds no interface to the host's tree node; it gives the rows a class of their own.
	r.classes.push_back(ClassDef{kNumoUIReportNodeWidgetBoss, kTreeNodeWidgetBoss, {}, "kNumoUIReportNodeWidgetBoss"});
	// The observer sits on the check box itself, so each row's box reports its own clicks.
	r.classes.push_back(ClassDef{kNumoUIReportCheckBoxWidgetBoss,
								 kCheckBoxWidgetBoss,
								 {{IID_IOBSERVER, kNumoUICreateReportCheckBoxObserverImpl}},
								 "kNumoUIReportCheckBoxWidgetBoss"});
	r.classes.push_back(ClassDef{kNumoUICreateReportHeaderWidgetBoss,
								 kGroupPanelWidgetBoss,
								 {{IID_ICONTROLVIEW, kNumoUICreateReportHeaderWidgetControlViewImpl}},
								 "kNumoUICreateReportHeaderWidgetBoss"});
	r.views.push_back(ViewDef{kNumoUICreateReportDialogRsrcID, DialogLayout()});
	r.views.push_back(ViewDef{kNumoUIReportNodeRsrcID, RowLayout()});
	r.views.push_back(ViewDef{kNumoUIReportColumn0RsrcID, NameCellLayout()});
	// An empty group that reserves 30 units. With 210 for the name and 100 for the text cell
	// below, 340 of the row's 440 are used.
	r.views.push_back(ViewDef{kNumoUIReportColumn1RsrcID, Widget(WidgetKind::kGroup, kInvalidWidgetID, PMRect(0, 0, 30, 20))});
	r.views.push_back(
		ViewDef{kNumoUIReportColumn2RsrcID, Widget(WidgetKind::kStaticText, kInvalidWidgetID, PMRect(0, 0, 100, 20))});
	// The title key must match the text given to the dialog in DialogLayout, which holds the key
	// and not the words.
	const StringDef strings[] = {
		{"qy14f7kNumoUICreateReportDialogTitleKey", "Create Report"},
		{kNumoUIAddressKey, "Address"},
		{kNumoUIReportNotPlacedAlertKey, "The report could not be placed. The document is as it was."},
	};
	for (const StringDef& s : strings) r.strings.push_back(s);
}
