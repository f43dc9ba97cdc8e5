#include "DialogIDs.h"
#include "DragDropID.h"
#include "HostIDs.h"
#include "NumoModelIDs.h"
#include "NumoUINamesPanelID.h"
#include "NumoUIResourceParts.h"
#include "WidgetIDs.h"

// The Names panel: its boss and widget classes, its layout, the rows of its tree and the cells of its column header,
// the icons and the texts. Its boss classes take 0x14F7E8 to 0x14F7EF, and the buttons' class 0x14F720.
namespace {

constexpr ClassID kNumoUINamesPanelBoss{0x14F7E8};
constexpr ClassID kNumoUINamesTreeNodeWidgetBoss{0x14F7E9};
constexpr ClassID kNumoUINamesColumnHeaderWidgetBoss{0x14F7EA};
constexpr ClassID kNumoUINamesExchangeHandlerBoss{0x14F7EC};
constexpr ClassID kNumoUINamesNodeWarningIconWidgetBoss{0x14F7ED};

WidgetDef Widget(WidgetKind kind, WidgetID id, PMRect frame, std::string text = {}, ClassID boss = kInvalidClass,
				 std::vector<WidgetDef> children = {}) {
	return WidgetDef{.id = id, .kind = kind, .frame = frame, .text = std::move(text), .boss = boss, .children = std::move(children)};
}

WidgetDef Icon(WidgetID id, PMRect frame, RsrcID icon) {
	WidgetDef def = Widget(WidgetKind::kIcon, id, frame);
	def.iconID = icon;
	return def;
}

// The warning icon of a name row, whose tip tells the error of the name's formula.
WidgetDef WarningIcon(PMRect frame) {
	WidgetDef def = Icon(kNumoUINamesNodeWarningIconWidgetID, frame, kNumoUIWarningIconRsrcID);
	def.boss = kNumoUINamesNodeWarningIconWidgetBoss;
	return def;
}

// The panel: the column header over the tree, both in one group, then the New name and trash buttons. The trash
// starts disabled: nothing is selected yet.
WidgetDef PanelLayout() {
	WidgetDef trash = Widget(WidgetKind::kIconButton, kNumoUIDeleteNameButtonWidgetID, PMRect(414, 278, 436, 295),
							 "qy14f7kNumoUIDeleteNameButtonKey", kNumoUINamesRollOverIconButtonBoss);
	trash.enabled = false;
	return Widget(
		WidgetKind::kPalettePanel, kNumoUINamesPanelWidgetID, PMRect(0, 0, 440, 295), {}, kNumoUINamesPanelBoss,
		{
			Widget(WidgetKind::kGroup, kNumoUINamesListGroupWidgetID, PMRect(0, 0, 440, 276), {}, kInvalidClass,
				   {Widget(WidgetKind::kColumnHeader, kNumoUINamesColumnHeaderWidgetID, PMRect(0, 0, 440, 20), {},
						   kNumoUINamesColumnHeaderWidgetBoss),
					Widget(WidgetKind::kTreeView, kNumoUINamesTreeViewWidgetID, PMRect(0, 20, 440, 276), {},
						   kNumoUINamesTreeViewWidgetBoss)}),
			Widget(WidgetKind::kIconButton, kNumoUINewNameButtonWidgetID, PMRect(390, 278, 412, 295),
				   "qy14f7kNumoUINewNameButtonKey", kNumoUINamesRollOverIconButtonBoss),
			trash,
		});
}

// A row: column 0 holds the expander, the context's icon and the text; then the warning icon, the formula, the
// value and the comment. The names tree lays the cells out by the header's widths.
WidgetDef RowLayout() {
	return Widget(WidgetKind::kTreeNode, kInvalidWidgetID, PMRect(0, 0, 430, 20), {}, kNumoUINamesTreeNodeWidgetBoss,
				  {Widget(WidgetKind::kGroup, kNumoUINamesNodeNamePanelWidgetID, PMRect(0, 0, 100, 20), {}, kInvalidClass,
						  {Icon(kTreeNodeExpanderWidgetID, PMRect(0, 0, 14, 20), 0),
						   Icon(kNumoUINodeIconWidgetID, PMRect(14, 0, 30, 20), kNumoUIGlobalContextIconRsrcID),
						   Widget(WidgetKind::kStaticText, kNumoUINodeTextWidgetID, PMRect(30, 0, 100, 20))}),
				   WarningIcon(PMRect(100, 0, 130, 20)),
				   Widget(WidgetKind::kStaticText, kNumoUINamesNodeFormulaWidgetID, PMRect(130, 0, 230, 20)),
				   Widget(WidgetKind::kStaticText, kNumoUINamesNodeValueWidgetID, PMRect(230, 0, 330, 20)),
				   Widget(WidgetKind::kStaticText, kNumoUINamesNodeCommentWidgetID, PMRect(330, 0, 430, 20))});
}

// The cells of the column header: a labelled one, and the warning icon's column without a label.
WidgetDef HeaderCellLayout() {
	return Widget(WidgetKind::kGroup, kInvalidWidgetID, PMRect(0, 0, 100, 20), {}, kInvalidClass,
				  {Widget(WidgetKind::kStaticText, kNumoUIColumnHeaderTextWidgetID, PMRect(2, 0, 98, 20))});
}
WidgetDef HeaderIconCellLayout() { return Widget(WidgetKind::kGroup, kInvalidWidgetID, PMRect(0, 0, 30, 20)); }

}  // namespace

