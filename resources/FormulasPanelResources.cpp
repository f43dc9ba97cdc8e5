/*
 * Fills the shared resource lists with what one palette needs: boss classes, an add-in, two views,
 * an icon, a palette and texts. Small helpers each return a WidgetDef by value, and PanelLayout
 * and RowLayout nest these into two trees. AddFormulasPanelResources then registers the trees and
 * the classes that give their widgets behaviour. The parts are tied together by IDs and string
 * keys, not by pointers, so a change to an ID or key has to be made at both ends. The panel's
 * behaviour itself sits in the implementations that the class definitions name.
 */
#include "HostIDs.h"
#include "NumoModelIDs.h"
#include "NumoUIActionID.h"
#include "NumoUIFormulasPanelID.h"
#include "NumoUIResourceParts.h"
#include "NumoUIWidgetDefs.h"
#include "WidgetIDs.h"

// The Formulas panel: its boss and widget classes, its layout and its rows, the panel operations on the utility boss,
// and its texts. Its boss classes take 0x14F7C0 to 0x14F7C3 and 0x14F7C5 (the fx button).
namespace {

constexpr ClassID kNumoUIFormulasPanelBoss{0x14F7C0};
constexpr ClassID kNumoUIEditFormulaWidgetBoss{0x14F7C1};
constexpr ClassID kNumoUIFormulaListTreeViewWidgetBoss{0x14F7C2};
constexpr ClassID kNumoUIFormulaNodeResultWidgetBoss{0x14F7C3};
constexpr ClassID kNumoUIInsertFunctionButtonWidgetBoss{0x14F7C5};

// Joins the fx button in PanelLayout to the IconDef registered below; both must use this same ID.
constexpr RsrcID kNumoUIInsertFunctionIconRsrcID = 3027;

// Frames are left, top, right, bottom, measured from the parent's top left corner. The unnamed
// namespace matters here: other resource files define helpers with the same names, and with
// external linkage they would clash.
WidgetDef Widget(WidgetKind kind, WidgetID id, PMRect frame, std::string text = {}, ClassID boss = kInvalidClass,
				 std::vector<WidgetDef> children = {}) {
	return WidgetDef{.id = id, .kind = kind, .frame = frame, .text = std::move(text), .boss = boss, .children = std::move(children)};
}

// Works on its own copy and returns it, so it can wrap any other helper's result inside a layout.
// It clears the flag of this one definition and leaves those of its children as they are.
WidgetDef Off(WidgetDef def) {
	def.enabled = false;
	return def;
}

// Sets the starting state only of visibility; the enabled flag keeps its value, so Off and Hidden
// can be combined.
WidgetDef Hidden(WidgetDef def) {
	def.visible = false;
	return def;
}

// Labels share kInvalidWidgetID, so they can't be told apart by ID. Give a text an ID of its own
// if code has to change it.
WidgetDef Label(PMRect frame, std::string key) { return Widget(WidgetKind::kStaticText, kInvalidWidgetID, frame, std::move(key)); }

// A group that is enabled as a whole: its label and its field.
WidgetDef FieldGroup(WidgetID group, WidgetID field, PMRect frame, std::string label) {
	// The children's frames start from the group's corner, and the field takes the width left
	// after the label. A group from 2 to 102 is 100 wide, so its field runs from 60 to 100; a
	// frame of 60 or less would leave no field.
	return Widget(WidgetKind::kGroup, group, frame, {}, kInvalidClass,
				  {Label(PMRect(0, 0, 58, 20), std::move(label)),
				   Widget(WidgetKind::kEditBox, field, PMRect(60, 0, frame.Width(), 20))});
}

// The widget ID is the first radio button's ID plus the type, so type 5 gets the base ID + 5. The
// six IDs must therefore stay consecutive and in the order of the types, and type must not be
// negative.
WidgetDef Radio(int32 type, PMRect frame, std::string label) {
	return Widget(WidgetKind::kRadioButton, WidgetID(kNumoUIFormatType0RadioWidgetID.Get() + static_cast<uint32>(type)),
				  frame, std::move(label));
}

// A pattern field's group: its label, its field, and the button that pops up the special characters for the field.
WidgetDef PatternGroup(WidgetID group, WidgetID field, WidgetID button, PMRect frame, std::string label) {
	// The button takes the last 16 units of the group and the field stops 2 units before it. With
	// a frame from 2 to 102 the width is 100: the field runs from 60 to 82 and the button from 84
	// to 100.
	WidgetDef special = Widget(WidgetKind::kPopupMenuButton, button, PMRect(frame.Width() - 16, 2, frame.Width(), 18),
							   "qy14f7kNumoUISpecialCharButtonKey");
	// The pattern groups share one menu, so the associated widget is what tells which field a
	// chosen character belongs to. Both members are set before the return below, because the child
	// list takes a copy of the button.
	special.popupMenu = kNumoUISpecialCharactersMenuKey;
	special.associatedWidget = field;
	return Widget(WidgetKind::kGroup, group, frame, {}, kInvalidClass,
				  {Label(PMRect(0, 0, 58, 20), std::move(label)),
				   Widget(WidgetKind::kEditBox, field, PMRect(60, 0, frame.Width() - 18, 20)), special});
}

// The detail levels show the top 79 (editing), 187 (and the list) or all 333 (and the number format).
WidgetDef PanelLayout() {
	// The cuts at 79 and 187 fall into gaps between widgets: the buttons end at 70 and the list
	// starts at 80, the list ends at 180 and the format cluster starts at 190. Keep those gaps
	// when moving widgets, or a detail level will cut through one. Radio frames count from the
	// cluster's corner, so type 3 at (0, 20) lies at (2, 210) in the panel.
	return Widget(
		WidgetKind::kPalettePanel, kNumoUIFormulasPanelWidgetID, PMRect(0, 0, 207, 333), {}, kNumoUIFormulasPanelBoss,
		{
			Off(numoui_widgets::WithIcon(Widget(WidgetKind::kIconButton, kNumoUIInsertFunctionButtonWidgetID, PMRect(2, 2, 22, 22),
								"qy14f7kNumoUIInsertFunctionButtonKey", kNumoUIInsertFunctionButtonWidgetBoss),
						 kNumoUIInsertFunctionIconRsrcID)),
			Off(Widget(WidgetKind::kEditBox, kNumoUIEditFormulaWidgetID, PMRect(24, 2, 180, 22), {},
					   kNumoUIEditFormulaWidgetBoss)),
			Off(Widget(WidgetKind::kTriStateIconButton, kNumoUISelectCellsButtonWidgetID, PMRect(182, 2, 205, 22),
					   "qy14f7kNumoUISelectCellsButtonKey", kNumoUITriStateIconButtonBoss)),
			Hidden(Widget(WidgetKind::kStaticText, kNumoUIFormulaPositionTextWidgetID, PMRect(2, 26, 100, 44))),
			Widget(WidgetKind::kStaticText, kNumoUIFormulaResultTextWidgetID, PMRect(102, 26, 205, 44)),
			Off(Widget(WidgetKind::kButton, kNumoUINewFormulaButtonWidgetID, PMRect(2, 50, 52, 70),
					   "qy14f7kNumoUINewFormulaButtonKey")),
			Off(Widget(WidgetKind::kButton, kNumoUIGoToFormulaButtonWidgetID, PMRect(54, 50, 104, 70),
					   "qy14f7kNumoUIGoToFormulaButtonKey")),
			Off(Widget(WidgetKind::kButton, kNumoUIDeleteFormulaButtonWidgetID, PMRect(106, 50, 156, 70),
					   "qy14f7kNumoUIDeleteFormulaButtonKey")),
			Hidden(Widget(WidgetKind::kStaticText, kNumoUIFormulaCountInfoTextWidgetID, PMRect(158, 52, 205, 70))),
			Widget(WidgetKind::kTreeView, kNumoUITreeViewWidgetID, PMRect(0, 80, 207, 180), {},
				   kNumoUIFormulaListTreeViewWidgetBoss),
			Widget(WidgetKind::kCluster, kNumoUIFormatTypeClusterWidgetID, PMRect(2, 190, 205, 230), {}, kInvalidClass,
				   {Radio(0, PMRect(0, 0, 66, 20), "qy14f7kNumoUIGeneralFormatKey"),
					Radio(1, PMRect(68, 0, 134, 20), "qy14f7kNumoUINumberFormatKey"),
					Radio(2, PMRect(136, 0, 203, 20), "qy14f7kNumoUICurrencyFormatKey"),
					Radio(3, PMRect(0, 20, 66, 40), "qy14f7kNumoUIPercentageFormatKey"),
					Radio(4, PMRect(68, 20, 134, 40), "qy14f7kNumoUIScientificFormatKey"),
					Radio(5, PMRect(136, 20, 203, 40), "qy14f7kNumoUICustomFormatKey")}),
			FieldGroup(kNumoUIDecimalPlacesGroupWidgetID, kNumoUIDecimalPlacesEditWidgetID, PMRect(2, 232, 102, 252),
					   "qy14f7kNumoUIDecimalPlacesLabelKey"),
			FieldGroup(kNumoUILeadingZerosGroupWidgetID, kNumoUILeadingZerosEditWidgetID, PMRect(104, 232, 205, 252),
					   "qy14f7kNumoUILeadingZerosLabelKey"),
			Widget(WidgetKind::kCheckBox, kNumoUIUseThousandsSeparatorCheckBoxWidgetID, PMRect(2, 254, 205, 272),
				   "qy14f7kNumoUIUseThousandsSeparatorKey"),
			PatternGroup(kNumoUICurrencyFormatGroupWidgetID, kNumoUICurrencyFormatEditWidgetID,
						 kNumoUICurrencySpecialCharButtonWidgetID, PMRect(2, 274, 102, 294), "qy14f7kNumoUICurrencyLabelKey"),
			PatternGroup(kNumoUIPercentageFormatGroupWidgetID, kNumoUIPercentageFormatEditWidgetID,
						 kNumoUIPercentageSpecialCharButtonWidgetID, PMRect(104, 274, 205, 294),
						 "qy14f7kNumoUIPercentageLabelKey"),
			PatternGroup(kNumoUIUserDefinedFormatGroupWidgetID, kNumoUIUserDefinedFormatEditWidgetID,
						 kNumoUIUserDefinedSpecialCharButtonWidgetID, PMRect(2, 298, 205, 318),
						 "qy14f7kNumoUIUserDefinedLabelKey"),
		});
}

// A row of the formula list: the formula's text and its result, whose tip is the result in full.
WidgetDef RowLayout() {
	// The row is as wide as the tree, 207 units, and its two cells meet at 130 without a gap. It
	// is a view of its own, not a child of the panel, because the tree needs one for each row.
	return Widget(WidgetKind::kTreeNode, kInvalidWidgetID, PMRect(0, 0, 207, 20), {}, kNumoUIFormulaTreeNodeWidgetBoss,
				  {Widget(WidgetKind::kStaticText, kNumoUIFormulaNodeTextWidgetID, PMRect(0, 0, 130, 20)),
				   Widget(WidgetKind::kStaticText, kNumoUIFormulaNodeResultWidgetID, PMRect(130, 0, 207, 20), {},
						  kNumoUIFormulaNodeResultWidgetBoss)});
}

}  // namespace

