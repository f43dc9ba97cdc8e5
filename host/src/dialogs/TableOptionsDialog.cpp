/*
 * Builds a dialog whose five panels lie on top of each other and shows one of them on request. A
 * service provider boss offers the creator, which builds the widgets from a layout and hands out
 * their IDialog; the switcher sits on the dialog's own boss and so reaches the panels directly.
 * One table of panels feeds both the layout and the switching, which keeps the two in step. The
 * switcher must be given its service and then be prepared before it switches anything.
 */
#include <array>

#include "CPMUnknown.h"
#include "CServiceProvider.h"
#include "DialogIDs.h"
#include "IControlView.h"
#include "IDialog.h"
#include "IDialogCreator.h"
#include "IDialogSwitcher.h"
#include "IPanelControlData.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"
#include "TableOptionsDialogIDs.h"
#include "ViewResources.h"
#include "core/HostResourceRegistrar.h"
#include "widgets/WidgetFactory.h"
#include "widgets/Windows.h"

// The host's table options dialog: its five panels stand in its layout, each a group that names what it sets; the
// switcher shows one of them alone. What the panels set is the host's business and not kept here.
namespace host {
namespace ui {

namespace {

struct Panel {
	WidgetID id;
	const char* name;
};

// A new panel needs a row here and a higher array count; with a count above the number of rows,
// the rows left over would have a null name.
constexpr std::array<Panel, 5> kPanels{{{kTableOptionsPanel1WidgetID, "Table Setup"},
										{kTableOptionsPanel2WidgetID, "Row Strokes"},
										{kTableOptionsPanel3WidgetID, "Column Strokes"},
										{kTableOptionsPanel4WidgetID, "Fills"},
										{kTableOptionsPanel5WidgetID, "Headers and Footers"}}};

WidgetDef Layout() {
	WidgetDef root{.id = kTableOptionsDialogWidgetID, .kind = WidgetKind::kDialog, .frame = PMRect(0, 0, 400, 200),
				   .text = "Table Options", .visible = false};
	// All panels share one frame and start hidden, so none is seen until the switcher shows it.
	// The frame ends at 150, above the buttons that start at 165.
	for (const Panel& panel : kPanels)
		root.children.push_back(WidgetDef{.id = panel.id,
										  .kind = WidgetKind::kGroup,
										  .frame = PMRect(10, 10, 390, 150),
										  .children = {WidgetDef{.kind = WidgetKind::kStaticText,
																 .frame = PMRect(0, 0, 380, 20),
																 .text = panel.name}},
										  .visible = false});
	// The buttons are children of the dialog and not of a panel, so they stay when the panels
	// change.
	root.children.push_back(
		WidgetDef{.id = kOKButtonWidgetID, .kind = WidgetKind::kButton, .frame = PMRect(220, 165, 300, 185), .text = "OK"});
	root.children.push_back(WidgetDef{
		.id = kCancelButton_WidgetID, .kind = WidgetKind::kButton, .frame = PMRect(310, 165, 390, 185), .text = "Cancel"});
	return root;
}

class TableOptionsDialogProvider final : public CServiceProvider {
public:
	using CServiceProvider::CServiceProvider;
	ServiceID GetServiceID() override { return kSelectableDialogService; }
};

class TableOptionsDialogCreator final : public CPMUnknown<IDialogCreator> {
public:
	using CPMUnknown::CPMUnknown;
	IDialog* CreateDialog() override {
		Windows* windows = Windows::Get();
		if (!windows) return nullptr;
		windows->CollectClosedWindows();
		InterfacePtr<IControlView> view(BuildWidget(windows->DataBase(), Layout(), kTableOptionsDialogBoss));
		InterfacePtr<IDialog> dialog(view, IID_IDIALOG);
		if (!dialog) {
			// Without an IDialog there is nothing to hand out, so the widgets are deleted and not
			// left behind in the windows' database.
			DeleteWidget(view);
			return nullptr;
		}
		// Gives up the pointer's reference without releasing it: the caller now owns it and has to
		// release it.
		return dialog.forget();
	}
};

class DialogSwitcher final : public CPMUnknown<IDialogSwitcher> {
public:
	using CPMUnknown::CPMUnknown;

	// Only the service is kept; the three interface IDs are ignored. A changed service counts from
	// the next PrepareDialogs() on.
	void SetDialogServiceID(const ServiceID& panels, const PMIID&, const PMIID&, const PMIID&) override {
		fService = panels;
	}
	// For a service other than the table options panels the switcher stays unprepared, and
	// switching then does nothing.
	void PrepareDialogs() override { fPrepared = fService == kTableOptionsPanelService; }
	void SwitchDialogPanelByID(const WidgetID& panel) override {
		InterfacePtr<IPanelControlData> widgets(this, IID_IPANELCONTROLDATA);
		// A panel that is not found leaves both the visible panel and fCurrent as they were. The
		// search goes one level deep, where Layout() puts the panels.
		if (!fPrepared || !widgets || !widgets->FindWidget(panel, 1)) return;
		// Each panel is told to show or hide, so the one shown before need not be known: switching
		// to "Fills" shows that one and hides the other four.
		for (const Panel& each : kPanels)
			if (IControlView* view = widgets->FindWidget(each.id, 1)) view->Show(each.id == panel ? kTrue : kFalse);
		fCurrent = panel;
	}
	WidgetID GetCurrentPanel() const override { return fCurrent; }

private:
	ServiceID fService = kInvalidService;
	bool fPrepared = false;
	// Stays invalid until the first switch that succeeds.
	WidgetID fCurrent = kInvalidWidgetID;
};

}  // namespace

}  // namespace ui
}  // namespace host

REGISTER_PMINTERFACE(host::ui::TableOptionsDialogProvider, kTableOptionsDialogProviderImpl);
REGISTER_PMINTERFACE(host::ui::TableOptionsDialogCreator, kTableOptionsDialogCreatorImpl);
REGISTER_PMINTERFACE(host::ui::DialogSwitcher, kDialogSwitcherImpl);

// The dialog's class adds only the switcher; the IDialog and IPanelControlData asked of it come
// from kDialogBoss.
static const host::HostResourceRegistrar gTableOptionsDialogClasses({
	ClassDef{kTableOptionsDialogProviderBoss,
			 kInvalidClass,
			 {{IID_IK2SERVICEPROVIDER, kTableOptionsDialogProviderImpl}, {IID_IDIALOGCREATOR, kTableOptionsDialogCreatorImpl}},
			 "kTableOptionsDialogProviderBoss"},
	ClassDef{kTableOptionsDialogBoss, kDialogBoss, {{IID_IDIALOGSWITCHER, kDialogSwitcherImpl}}, "kTableOptionsDialogBoss"},
});
