// The host's selectable dialogs: one panel shown at a time, the plug-ins' panels made by their panel creators.
#include "dialogs/SelectableDialog.h"

#include <string>

#include "CObserver.h"
#include "CPMUnknown.h"
#include "CreateObject.h"
#include "IApplication.h"
#include "IDialogMgr.h"
#include "IDropDownListController.h"
#include "IK2ServiceRegistry.h"
#include "IPanelControlData.h"
#include "IPanelCreator.h"
#include "ISelectableDialog.h"
#include "ISession.h"
#include "IStringListControlData.h"
#include "ISubject.h"
#include "ITextControlData.h"
#include "PlugInRegistration.h"
#include "RsrcSpec.h"
#include "core/HostResourceRegistrar.h"
#include "widgets/EditBox.h"
#include "widgets/KeyBoard.h"
#include "widgets/WidgetFactory.h"

namespace host {
namespace ui {

namespace {

// The panel service of each selectable dialog of the host.
ServiceID PanelServiceOf(const ClassID& dialog) {
	// The dialog's class picks the service. A class not named here gets an invalid one, and
	// MakePanels then asks for no plug-in panels.
	if (dialog == kParaStyleOptionsDialogBoss) return kParaStyleOptionsPanelService;
	if (dialog == kPrintDialogBoss) return kPrintPanelService;
	return ServiceID();
}

// Makes its panels the first time one of them is counted or fetched. Panel n of the holder and row
// n of the list belong together throughout.
class SelectableDialogImpl final : public CPMUnknown<ISelectableDialog> {
public:
	using CPMUnknown::CPMUnknown;

	int32 CountPanels() const override {
		MakePanels();
		InterfacePtr<IPanelControlData> panels(Panels(), IID_IPANELCONTROLDATA);
		return panels ? panels->Length() : 0;
	}
	// An index out of range gives null, and the pointer returned carries no reference for the
	// caller.
	IControlView* GetNthPanel(int32 n) const override {
		MakePanels();
		InterfacePtr<IPanelControlData> panels(Panels(), IID_IPANELCONTROLDATA);
		return panels && n >= 0 && n < panels->Length() ? panels->GetWidget(n) : nullptr;
	}
	PMString GetNthPanelName(int32 n) const override {
		InterfacePtr<ITextControlData> title(GetNthPanel(n), IID_ITEXTCONTROLDATA);
		return title ? title->GetString() : PMString();
	}
	int32 FindPanel(const PMString& name) const override {
		PMString wanted(name);
		wanted.Translate();
		for (int32 n = 0; n < CountPanels(); ++n) {
			PMString shown = GetNthPanelName(n);
			shown.Translate();
			// The name matches either as translated on both sides or as it stands, so a caller may
			// pass a key or the text the user sees.
			if (shown == wanted || GetNthPanelName(n) == name) return n;
		}
		return -1;
	}
	void SelectPanel(int32 n) override {
		// A negative index, such as -1 for no choice, is ignored, and so is the panel already
		// selected.
		if (n < 0 || n >= CountPanels() || n == fSelected) return;
		// Text still being typed is committed while its field is visible, before its panel is
		// hidden.
		EndFieldEntry(BossOf(this));
		// Goes through all panels, not just the old and new one, because on the first selection
		// any of them may still be visible.
		for (int32 i = 0; i < CountPanels(); ++i)
			if (IControlView* panel = GetNthPanel(i)) {
				if (i == n)
					panel->Show(kTrue);
				else
					panel->Hide();
			}
		fSelected = n;
		InterfacePtr<IDropDownListController> list(List(), IID_IDROPDOWNLISTCONTROLLER);
		// The list follows without notifying, as the call may have come from the list's own
		// observer. Should it be notified anyway, fSelected is already n and the call returns
		// early.
		if (list) list->Select(n, kTrue, kFalse);
	}
	int32 GetSelectedPanel() const override { return fSelected; }