void AddNamesPanelResources(PlugInResources& r) {
	r.classes.push_back(ClassDef{kNumoUINamesPanelBoss,
								 kPalettePanelBoss,
								 {{IID_ICONTROLVIEW, kNumoUINamesPanelControlViewImpl},
								  {IID_INUMOUINAMESPANELWIDGETOBSERVER, kNumoUINamesPanelWidgetObserverImpl},
								  {IID_INUMOUINAMESPANELSELECTIONOBSERVER, kNumoUINamesPanelSelectionObserverImpl}},
								 "kNumoUINamesPanelBoss"});
	r.classes.push_back(ClassDef{kNumoUINamesTreeViewWidgetBoss,
								 kTreeViewWidgetBoss,
								 {{IID_INUMOUISORTEDNAMELIST, kNumoUISortedNameListImpl},
								  {IID_ITREEVIEWHIERARCHYADAPTER, kNumoUINamesTreeViewAdapterImpl},
								  {IID_ITREEVIEWWIDGETMGR, kNumoUINamesTreeViewMgrImpl},
								  {IID_IOBSERVER, kNumoUINamesTreeViewObserverImpl},
								  {IID_IDRAGDROPTARGET, kNumoUINamesTreeViewDragDropTargetImpl},
								  {IID_IEVENTHANDLER, kNumoUINamesTreeViewEventHandlerImpl},
								  {IID_IPANELCONTROLDATA, kNumoUINamesTreeViewPanelControlDataImpl}},
								 "kNumoUINamesTreeViewWidgetBoss"});
	r.classes.push_back(ClassDef{kNumoUINamesTreeNodeWidgetBoss,
								 kTreeNodeWidgetBoss,
								 {{IID_IEVENTHANDLER, kNumoUINamesTreeNodeEventHandlerImpl},
								  {IID_IDRAGDROPSOURCE, kNumoUINamesTreeNodeDragDropSourceImpl}},
								 "kNumoUINamesTreeNodeWidgetBoss"});
	r.classes.push_back(ClassDef{kNumoUINamesNodeWarningIconWidgetBoss,
								 kIconWidgetBoss,
								 {{IID_ITIP, kNumoUIErrorIconFieldTipImpl}},
								 "kNumoUINamesNodeWarningIconWidgetBoss"});
	r.classes.push_back(ClassDef{kNumoUINamesColumnHeaderWidgetBoss,
								 kColumnHeaderWidgetBoss,
								 {{IID_IOBSERVER, kNumoUINamesColumnHeaderObserverImpl},
								  {IID_IEVENTHANDLER, kNumoUINamesColumnHeaderEventHandlerImpl}},
								 "kNumoUINamesColumnHeaderWidgetBoss"});
	r.classes.push_back(ClassDef{kNumoUINamesRollOverIconButtonBoss,
								 kIconButtonWidgetBoss,
								 {{IID_IDRAGDROPTARGET, kNumoUINamesRollOverIconButtonDragDropTargetImpl}},
								 "kNumoUINamesRollOverIconButtonBoss"});
	// The names flavour's data-exchange handler, found by the drag controller among the service's providers.
	r.classes.push_back(ClassDef{kNumoUINamesExchangeHandlerBoss,
								 kInvalidClass,
								 {{IID_IK2SERVICEPROVIDER, kDataExchangeHandlerProviderImpl},
								  {IID_IDATAEXCHANGEHANDLER, kNumoUINamesTreeNodeExchangeHandlerImpl},
								  {IID_IUIDLISTDATA, kUIDListDataImpl}},
								 "kNumoUINamesExchangeHandlerBoss"});

	r.views.push_back(ViewDef{kNumoUINamesPanelRsrcID, PanelLayout()});
	r.views.push_back(ViewDef{kNumoUINamesTreeNodeRsrcID, RowLayout()});
	r.views.push_back(ViewDef{kNumoUIColumnHeaderCellRsrcID, HeaderCellLayout()});
	r.views.push_back(ViewDef{kNumoUIColumnHeaderIconCellRsrcID, HeaderIconCellLayout()});
	r.palettes.push_back(
		PaletteDef{kNumoUINamesPanelWidgetID, kNumoUINamesPanelBoss, kNumoUINamesPanelRsrcID, kNumoUINamesPanelTitleKey});

	r.icons.push_back(IconDef{kNumoUIGlobalContextIconRsrcID, "(global)"});
	r.icons.push_back(IconDef{kNumoUITableContextIconRsrcID, "(table)"});
	r.icons.push_back(IconDef{kNumoUIWarningIconRsrcID, "(!)"});

	const StringDef strings[] = {
		{kNumoUINamesPanelTitleKey, "Names"},
		{"qy14f7kNumoUINewNameButtonKey", "New"},
		{"qy14f7kNumoUIDeleteNameButtonKey", "Trash"},
		{"qy14f7kNumoUINameKey", "Name"},
		{"qy14f7kNumoUIFormulaKey", "Formula"},
		{"qy14f7kNumoUIValueKey", "Value"},
		{"qy14f7kNumoUICommentKey", "Comment"},
	};
	for (const StringDef& s : strings) r.strings.push_back(s);
}
