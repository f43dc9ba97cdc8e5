/*
 * Lays out the editors of number formats and registers their classes and texts. The fields come
 * from shared builders: ResultFields makes the eight that the editors have in common, and
 * NumoUIFormatWidgets puts seven more before them for the Formula Options dialog and the Formula
 * Format panel. Number Format Options calls ResultFields directly. Positions are worked out from a
 * top edge handed down, so a change to the spacing in a builder has to be checked against the
 * frame of each view that uses it.
 */
#include "DialogIDs.h"
#include "HostIDs.h"
#include "NumoModelIDs.h"
#include "NumoUIFormulaDialogsID.h"
#include "NumoUIResourceParts.h"
#include "WidgetIDs.h"

// The formula dialogs that edit number formats, and the panels the plug-in adds to the host's dialogs. Their boss
// classes take 0x14F7A0 to 0x14F7A7: Formula Options 0x14F7A0, Number Format Options 0x14F7A1, the Formula Format
// panel 0x14F7A2 and its creator 0x14F7A3.
namespace {

constexpr ClassID kNumoUIFormulaOptionsDialogBoss{0x14F7A0};
constexpr ClassID kNumoUINumberFormatOptionsDialogBoss{0x14F7A1};
constexpr ClassID kNumoUIFormulaFormatPanelBoss{0x14F7A2};
constexpr ClassID kNumoUIFormulaFormatPanelCreatorBoss{0x14F7A3};

// The initialisers are in the order of WidgetDef's members, as C++ demands. Strings and children
// are taken by value and moved on, which spares a copy of whole subtrees.
WidgetDef Widget(WidgetKind kind, WidgetID id, PMRect frame, std::string text = {}, ClassID boss = kInvalidClass,
				 std::vector<WidgetDef> children = {}) {
	return WidgetDef{.id = id, .kind = kind, .frame = frame, .text = std::move(text), .boss = boss, .children = std::move(children)};
}

WidgetDef Label(PMRect frame, std::string key) { return Widget(WidgetKind::kStaticText, kInvalidWidgetID, frame, std::move(key)); }

// The widget ID is that of type 0 plus the type, so type 3, the percentage, has the base ID plus
// 3. The six IDs must stay consecutive and in the order of the types.
WidgetDef Radio(int32 type, PMRect frame, std::string label) {
	return Widget(WidgetKind::kRadioButton, WidgetID(kNumoUIFormatType0RadioWidgetID.Get() + static_cast<uint32>(type)),
				  frame, std::move(label));
}

// A labelled field or style list on a row of its own, top at y.
void Row(std::vector<WidgetDef>& widgets, PMReal y, std::string label, WidgetDef field) {
	// Adds two widgets, the label first. The label ends at 110 and the field runs from 112 to 300,
	// whatever frame the field came with; this is why Edit and StyleList can pass an empty one.
	widgets.push_back(Label(PMRect(0, y, 110, y + 20), std::move(label)));
	field.frame = PMRect(112, y, 300, y + 20);
	widgets.push_back(std::move(field));
}

WidgetDef Edit(WidgetID id) { return Widget(WidgetKind::kEditBox, id, PMRect()); }
// The class makes it a list of styles and not a plain drop-down, which is why this helper names a
// boss and Edit does not.
WidgetDef StyleList(WidgetID id) { return Widget(WidgetKind::kDropDownList, id, PMRect(), {}, kStyleGroupDropDownWidgetBoss); }

// The symbols, the positive and negative formats and the styles of their results, from the top at y; the Number
// Format Options dialog has these eight, the other editors all fifteen.
void ResultFields(std::vector<WidgetDef>& w, PMReal y) {
	// Rows are 22 apart and 20 high, so the eight of them end at y + 174.
	Row(w, y, "qy14f7kNumoUIDecimalSymbolLabelKey", Edit(kNumoUIDecimalSymbolEditWidgetID));
	Row(w, y + 22, "qy14f7kNumoUIThousandsSymbolLabelKey", Edit(kNumoUIThousandsSymbolEditWidgetID));
	Row(w, y + 44, "qy14f7kNumoUIPositiveFormatLabelKey", Edit(kNumoUIPositiveFormatEditWidgetID));
	Row(w, y + 66, "qy14f7kNumoUIPositiveCharStyleLabelKey", StyleList(kNumoUIPositiveCharStyleDropDownWidgetID));
	Row(w, y + 88, "qy14f7kNumoUIPositiveCellStyleLabelKey", StyleList(kNumoUIPositiveCellStyleDropDownWidgetID));
	Row(w, y + 110, "qy14f7kNumoUINegativeFormatLabelKey", Edit(kNumoUINegativeFormatEditWidgetID));
	Row(w, y + 132, "qy14f7kNumoUINegativeCharStyleLabelKey", StyleList(kNumoUINegativeCharStyleDropDownWidgetID));
	Row(w, y + 154, "qy14f7kNumoUINegativeCellStyleLabelKey", StyleList(kNumoUINegativeCellStyleDropDownWidgetID));
}

}  // namespace