	// The plug-ins' panels join the dialog's own once, and the list names them all.
	void MakePanels() const {
		if (fMade) return;
		// Set before the work, because SelectPanel below calls CountPanels, which comes back here.
		fMade = true;
		IControlView* holder = Panels();
		InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
		const ServiceID service = PanelServiceOf(::GetClass(this));
		// Index 0 is the dialog's own panel, shown unless a plug-in's panel asks for itself.
		int32 shown = 0;
		if (holder && registry && service.IsValid()) {
			InterfacePtr<IPanelControlData> panels(holder, IID_IPANELCONTROLDATA);
			for (int32 i = 0; i < registry->GetServiceProviderCount(service); ++i) {
				InterfacePtr<IPMUnknown> provider(registry->QueryNthServiceProvider(service, i));
				InterfacePtr<IPanelCreator> creator(provider, IID_IPANELCREATOR);
				InterfacePtr<IControlView> panel(creator ? creator->CreatePanel(holder) : nullptr);
				// The last panel that asks wins: if panels 1 and 2 both do, 2 is shown. The index
				// is read after CreatePanel has added the panel to the holder.
				if (panel && creator->AutoShowPanel() && panels) shown = panels->GetIndex(panel);
			}
		}
		InterfacePtr<IStringListControlData> names(List(), IID_ISTRINGLISTCONTROLDATA);
		InterfacePtr<IPanelControlData> panels(holder, IID_IPANELCONTROLDATA);
		for (int32 n = 0; names && panels && n < panels->Length(); ++n) {
			InterfacePtr<ITextControlData> title(panels->GetWidget(n), IID_ITEXTCONTROLDATA);
			// A panel without a title still gets an empty row; skipping it would shift the rows
			// after it away from their panels.
			names->AddString(title ? title->GetString() : PMString(), IStringListControlData::kEnd, kFalse, kFalse);
		}
		// The const getters make the panels on demand, so the first selection has to cast
		// constness away.
		const_cast<SelectableDialogImpl*>(this)->SelectPanel(shown);
	}

private:
	IControlView* Panels() const { return Find(kSelectableDialogPanelsWidgetID); }
	IControlView* List() const { return Find(kSelectableDialogPanelListWidgetID); }
	IControlView* Find(const WidgetID& id) const {
		InterfacePtr<IPanelControlData> widgets(this, IID_IPANELCONTROLDATA);
		return widgets ? widgets->FindWidget(id, 9999) : nullptr;
	}

	mutable bool fMade = false;
	// Starts at -1, not 0, so that the first SelectPanel(0) is not taken for the current panel and
	// skipped.
	int32 fSelected = -1;
};

// Hears the list of panels and shows the panel the user chose.
class SelectableDialogObserver final : public CObserver {
public:
	// The observer goes by its own interface ID, which keeps it apart from the dialog observer on
	// the same boss.
	explicit SelectableDialogObserver(IPMUnknown* boss) : CObserver(boss, IID_ISELECTABLEDIALOGOBSERVER) {}

