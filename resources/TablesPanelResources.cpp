/*
 * Defines a palette that lists tables, and appends its classes, views, palette entry and title to
 * the shared record. The panel's tree view is declared without rows; its class carries the
 * hierarchy adapter and the widget manager, and a row is a separate view with its own resource ID.
 */
#include "HostIDs.h"
#include "NumoUIFormulasPanelID.h"
#include "NumoUIResourceParts.h"
#include "NumoUITablesPanelID.h"
#include "NumoUIWidgetDefs.h"
#include "WidgetIDs.h"

// The Tables panel: its boss and widget classes, its layout and its rows, and its texts.
namespace {

using namespace numoui_widgets;

// The value 0x14F7F3, left out here, is the class of the Rename Table dialog.
constexpr ClassID kNumoUITablesPanelBoss{0x14F7F0};
constexpr ClassID kNumoUITableListTreeViewWidgetBoss{0x14F7F1};
constexpr ClassID kNumoUITableListNodeWidgetBoss{0x14F7F2};
constexpr ClassID kNumoUITableNameInLineEditWidgetBoss{0x14F7F4};

// The list over the count of tables.
WidgetDef PanelLayout() {
	// The list takes the upper 176 units and the count the strip from 180 to 198. The count starts
	// hidden and without text, so code has to fill it and show it.
	return Widget(WidgetKind::kPalettePanel, kNumoUITablesPanelWidgetID, PMRect(0, 0, 207, 200), {}, kNumoUITablesPanelBoss,
				  {OneRowAtATime(Widget(WidgetKind::kTreeView, kNumoUITreeViewWidgetID, PMRect(0, 0, 207, 176), {},
										kNumoUITableListTreeViewWidgetBoss)),
				   Hidden(Widget(WidgetKind::kStaticText, kNumoUITableCountInfoTextWidgetID, PMRect(2, 180, 205, 198)))});
}

// A row: the table's name, edited in place after a double click, and the page on which the table starts.
WidgetDef RowLayout() {
	// The name is static text by kind, but its boss derives from the host's in-line edit class,
	// which is what allows editing in place.
	return Widget(WidgetKind::kTreeNode, kInvalidWidgetID, PMRect(0, 0, 207, 20), {}, kNumoUITableListNodeWidgetBoss,
				  {Widget(WidgetKind::kStaticText, kNumoUITableNameTextWidgetID, PMRect(2, 0, 145, 20), {},
						  kNumoUITableNameInLineEditWidgetBoss),
				   Widget(WidgetKind::kStaticText, kNumoUITablePageTextWidgetID, PMRect(147, 0, 205, 20))});
}

}  // namespace

void AddTablesPanelResources(PlugInResources& r) {
	// The two observers have interface IDs of their own, since a boss holds one implementation for
	// an interface ID.
	r.classes.push_back(ClassDef{kNumoUITablesPanelBoss,
								 kPalettePanelBoss,
								 {{IID_ICONTROLVIEW, kNumoUITablesPanelControlViewImpl},
								  {IID_INUMOUITABLESPANELWIDGETOBSERVER, kNumoUITablesPanelWidgetObserverImpl},
								  {IID_INUMOUITABLESPANELSELECTIONOBSERVER, kNumoUITablesPanelSelectionObserverImpl}},
								 "kNumoUITablesPanelBoss"});
	r.classes.push_back(ClassDef{kNumoUITableListTreeViewWidgetBoss,
								 kTreeViewWidgetBoss,
								 {{IID_ITREEVIEWHIERARCHYADAPTER, kNumoUITableListTreeViewAdapterImpl},
								  {IID_ITREEVIEWWIDGETMGR, kNumoUITableListTreeViewMgrImpl}},
								 "kNumoUITableListTreeViewWidgetBoss"});
	r.classes.push_back(ClassDef{kNumoUITableListNodeWidgetBoss, kTreeNodeWidgetBoss, {}, "kNumoUITableListNodeWidgetBoss"});
	// The container's handler takes the place of IID_IEVENTHANDLER. The in-line edit handler
	// therefore sits beside it under the plug-in's own interface ID, where it can still be
	// reached.
	r.classes.push_back(ClassDef{kNumoUITableNameInLineEditWidgetBoss,
								 kInLineEditWidgetBoss,
								 {{IID_IEVENTHANDLER, kNumoUIInLineEditContainerEHImpl},
								  {IID_INUMOUIINLINEEDITEVENTHANDLER, kInLineEditEventHandlerImpl},
								  {IID_IINLINEEDITEDITINGATTRIBUTES, kNumoUITableTextInLineEditEditingAttributesImpl},
								  {IID_IOBSERVER, kNumoUITableTextInLineEditObserverImpl}},
								 "kNumoUITableNameInLineEditWidgetBoss"});

	r.views.push_back(ViewDef{kNumoUITablesPanelRsrcID, PanelLayout()});
	r.views.push_back(ViewDef{kNumoUITableListNodeRsrcID, RowLayout()});
	// The widget ID, class and view given here must be those of the root in PanelLayout and of its
	// ViewDef above.
	r.palettes.push_back(
		PaletteDef{kNumoUITablesPanelWidgetID, kNumoUITablesPanelBoss, kNumoUITablesPanelRsrcID, kNumoUITablesPanelTitleKey});
	r.strings.push_back(StringDef{kNumoUITablesPanelTitleKey, "Tables"});
}