// Coordinates start at 0, 0 for the caller to place inside a group or panel. The last row ends at
// 176 + 174 = 350, which fits the 360 that both users allow. Each call builds new widgets with the
// same IDs, so a field has to be looked up from its own dialog or panel.
std::vector<WidgetDef> NumoUIFormatWidgets() {
	std::vector<WidgetDef> w;
	// The cluster ties the radio buttons together, so that choosing one clears the others. They
	// form two rows of three, and their frames count from the cluster's corner.
	w.push_back(Widget(WidgetKind::kCluster, kNumoUIFormatTypeClusterWidgetID, PMRect(0, 0, 300, 40), {}, kInvalidClass,
					   {Radio(0, PMRect(0, 0, 98, 20), "qy14f7kNumoUIGeneralFormatKey"),
						Radio(1, PMRect(100, 0, 198, 20), "qy14f7kNumoUINumberFormatKey"),
						Radio(2, PMRect(200, 0, 298, 20), "qy14f7kNumoUICurrencyFormatKey"),
						Radio(3, PMRect(0, 20, 98, 40), "qy14f7kNumoUIPercentageFormatKey"),
						Radio(4, PMRect(100, 20, 198, 40), "qy14f7kNumoUIScientificFormatKey"),
						Radio(5, PMRect(200, 20, 298, 40), "qy14f7kNumoUICustomFormatKey")}));
	Row(w, 44, "qy14f7kNumoUIDecimalPlacesLabelKey", Edit(kNumoUIDecimalPlacesEditWidgetID));
	Row(w, 66, "qy14f7kNumoUILeadingZerosLabelKey", Edit(kNumoUILeadingZerosEditWidgetID));
	// The check box carries its own label and so spans the full width instead of going through
	// Row. It fills the place from 88 to 108 that a row would have had.
	w.push_back(Widget(WidgetKind::kCheckBox, kNumoUIUseThousandsSeparatorCheckBoxWidgetID, PMRect(0, 88, 300, 108),
					   "qy14f7kNumoUIUseThousandsSeparatorKey"));
	Row(w, 110, "qy14f7kNumoUICurrencyLabelKey", Edit(kNumoUICurrencyFormatEditWidgetID));
	Row(w, 132, "qy14f7kNumoUIPercentageLabelKey", Edit(kNumoUIPercentageFormatEditWidgetID));
	Row(w, 154, "qy14f7kNumoUIUserDefinedLabelKey", Edit(kNumoUIUserDefinedFormatEditWidgetID));
	// One step of 22 below the row at 154, so the spacing runs on without a break.
	ResultFields(w, 176);
	return w;
}