	void AutoAttach() override {
		if (InterfacePtr<ISubject> subject(List(), IID_ISUBJECT); subject)
			subject->AttachObserver(this, IID_ISTRINGLISTCONTROLDATA, IID_ISELECTABLEDIALOGOBSERVER);
	}
	void AutoDetach() override {
		if (InterfacePtr<ISubject> subject(List(), IID_ISUBJECT); subject)
			subject->DetachObserver(this, IID_ISTRINGLISTCONTROLDATA, IID_ISELECTABLEDIALOGOBSERVER);
	}
	void Update(const ClassID&, ISubject*, const PMIID& protocol, void*) override {
		if (protocol != IID_ISTRINGLISTCONTROLDATA) return;
		InterfacePtr<IDropDownListController> list(List(), IID_IDROPDOWNLISTCONTROLLER);
		InterfacePtr<ISelectableDialog> dialog(this, IID_ISELECTABLEDIALOG);
		// SelectPanel checks the range, so a list with nothing chosen needs no test here.
		if (list && dialog) dialog->SelectPanel(list->GetSelected());
	}

private:
	IControlView* List() const {
		InterfacePtr<IPanelControlData> widgets(this, IID_IPANELCONTROLDATA);
		return widgets ? widgets->FindWidget(kSelectableDialogPanelListWidgetID, 9999) : nullptr;
	}
};

}  // namespace

// The dialog's own controller comes first, then those of the panels in order, which is also the
// order of filling, validating and applying. Counting the panels makes them, so Open has the
// plug-ins' panels in place before the fields are filled. A plain dialog gives at most its own
// controller.
std::vector<InterfacePtr<IDialogController>> ControllersOf(IPMUnknown* dialogBoss) {
	std::vector<InterfacePtr<IDialogController>> controllers;
	if (InterfacePtr<IDialogController> own(dialogBoss, IID_IDIALOGCONTROLLER); own) controllers.push_back(own);
	InterfacePtr<ISelectableDialog> dialog(dialogBoss, IID_ISELECTABLEDIALOG);
	for (int32 n = 0; dialog && n < dialog->CountPanels(); ++n)
		if (InterfacePtr<IDialogController> panel(dialog->GetNthPanel(n), IID_IDIALOGCONTROLLER); panel)
			controllers.push_back(panel);
	return controllers;
}

// A widget outside the panels, or a dialog that is not selectable, leaves the selection as it is.
void ShowPanelHolding(IPMUnknown* dialogBoss, const WidgetID& widget) {
	InterfacePtr<ISelectableDialog> dialog(dialogBoss, IID_ISELECTABLEDIALOG);
	for (int32 n = 0; dialog && n < dialog->CountPanels(); ++n) {
		InterfacePtr<IPanelControlData> panel(dialog->GetNthPanel(n), IID_IPANELCONTROLDATA);
		if (panel && panel->FindWidget(widget, 9999)) {
			dialog->SelectPanel(n);
			return;
		}
	}
}

WidgetDef LayoutWidget(WidgetKind kind, const WidgetID& id, PMRect frame, std::string text) {
	return WidgetDef{.id = id, .kind = kind, .frame = frame, .text = std::move(text)};
}

ViewDef SelectableDialogLayout(RsrcID rsrc, const WidgetID& root, const ClassID& boss, const std::string& title,
							   WidgetDef ownPanel, const std::string& okTitle) {
	// The margins leave room for the list above and the buttons below. An own panel of 340 by 160
	// makes a dialog of 360 by 240, and the holder's frame (10, 40, 350, 200) is again 340 by 160.
	const PMReal width = ownPanel.frame.Width() + 20, height = ownPanel.frame.Height() + 80;
	// This boss adds text data to a group panel, which is where GetNthPanelName finds the name for
	// the list.
	ownPanel.boss = kSelectableDialogPanelBoss;
	WidgetDef panels = LayoutWidget(WidgetKind::kGroup, kSelectableDialogPanelsWidgetID,
									PMRect(10, 40, width - 10, height - 40));
	panels.children = {std::move(ownPanel)};
	WidgetDef dialog = LayoutWidget(WidgetKind::kDialog, root, PMRect(0, 0, width, height), title);
	dialog.boss = boss;
	dialog.children = {
		LayoutWidget(WidgetKind::kDropDownList, kSelectableDialogPanelListWidgetID, PMRect(10, 10, 200, 30)), panels,
		LayoutWidget(WidgetKind::kButton, kOKButtonWidgetID, PMRect(width - 180, height - 30, width - 100, height - 10),
					 okTitle),
		LayoutWidget(WidgetKind::kButton, kCancelButton_WidgetID, PMRect(width - 90, height - 30, width - 10, height - 10),
					 "Cancel")};
	return ViewDef{rsrc, dialog};
}

// The pointer is empty when there is no session, application or dialog manager, or when the view
// is not found, so callers test it before use.
InterfacePtr<IDialog> NewModalDialog(RsrcID rsrc, const PluginID& plugin) {
	ISession* session = GetExecutionContextSession();
	InterfacePtr<IApplication> app(session ? session->QueryApplication() : nullptr);
	InterfacePtr<IDialogMgr> dialogs(app, IID_IDIALOGMGR);
	if (!dialogs) return InterfacePtr<IDialog>();
	return InterfacePtr<IDialog>(dialogs->CreateNewDialog(
		RsrcSpec(MLocaleSetting::GetLocale(), plugin, kViewRsrcType, rsrc), IDialog::kMovableModal));
}

void EndFieldEntry(IPMUnknown* dialogBoss) {
	KeyBoardImpl* keyboard = HostKeyBoard();
	IPMUnknown* focus = keyboard ? keyboard->Focus() : nullptr;
	// A field of another dialog or window keeps its unfinished text; only a focus inside this
	// dialog is committed.
	if (!focus || !IsWithin(focus, dialogBoss)) return;
	if (EditBoxText* text = EditBoxTextOf(focus)) text->Commit();
}

}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(host::ui::SelectableDialogImpl, kSelectableDialogImpl);
REGISTER_PMINTERFACE(host::ui::SelectableDialogObserver, kSelectableDialogObserverImpl);

// Without the text data added here a group panel would have no title, and its row in the list
// would be empty.
static const host::HostResourceRegistrar gSelectableDialogPanel({ClassDef{
	kSelectableDialogPanelBoss, kGroupPanelWidgetBoss, {{IID_ITEXTCONTROLDATA, kTextControlDataImpl}}, "kSelectableDialogPanelBoss"}});
