/*
 * Defines a dialog that takes one name, and appends its class, view and texts to the shared
 * record. The class adds a controller and UID data to the host's dialog class, and the layout
 * names that class as its boss.
 */
#include "DialogIDs.h"
#include "HostIDs.h"
#include "NumoUIResourceParts.h"
#include "NumoUITablesPanelID.h"
#include "NumoUIWidgetDefs.h"

// The Rename Table dialog: the table's name in one field, OK and Cancel; its texts and those of its warnings and
// its question.
namespace {

using namespace numoui_widgets;

constexpr ClassID kNumoUIRenameTableDialogBoss{0x14F7F3};

WidgetDef DialogLayout() {
	// The label ends at 60 and the field starts at 62, so a longer label needs both frames
	// changed.
	return Widget(WidgetKind::kDialog, kNumoUIRenameTableDialogWidgetID, PMRect(0, 0, 300, 90),
				  "qy14f7kNumoUIRenameTableDialogTitleKey", kNumoUIRenameTableDialogBoss,
				  {Label(PMRect(10, 12, 60, 32), "qy14f7kNumoUIRenameTableNameLabelKey"),
				   Widget(WidgetKind::kEditBox, kNumoUIRenameTableNameWidgetID, PMRect(62, 12, 290, 32)),
				   Widget(WidgetKind::kButton, kOKButtonWidgetID, PMRect(120, 56, 200, 76), "OK"),
				   Widget(WidgetKind::kButton, kCancelButton_WidgetID, PMRect(210, 56, 290, 76), "Cancel")});
}

}  // namespace

void AddRenameTableDialogResources(PlugInResources& r) {
	r.classes.push_back(ClassDef{kNumoUIRenameTableDialogBoss,
								 kDialogBoss,
								 {{IID_IDIALOGCONTROLLER, kNumoUIRenameTableDialogControllerImpl}, {IID_IUIDDATA, kUIDDataImpl}},
								 "kNumoUIRenameTableDialogBoss"});
	r.views.push_back(ViewDef{kNumoUIRenameTableDialogRsrcID, DialogLayout()});
	// Keys written out as strings must match those of the layout letter for letter, as the
	// compiler does not compare them. The last three texts belong to no widget of the layout.
	const StringDef strings[] = {
		{"qy14f7kNumoUIRenameTableDialogTitleKey", "Rename Table"},
		{"qy14f7kNumoUIRenameTableNameLabelKey", "Name"},
		{kNumoUIInvalidTableNameAlertKey, "A table's name is neither empty nor only blanks, and holds no control characters."},
		{kNumoUISameTableNameAlertKey, "Another table of the document has this name."},
		{kNumoUIModifyContextNameAlertKey, "Formulas name the table by its old name. Should they name it by its new name?"},
	};
	for (const StringDef& s : strings) r.strings.push_back(s);
}
