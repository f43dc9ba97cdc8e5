#include "DialogIDs.h"
#include "NumoUIFormulasPanelID.h"
#include "NumoUIResourceParts.h"

// The warning alert of a refused formula: a message, OK to abandon the edit, Cancel to go on with it. Its boss class
// is 0x14F7C4.
namespace {
constexpr ClassID kNumoUIWarningAlertDialogBoss{0x14F7C4};

WidgetDef Widget(WidgetKind kind, WidgetID id, PMRect frame, std::string text = {}) {
	return WidgetDef{.id = id, .kind = kind, .frame = frame, .text = std::move(text)};
}
}  // namespace

void AddWarningAlertResources(PlugInResources& r) {
	r.classes.push_back(ClassDef{kNumoUIWarningAlertDialogBoss,
								 kDialogBoss,
								 {{IID_IDIALOGCONTROLLER, kNumoUIWarningAlertDialogControllerImpl}},
								 "kNumoUIWarningAlertDialogBoss"});
	WidgetDef root = Widget(WidgetKind::kDialog, kNumoUIWarningAlertDialogWidgetID, PMRect(0, 0, 300, 110),
							kNumoUIWarningAlertTitleKey);
	root.boss = kNumoUIWarningAlertDialogBoss;
	root.children = {Widget(WidgetKind::kStaticText, kNumoUIWarningAlertTextWidgetID, PMRect(10, 10, 290, 70)),
					 Widget(WidgetKind::kButton, kOKButtonWidgetID, PMRect(120, 80, 200, 100), "OK"),
					 Widget(WidgetKind::kButton, kCancelButton_WidgetID, PMRect(210, 80, 290, 100), "Cancel")};
	r.views.push_back(ViewDef{kNumoUIWarningAlertDialogRsrcID, root});
	r.strings.push_back(StringDef{kNumoUIWarningAlertTitleKey, "Formula error"});
}
