// The paragraph style options dialog: the style's name on the host's own panel, and the panels plug-ins add. The
// panels change the style as the user works in them; cancelling takes their changes back, as for every modal dialog.
#include "dialogs/StyleOptionsDialog.h"

#include "CAlert.h"
#include "CDialogController.h"
#include "CmdUtils.h"
#include "ICommand.h"
#include "IControlView.h"
#include "IDocument.h"
#include "ISession.h"
#include "IStyleGroupManager.h"
#include "IStyleInfo.h"
#include "IUIDData.h"
#include "IWorkspace.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "core/HostResourceRegistrar.h"
#include "dialogs/SelectableDialog.h"

namespace host {
namespace ui {

namespace {

// Marks the text as not to be translated, so that it is shown as it stands and not looked up as a
// string key.
PMString Verbatim(const std::string& text) {
	PMString shown(text.c_str());
	shown.SetTranslatable(kFalse);
	return shown;
}

// The workspace that lists a style: the document's, whose database holds it.
UIDRef WorkspaceOf(const UIDRef& style) {
	IDataBase* db = style.GetDataBase();
	// The root of a document's database is the document itself, so the style's own database leads
	// to it. With no database, or with a root that is no document, the result is an empty UIDRef.
	InterfacePtr<IDocument> document(db, db ? db->GetRootUID() : kInvalidUID, IID_IDOCUMENT);
	return document ? document->GetDocWorkSpace() : UIDRef();
}

// Gives the style the name and the based-on style, with the edit-text-style command.
bool EditStyle(const UIDRef& style, const PMString& name, UID basedOn) {
	InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kEditTextStyleCmdBoss));
	InterfacePtr<IUIDData> target(cmd, IID_IUIDDATA);
	InterfacePtr<IStyleInfo> info(cmd, IID_ISTYLEINFO);
	// The command carries an IStyleInfo of its own, apart from the style's. It is filled whole
	// here: name and based-on style from the caller, the rest copied from the style as it stands.
	// A property left out would reach the command with whatever its own info holds.
	InterfacePtr<IStyleInfo> current(style, IID_ISTYLEINFO);
	if (!target || !info || !current) return false;
	target->Set(style);
	info->SetBasedOn(basedOn);
	info->SetName(name, name.IsTranslatable());
	int16 modifiers = 0;
	// Read in a statement of its own because the call also fills modifiers; inside the argument
	// list of the next call the order of the two reads would be unspecified.
	const int16 key = current->GetKeyboardShortcut(&modifiers);
	info->SetKeyboardShortcut(key, modifiers);
	info->SetReadOnly(current->IsReadOnly());
	info->SetNextStyle(current->GetNextStyle());
	info->SetStyleGroup(current->GetStyleGroup());
	info->SetLabelColor(current->GetLabelColor());
	// The item list names the workspace that lists the style; the style itself travels in the
	// command's IUIDData.
	cmd->SetItemList(UIDList(WorkspaceOf(style)));
	return CmdUtils::ProcessCommand(cmd) == kSuccess;
}

// Works on the style that the IUIDData of the same boss refers to, which OpenParaStyleOptions
// sets. Nothing is cached: each override asks Style() again.
class ParaStyleOptionsDialogController final : public CDialogController {
public:
	using CDialogController::CDialogController;

	void InitializeDialogFields(IActiveContext*) override {
		InterfacePtr<IStyleInfo> info(Style(), IID_ISTYLEINFO);
		if (!info) return;
		PMString shown(info->GetName());
		shown.SetTranslatable(kFalse);
		SetTextControlData(kStyleNameEditWidgetID, shown, nil, kTrue, kFalse);
	}