// Appends without looking for existing entries, so a second call on the same lists would add
// everything twice.
void AddFormulasPanelResources(PlugInResources& r) {
	// The two observers have interface IDs of their own, which lets one boss carry both; under a
	// common ID they would collide. The plain data interfaces keep state on the panel's boss,
	// where code holding another of its interfaces can query for them. There is one slot for each
	// kind, so a second integer, say, would need a new interface ID.
	r.classes.push_back(ClassDef{kNumoUIFormulasPanelBoss,
								 kPalettePanelBoss,
								 {{IID_ICONTROLVIEW, kNumoUIFormulasPanelControlViewImpl},
								  {IID_IPANELDETAILCONTROLLER, kNumoUIFormulasPanelDetailControllerImpl},
								  {IID_INUMOUIFORMULASPANELWIDGETOBSERVER, kNumoUIFormulasPanelWidgetObserverImpl},
								  {IID_INUMOUIFORMULASPANELSELECTIONOBSERVER, kNumoUIFormulasPanelSelectionObserverImpl},
								  {IID_IUIDLISTDATA, kUIDListDataImpl},
								  {IID_IINTDATA, kIntDataImpl},
								  {IID_IRANGEDATA, kRangeDataImpl},
								  {IID_IUIDDATA, kUIDDataImpl},
								  {IID_IBOOLDATA, kBoolDataImpl},
								  {IID_INUMOFORMULA, kNumoFormulaImpl},
								  {IID_INUMOCONTEXTACCESS, kNumoUIPanelContextAccessImpl},
								  {IID_INUMOFORMULATEXTTHREAD, kNumoUIFormulaPanelProxyThreadImpl},
								  {IID_INUMOFORMULALOCATION, kNumoUIFormulasPanelFormulaLocationImpl}},
								 "kNumoUIFormulasPanelBoss"});
	// Only the event handler is replaced; the rest of the edit box comes from the parent class.
	r.classes.push_back(ClassDef{kNumoUIEditFormulaWidgetBoss,
								 kEditBoxWidgetBoss,
								 {{IID_IEVENTHANDLER, kNumoUIEditFormulaEventHandlerImpl}},
								 "kNumoUIEditFormulaWidgetBoss"});
	// The adapter answers which nodes exist and how they nest, while the widget manager supplies
	// and fills the row widgets. A change to the rows' cells in RowLayout therefore concerns the
	// manager, not the adapter.
	r.classes.push_back(ClassDef{kNumoUIFormulaListTreeViewWidgetBoss,
								 kTreeViewWidgetBoss,
								 {{IID_ITREEVIEWHIERARCHYADAPTER, kNumoUIFormulaListTreeViewAdapterImpl},
								  {IID_ITREEVIEWWIDGETMGR, kNumoUIFormulaListTreeViewMgrImpl},
								  {IID_IEVENTHANDLER, kNumoUIFormulaListTreeViewEventHandlerImpl}},
								 "kNumoUIFormulaListTreeViewWidgetBoss"});
	r.classes.push_back(ClassDef{kNumoUIFormulaTreeNodeWidgetBoss,
								 kTreeNodeWidgetBoss,
								 {{IID_IEVENTHANDLER, kNumoUIFormulaTreeNodeEventHandlerImpl}},
								 "kNumoUIFormulaTreeNodeWidgetBoss"});
	// The result cell has just 77 units, from 130 to 207, hence a class of its own to carry the
	// tip. The formula's text beside it names no such class.
	r.classes.push_back(ClassDef{kNumoUIFormulaNodeResultWidgetBoss,
								 kStaticTextWidgetBoss,
								 {{IID_ITIP, kNumoUIFormulaResultTextTipImpl}},
								 "kNumoUIFormulaNodeResultWidgetBoss"});
	// The layout gives this button no popupMenu, unlike the special character buttons, so its
	// response to a click rests on this event handler.
	r.classes.push_back(ClassDef{kNumoUIInsertFunctionButtonWidgetBoss,
								 kIconButtonWidgetBoss,
								 {{IID_IEVENTHANDLER, kNumoUIInsertFunctionIconPopupButtonEventHandlerImpl}},
								 "kNumoUIInsertFunctionButtonWidgetBoss"});
	// An add-in puts the interface on a boss that exists already, so callers can reach the panel
	// operations without holding the panel.
	r.addIns.push_back(AddInDef{kUtilsBoss, {{IID_INUMOUIPANELUTILS, kNumoUIPanelUtilsImpl}}});

	r.views.push_back(ViewDef{kNumoUIFormulasPanelRsrcID, PanelLayout()});
	r.icons.push_back(IconDef{kNumoUIInsertFunctionIconRsrcID, "fx"});
	r.views.push_back(ViewDef{kNumoUIFormulaListNodeRsrcID, RowLayout()});
	// The widget ID and the boss repeat those at the root of PanelLayout, and the resource ID is
	// that of the view added above. All three have to change together.
	r.palettes.push_back(PaletteDef{kNumoUIFormulasPanelWidgetID, kNumoUIFormulasPanelBoss, kNumoUIFormulasPanelRsrcID,
									kNumoUIFormulasPanelTitleKey, kNumoUIFormulasPanelMenuPath});

	// The compiler doesn't check the literal keys, so each must match its use in the layout letter
	// for letter. Equal texts such as the two "Currency" entries keep separate keys, one for the
	// radio button and one for the field label, and can be reworded apart. The ranges in the
	// alerts are words only: changing them here changes no check.
	const StringDef strings[] = {
		{kNumoUIFormulasPanelTitleKey, "Formulas"},
		{kNumoUIEmptyFormulaKey, "(empty formula)"},
		{"qy14f7kNumoUIInsertFunctionButtonKey", "fx"},
		{"qy14f7kNumoUISelectCellsButtonKey", "Pick"},
		{"qy14f7kNumoUINewFormulaButtonKey", "New"},
		{"qy14f7kNumoUIGoToFormulaButtonKey", "Go To"},
		{"qy14f7kNumoUIDeleteFormulaButtonKey", "Delete"},
		{"qy14f7kNumoUIGeneralFormatKey", "General"},
		{"qy14f7kNumoUINumberFormatKey", "Number"},
		{"qy14f7kNumoUICurrencyFormatKey", "Currency"},
		{"qy14f7kNumoUIPercentageFormatKey", "Percent"},
		{"qy14f7kNumoUIScientificFormatKey", "Scientific"},
		{"qy14f7kNumoUICustomFormatKey", "Custom"},
		{"qy14f7kNumoUIDecimalPlacesLabelKey", "Decimals"},
		{"qy14f7kNumoUILeadingZerosLabelKey", "Digits"},
		{"qy14f7kNumoUIUseThousandsSeparatorKey", "Use thousands separator"},
		{"qy14f7kNumoUICurrencyLabelKey", "Currency"},
		{"qy14f7kNumoUIPercentageLabelKey", "Percent"},
		{"qy14f7kNumoUIUserDefinedLabelKey", "Format"},
		{"qy14f7kNumoUISpecialCharButtonKey", "^"},
		{kNumoUIIncorrectCurrencyFormatAlertKey, "A currency format needs a # where the number goes."},
		{kNumoUIIncorrectPercentageFormatAlertKey, "A percentage format needs a # where the number goes."},
		{kNumoUIIncorrectDecimalPlacesAlertKey, "Decimal places are a whole number from 0 to 15."},
		{kNumoUIIncorrectLeadingZerosAlertKey, "Leading zeros are a whole number from 0 to 64."},
	};
	for (const StringDef& s : strings) r.strings.push_back(s);
}
