/*
 * Describes the Edit Name dialog: four labelled fields over two buttons, the boss class that holds
 * the dialog's data, and the texts of its labels and refusals. DialogLayout builds the widget tree
 * from small local helpers, and AddEditNameDialogResources registers it beside the class and the
 * strings. The layout carries one title, that of editing; the title for a new name is registered
 * as a string.
 */
#include "DialogIDs.h"
#include "HostIDs.h"
#include "NumoModelIDs.h"
#include "NumoUINamesPanelID.h"
#include "NumoUIResourceParts.h"
#include "WidgetIDs.h"

// The Edit Name dialog: the name, the context it belongs to, its formula and its comment, with OK and Cancel. Its boss
// carries the data the openers hand it, the formula that validation parses and where that formula belongs. Its boss
// class is 0x14F7EB.
namespace {

constexpr ClassID kNumoUIEditNameDialogBoss{0x14F7EB};

// Designated initialisers must follow the order in which WidgetDef declares its members, so a
// reordering there breaks this line. Members not named keep their defaults.
WidgetDef Widget(WidgetKind kind, WidgetID id, PMRect frame, std::string text = {}) {
	return WidgetDef{.id = id, .kind = kind, .frame = frame, .text = std::move(text)};
}

// A label has no ID of its own, so it cannot be looked up; its text is a string key.
WidgetDef Label(PMRect frame, std::string key) { return Widget(WidgetKind::kStaticText, kInvalidWidgetID, frame, std::move(key)); }

WidgetDef DialogLayout() {
	WidgetDef root = Widget(WidgetKind::kDialog, kNumoUIEditNameDialogWidgetID, PMRect(0, 0, 360, 170), kNumoUIEditNameDialogKey);
	root.boss = kNumoUIEditNameDialogBoss;
	// The rows are 26 apart and 20 high, at 10, 36, 62 and 88. A further row would start at 114
	// and end at 134, just above the buttons at 135.
	root.children = {
		Label(PMRect(10, 10, 80, 30), "qy14f7kNumoUIEditNameNameLabelKey"),
		Widget(WidgetKind::kEditBox, kNumoUIEditNameNameEditBoxWidgetID, PMRect(80, 10, 350, 30)),
		Label(PMRect(10, 36, 80, 56), "qy14f7kNumoUIEditNameContextLabelKey"),
		Widget(WidgetKind::kDropDownList, kNumoUIEditNameContextDropDownWidgetID, PMRect(80, 36, 350, 56)),
		Label(PMRect(10, 62, 80, 82), "qy14f7kNumoUIEditNameFormulaLabelKey"),
		Widget(WidgetKind::kEditBox, kNumoUIEditNameFormulaEditBoxWidgetID, PMRect(80, 62, 350, 82)),
		Label(PMRect(10, 88, 80, 108), "qy14f7kNumoUIEditNameCommentLabelKey"),
		Widget(WidgetKind::kEditBox, kNumoUIEditNameCommentEditBoxWidgetID, PMRect(80, 88, 350, 108)),
		Widget(WidgetKind::kButton, kOKButtonWidgetID, PMRect(180, 135, 260, 155), "OK"),
		Widget(WidgetKind::kButton, kCancelButton_WidgetID, PMRect(270, 135, 350, 155), "Cancel"),
	};
	return root;
}

}  // namespace

void AddEditNameDialogResources(PlugInResources& r) {
	// Two interfaces use the same kUIDDataImpl, yet each keeps its own UID, since the boss holds
	// one instance for each interface ID. Code that reads or sets one must ask for it by the right
	// ID.
	r.classes.push_back(ClassDef{kNumoUIEditNameDialogBoss,
								 kDialogBoss,
								 {{IID_IDIALOGCONTROLLER, kNumoUIEditNameDialogControllerImpl},
								  {IID_INUMOFORMULALOCATION, kNumoUIEditNameDialogFormulaLocationImpl},
								  {IID_INUMOCONTEXTACCESS, kNumoUIPanelContextAccessImpl},
								  {IID_INUMOUINAMEUIDDATA, kUIDDataImpl},
								  {IID_IUIDDATA, kUIDDataImpl},
								  {IID_INUMOFORMULA, kNumoFormulaImpl}},
								 "kNumoUIEditNameDialogBoss"});
	r.views.push_back(ViewDef{kNumoUIEditNameDialogRsrcID, DialogLayout()});
	// Keys used in DialogLayout must have a text here under exactly the same spelling.
	const StringDef strings[] = {
		{kNumoUINewNameDialogKey, "New Name"},
		{kNumoUIEditNameDialogKey, "Edit Name"},
		{"qy14f7kNumoUIEditNameNameLabelKey", "Name:"},
		{"qy14f7kNumoUIEditNameContextLabelKey", "Context:"},
		{"qy14f7kNumoUIEditNameFormulaLabelKey", "Formula:"},
		{"qy14f7kNumoUIEditNameCommentLabelKey", "Comment:"},
		{kNumoUIModifyNameAlertKey, "Formulas use the old name. Change them to use the new one?"},
		{kNumoUINoNameKey, "A name is needed."},
		{kNumoUINameCantBeNumberKey, "A name cannot be a number."},
		{kNumoUINameCantBeAddressKey, "A name cannot be a cell address."},
		{kNumoUIWrongStringForNameKey, "A name holds only letters, digits and \"_\"."},
		{kNumoUISameNameKey, "There is a name of that text already."},
		{kNumoUINoFormulaKey, "A formula is needed."},
	};
	for (const StringDef& s : strings) r.strings.push_back(s);
}