	// Returns the name field when the name is refused, kInvalidWidgetID when it is accepted.
	WidgetID ValidateDialogFields(IActiveContext*) override {
		const UIDRef style = Style();
		const PMString name = GetTextControlData(kStyleNameEditWidgetID);
		InterfacePtr<IParaStyleGroupManager> styles(WorkspaceOf(style), IID_IPARASTYLEGROUPMANAGER);
		const UID named = styles ? styles->FindByName(name) : kInvalidUID;
		if (name.IsEmpty()) {
			CAlert::WarningAlert(Verbatim("A style needs a name."));
			return kStyleNameEditWidgetID;
		}
		// The style's own UID is let through, so that an unchanged name passes. If "Body" is UID
		// 200 and "Title" is UID 201, then for style 200 "Body" is accepted and "Title" refused.
		if (named != kInvalidUID && named != style.GetUID()) {
			CAlert::WarningAlert(Verbatim("Another paragraph style is named " + name.GetUTF8String() + "."));
			return kStyleNameEditWidgetID;
		}
		return kInvalidWidgetID;
	}

	void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
		const UIDRef style = Style();
		InterfacePtr<IStyleInfo> info(style, IID_ISTYLEINFO);
		PMString name = GetTextControlData(kStyleNameEditWidgetID);
		name.SetTranslatable(kFalse);
		// An unchanged name runs no command. The based-on style is handed back as it is, since
		// EditStyle sets both.
		if (info && name != info->GetName()) EditStyle(style, name, info->GetBasedOn());
	}

private:
	UIDRef Style() const {
		InterfacePtr<IUIDData> data(this, IID_IUIDDATA);
		return data ? data->GetRef() : UIDRef();
	}
};

ViewDef Layout() {
	WidgetDef general = LayoutWidget(WidgetKind::kGroup, kStyleOptionsGeneralPanelWidgetID, PMRect(0, 0, 420, 330), "General");
	// The label has no ID because nothing looks it up; the edit box needs one, as the controller
	// reads and writes the name through it.
	general.children = {LayoutWidget(WidgetKind::kStaticText, kInvalidWidgetID, PMRect(10, 10, 90, 30), "Style name:"),
						LayoutWidget(WidgetKind::kEditBox, kStyleNameEditWidgetID, PMRect(90, 10, 400, 30))};
	return SelectableDialogLayout(kParaStyleOptionsDialogRsrcID, kParaStyleOptionsDialogWidgetID, kParaStyleOptionsDialogBoss,
								  "Paragraph Style Options", general, "OK");
}

}  // namespace

IDialog::Outcome OpenParaStyleOptions(const UIDRef& style) {
	// The database is tested first, as it is needed to ask for the class of the UID.
	if (style.GetDataBase() == nullptr || style.GetDataBase()->GetClass(style.GetUID()) != kParaStyleBoss)
		return IDialog::kStillOpen;
	InterfacePtr<IDialog> dialog(NewModalDialog(kParaStyleOptionsDialogRsrcID));
	InterfacePtr<IUIDData> data(dialog ? static_cast<IPMUnknown*>(dialog->GetDialogPanel()) : nullptr, IID_IUIDDATA);
	if (!data) return IDialog::kStillOpen;
	// Must come before Open(): the controller takes the style from here when it fills its fields.
	data->Set(style);
	dialog->Open();
	// The outcome is read only after the wait, when the dialog has been answered.
	dialog->WaitForDialog();
	return dialog->GetOutcome();
}

}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(host::ui::ParaStyleOptionsDialogController, kParaStyleOptionsDialogControllerImpl);

// Built while static objects are initialised, so Layout() runs then and not when the dialog opens.
// To kDialogBoss the class adds the controller above, the reference to the style and the two
// interfaces of a selectable dialog.
static const host::HostResourceRegistrar gParaStyleOptionsDialog(
	{ClassDef{kParaStyleOptionsDialogBoss,
			  kDialogBoss,
			  {{IID_IDIALOGCONTROLLER, kParaStyleOptionsDialogControllerImpl},
			   {IID_IUIDDATA, kUIDDataImpl},
			   {IID_ISELECTABLEDIALOG, kSelectableDialogImpl},
			   {IID_ISELECTABLEDIALOGOBSERVER, kSelectableDialogObserverImpl}},
			  "kParaStyleOptionsDialogBoss"}},
	{}, {}, {host::ui::Layout()});