void AddFormulaDialogsResources(PlugInResources& r) {
	r.classes.push_back(ClassDef{kNumoUIFormulaOptionsDialogBoss,
								 kDialogBoss,
								 {{IID_IDIALOGCONTROLLER, kNumoUIFormulaOptionstDialogControllerImpl},
								  {IID_IOBSERVER, kNumoUIFormulaOptionsDialogObserverImpl}},
								 "kNumoUIFormulaOptionsDialogBoss"});
	WidgetDef options = Widget(WidgetKind::kDialog, kNumoUIFormulaOptionsDialogWidgetID, PMRect(0, 0, 320, 410),
							   "qy14f7kNumoUIFormulaOptionsDialogKey", kNumoUIFormulaOptionsDialogBoss);
	// The group moves the fields 10 in from the dialog's edges and is 360 high. The buttons start
	// at 380, leaving 10 below the group and 10 above the dialog's lower edge.
	options.children = {
		Widget(WidgetKind::kGroup, kNumoUIFormulaOptionsFormatGroupWidgetID, PMRect(10, 10, 310, 370), {}, kInvalidClass,
			   NumoUIFormatWidgets()),
		Widget(WidgetKind::kButton, kOKButtonWidgetID, PMRect(140, 380, 220, 400), "OK"),
		Widget(WidgetKind::kButton, kCancelButton_WidgetID, PMRect(230, 380, 310, 400), "Cancel")};
	r.views.push_back(ViewDef{kNumoUIFormulaOptionsDialogRsrcID, options});

	// Number Format Options: its opener puts the chosen formulas in the UID list data.
	r.classes.push_back(ClassDef{kNumoUINumberFormatOptionsDialogBoss,
								 kDialogBoss,
								 {{IID_IDIALOGCONTROLLER, kNumoUINumberFormatOptionsDialogControllerImpl},
								  {IID_IOBSERVER, kNumoUINumberFormatOptionsDialogObserverImpl},
								  {IID_IUIDLISTDATA, kUIDListDataImpl},
								  // The field whose entry was refused last, which OK then does not refuse again.
								  {IID_IINTDATA, kIntDataImpl}},
								 "kNumoUINumberFormatOptionsDialogBoss"});
	WidgetDef numberFormat = Widget(WidgetKind::kDialog, kNumoUINumberFormatOptionsDialogWidgetID,
									PMRect(0, 0, 320, 220), "qy14f7kNumoUINumberFormatOptionsDialogKey",
									kNumoUINumberFormatOptionsDialogBoss);
	// With a top of 10 the last row ends at 184, just above the buttons at 190.
	ResultFields(numberFormat.children, 10);
	// These fields are direct children of the dialog, with no group to indent them, so they are
	// shifted from 0 to 10 here. This has to come before the buttons are added, since those
	// already have their final frames and would move too.
	for (WidgetDef& w : numberFormat.children) w.frame.MoveRel(10, 0);
	numberFormat.children.push_back(Widget(WidgetKind::kButton, kOKButtonWidgetID, PMRect(140, 190, 220, 210), "OK"));
	numberFormat.children.push_back(
		Widget(WidgetKind::kButton, kCancelButton_WidgetID, PMRect(230, 190, 310, 210), "Cancel"));
	r.views.push_back(ViewDef{kNumoUINumberFormatOptionsDialogRsrcID, numberFormat});

	// The Formula Format panel, which the paragraph style options dialog shows among its panels.
	r.classes.push_back(ClassDef{kNumoUIFormulaFormatPanelCreatorBoss,
								 kInvalidClass,
								 {{IID_IK2SERVICEPROVIDER, kParaStyleOptionsPanelProviderImpl},
								  {IID_IPANELCREATOR, kNumoUIFormulaFormatPanelCreatorImpl}},
								 "kNumoUIFormulaFormatPanelCreatorBoss"});
	r.classes.push_back(ClassDef{kNumoUIFormulaFormatPanelBoss,
								 kSelectableDialogPanelBoss,
								 {{IID_IDIALOGCONTROLLER, kNumoUIFormulaFormatPanelControllerImpl},
								  {IID_IOBSERVER, kNumoUIFormulaFormatPanelObserverImpl}},
								 "kNumoUIFormulaFormatPanelBoss"});
	// The panel is a group and has no OK or Cancel, since the buttons belong to the host's dialog
	// around it.
	WidgetDef formatPanel = Widget(WidgetKind::kGroup, kNumoUIFormulaFormatPanelWidgetID, PMRect(0, 0, 320, 360),
								   "qy14f7kNumoUIFormulaFormatPanelKey", kNumoUIFormulaFormatPanelBoss, NumoUIFormatWidgets());
	r.views.push_back(ViewDef{kNumoUIFormulaFormatPanelRsrcID, formatPanel});
	// The label keys are shared by the dialogs and the panel, so a new wording here shows in each
	// of them.
	const StringDef strings[] = {
		{"qy14f7kNumoUIFormulaOptionsDialogKey", "Formula Options"},
		{"qy14f7kNumoUINumberFormatOptionsDialogKey", "Number Format Options"},
		{"qy14f7kNumoUIFormulaFormatPanelKey", "Formula Format"},
		{"qy14f7kNumoUIDecimalSymbolLabelKey", "Decimal symbol"},
		{"qy14f7kNumoUIThousandsSymbolLabelKey", "Thousands symbol"},
		{"qy14f7kNumoUIPositiveFormatLabelKey", "Positive"},
		{"qy14f7kNumoUIPositiveCharStyleLabelKey", "Positive text style"},
		{"qy14f7kNumoUIPositiveCellStyleLabelKey", "Positive cell style"},
		{"qy14f7kNumoUINegativeFormatLabelKey", "Negative"},
		{"qy14f7kNumoUINegativeCharStyleLabelKey", "Negative text style"},
		{"qy14f7kNumoUINegativeCellStyleLabelKey", "Negative cell style"},
		{kNumoUIDoNotChangeNameKey, "[None]"},
		{kNumoUIIncorrectDecimalSymbolAlertKey, "The decimal symbol is one character."},
		{kNumoUIIncorrectThousandsSeparatorSymbolAlertKey, "The thousands symbol is one character."},
		{kNumoUIIncorrectPositiveFormatAlertKey, "A positive format needs a # where the number goes."},
		{kNumoUIIncorrectNegativeFormatAlertKey, "A negative format needs a # where the number goes."},
	};
	for (const StringDef& s : strings) r.strings.push_back(s);
}
