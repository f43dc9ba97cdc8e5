/*
 * Defines a dialog for trying out a formula, and appends its class, view and texts to the shared
 * record. The class puts a controller, an observer and a formula on one boss, so the first two can
 * reach the formula through the boss they belong to. Of the three lines, the first takes input and
 * the other two are static text for code to fill.
 */
#include "DialogIDs.h"
#include "HostIDs.h"
#include "NumoModelIDs.h"
#include "NumoUIResourceParts.h"
#include "NumoUITestDialogID.h"

// The formula test dialog: the formula typed, its parsed form and its value, with OK and Cancel. Its boss carries
// a scratch formula of the model's; its class is 0x14F7BB.
namespace {

constexpr ClassID kNumoUITestDialogBoss{0x14F7BB};

// Takes no boss and no children, unlike the function of this name in NumoUIWidgetDefs.h, so the
// caller sets them on the result. Bringing that namespace in here would make these calls
// ambiguous.
WidgetDef Widget(WidgetKind kind, WidgetID id, PMRect frame, std::string text = {}) {
	return WidgetDef{.id = id, .kind = kind, .frame = frame, .text = std::move(text)};
}

WidgetDef Label(PMRect frame, std::string key) { return Widget(WidgetKind::kStaticText, kInvalidWidgetID, frame, std::move(key)); }

WidgetDef DialogLayout() {
	// The title is passed as the root's text, and is a key like those of the labels.
	WidgetDef root = Widget(WidgetKind::kDialog, kNumoUITestDialogWidgetID, PMRect(0, 0, 360, 130), kNumoUITestDialogTitleKey);
	root.boss = kNumoUITestDialogBoss;
	// The lines are 20 high and 26 apart, at 10, 36 and 62; a fourth would start at 88 and run
	// into the buttons at 98.
	root.children = {
		Label(PMRect(10, 10, 80, 30), "qy14f7kNumoUITestFormulaLabelKey"),
		Widget(WidgetKind::kEditBox, kNumoUITestFormulaTextWidgetID, PMRect(80, 10, 350, 30)),
		Label(PMRect(10, 36, 80, 56), "qy14f7kNumoUITestParsedLabelKey"),
		Widget(WidgetKind::kStaticText, kNumoUITestParsedTextWidgetID, PMRect(80, 36, 350, 56)),
		Label(PMRect(10, 62, 80, 82), "qy14f7kNumoUITestResultLabelKey"),
		Widget(WidgetKind::kStaticText, kNumoUITestResultTextWidgetID, PMRect(80, 62, 350, 82)),
		Widget(WidgetKind::kButton, kOKButtonWidgetID, PMRect(180, 98, 260, 120), "OK"),
		Widget(WidgetKind::kButton, kCancelButton_WidgetID, PMRect(270, 98, 350, 120), "Cancel"),
	};
	return root;
}

}  // namespace

void AddTestDialogResources(PlugInResources& r) {
	r.classes.push_back(ClassDef{kNumoUITestDialogBoss,
								 kDialogBoss,
								 {{IID_IDIALOGCONTROLLER, kNumoUITestDialogControllerImpl},
								  {IID_IOBSERVER, kNumoUITestDialogObserverImpl},
								  {IID_INUMOFORMULA, kNumoFormulaImpl}},
								 "kNumoUITestDialogBoss"});
	r.views.push_back(ViewDef{kNumoUITestDialogRsrcID, DialogLayout()});
	const StringDef strings[] = {
		{kNumoUITestDialogTitleKey, "Test Formula"},
		{"qy14f7kNumoUITestFormulaLabelKey", "Formula:"},
		{"qy14f7kNumoUITestParsedLabelKey", "Parsed:"},
		{"qy14f7kNumoUITestResultLabelKey", "Value:"},
	};
	for (const StringDef& s : strings) r.strings.push_back(s);
}
