/*
 * Supplies a small plug-in for menu tests: a component that records the calls made to it, a
 * dynamic menu filled from a list, and the actions, menus and panel that use them. Resources
 * describes the plug-in to the host, and the registrations at the end tie the implementation IDs
 * in that description to the two classes. Both classes work on the one MenuFakeState, where a test
 * sets the dynamic items and reads back calls and rebuilds. The dynamic items belong to the same
 * component boss, so carrying one out is recorded like any other action.
 */
#include "MenuFakes.h"

#include "CActionComponent.h"
#include "CPMUnknown.h"
#include "IActionManager.h"
#include "IActionStateList.h"
#include "IApplication.h"
#include "IDynamicMenu.h"
#include "IMenuManager.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "PlugInRegistration.h"

namespace menufakes {

namespace {

// Each ID appears in the class table of Resources and in a registration at the end of the file;
// the two uses must agree for the host to make the right class.
constexpr ImplementationID kFakeComponentImpl{0x9BD0};
constexpr ImplementationID kFakeDynamicMenuImpl{0x9BD1};

// Answers by action ID, so that a test picks a behaviour by picking an action: enabled, disabled,
// renamed, given an empty name or left alone.
class FakeComponent : public CActionComponent {
public:
	explicit FakeComponent(IPMUnknown* boss) : CActionComponent(boss) {}
	void UpdateActionStates(IActiveContext* context, IActionStateList* list, SysPoint where, IPMUnknown* widget) override {
		// Of the context only its presence is kept, while widget and position are stored as they
		// came.
		MenuFakeState::Call call{"update", {}, {}, context != nullptr, widget, where};
		for (int32 i = 0; i < list->Length(); ++i) {
			const ActionID action = list->GetNthAction(i);
			call.actions.push_back(action);
			// Read before anything is set, so the record holds the states the host passed in, not
			// the ones chosen below.
			call.states.push_back(list->GetNthActionState(i));
			// Skipped after recording: the call is still seen, but the state and name stay as the
			// host gave them.
			if (action == kUntouchedCustom) continue;
			list->SetNthActionState(i, action == kDisabledByComponent ? IActionStateList::kDisabled_Unselected
																	  : IActionStateList::kEnabledAction);
			if (action == kRenamed) list->SetNthActionName(i, PMString("Renamed", PMString::kNoTranslateDuringCall));
			if (action == kCleared) list->SetNthActionName(i, PMString());
		}
		// Added once the loop is done, so one update of many actions makes one entry, with actions
		// and states at matching indexes.
		MenuFakeState::Get().calls.push_back(std::move(call));
	}
	void DoAction(IActiveContext* context, ActionID action, SysPoint where, IPMUnknown* widget) override {
		MenuFakeState::Get().calls.push_back(MenuFakeState::Call{"do", {action}, {}, context != nullptr, widget, where});
	}
};

// Adds one item per entry of the fakes' list, after taking away the items of the last build.
class FakeDynamicMenu : public CPMUnknown<IDynamicMenu> {
public:
	explicit FakeDynamicMenu(IPMUnknown* boss) : CPMUnknown<IDynamicMenu>(boss) {}
	// Ignores which action and widget asked for the rebuild and makes the whole menu anew from the
	// list.
	void RebuildMenu(ActionID, IPMUnknown*) override {
		MenuFakeState& state = MenuFakeState::Get();
		++state.rebuilds;
		ISession* session = GetExecutionContextSession();
		InterfacePtr<IApplication> application(session->QueryApplication());
		InterfacePtr<IActionManager> actions(application, IID_IACTIONMANAGER);
		InterfacePtr<IMenuManager> menus(actions, IID_IMENUMANAGER);
		// Needs no memory of the last build, because items get consecutive IDs: after a build of
		// three, the first three IDs are removed and the fourth is not valid, which ends the loop.
		// On a first build it ends at once. A gap in the numbering would leave later items behind.
		for (uint32 id = kDynamicFirst.Get(); actions->IsValidAction(ActionID(id)); ++id) {
			menus->RemoveMenuItem(PMString(kDynamicMenu), ActionID(id));
			actions->RemoveAction(ActionID(id), 0, kInvalidClass);
		}
		for (std::size_t i = 0; i < state.dynamicItems.size(); ++i) {
			const ActionID id(kDynamicFirst.Get() + static_cast<uint32>(i));
			actions->AddAction(kFakeComponentBoss, id, PMString(state.dynamicItems[i].c_str()), PMString("Fakes"), 0,
							   IActionManager::kAlwaysEnabled, kInvalidInterfaceID, 0);
			// The index serves as the position too, so the menu keeps the order of the list.
			menus->AddMenuItem(id, PMString(kDynamicMenu), static_cast<PMReal>(i), 0, 0);
		}
	}
};

}  // namespace

// Made on first use and kept until the process ends, so calls, rebuilds and items carry over from
// one test to the next unless they are reset.
MenuFakeState& MenuFakeState::Get() {
	static MenuFakeState state;
	return state;
}

std::vector<PlugInResources> Resources() {
	PlugInResources r;
	r.pluginID = kFakeMenuPluginID;
	r.name = "menu test fakes";
	// One boss carries both the component and the dynamic menu, which is why dynamicMenus below
	// can name it. The second boss has no interfaces, so its action has no component to turn to.
	r.classes = {
		ClassDef{kFakeComponentBoss, kInvalidClass,
				 {{IID_IACTIONCOMPONENT, kFakeComponentImpl}, {IID_IDYNAMICMENU, kFakeDynamicMenuImpl}},
				 "kFakeComponentBoss"},
		ClassDef{kUnmadeComponentBoss, kInvalidClass, {}, "kUnmadeComponentBoss"},
	};
	// With custom enabling the component sets the state in UpdateActionStates; the one action
	// below without it belongs to the boss that has no component.
	const int32 custom = IActionManager::kCustomEnabling;
	r.actions = {
		ActionDef{kFakeComponentBoss, kFirst, "qy14f7kFakeFirstKey", "Fakes", custom},
		ActionDef{kFakeComponentBoss, kSecond, "Second", "Fakes", custom},
		ActionDef{kFakeComponentBoss, kDisabledByComponent, "Disabled", "Fakes", custom},
		ActionDef{kFakeComponentBoss, kRenamed, "To be renamed", "Fakes", custom},
		ActionDef{kFakeComponentBoss, kUntouchedCustom, "Untouched", "Fakes", custom},
		ActionDef{kUnmadeComponentBoss, kOfUnmadeComponent, "Of no component", "Fakes", IActionManager::kAlwaysEnabled},
		ActionDef{kFakeComponentBoss, kInSubmenu, "Deeper", "Fakes", custom},
		ActionDef{kFakeComponentBoss, kCleared, "Keeps its name", "Fakes", custom},
		ActionDef{kFakeComponentBoss, kPopupItem, "Pop", "Fakes", custom},
	};
	// For example, kFirst at 10 comes before kSecond at 20 although it is listed later, and the
	// separators at 15 and 16 between them show as one. kFirst is also placed in the panel's menu,
	// so one action stands in two menus.
	r.menuItems = {
		// Out of order: the positions decide; separators collapse where nothing stands between them.
		MenuItemDef{kSecond, kMenu, 20},
		MenuItemDef{kFirst, kMenu, 10},
		MenuItemDef{kInvalidActionID, "Main:Fakes:-", 15},
		MenuItemDef{kInvalidActionID, "Main:Fakes:-", 16},
		MenuItemDef{kDisabledByComponent, kMenu, 30},
		MenuItemDef{kRenamed, kMenu, 31},
		MenuItemDef{kUntouchedCustom, kMenu, 32},
		MenuItemDef{kCleared, kMenu, 33},
		MenuItemDef{kInvalidActionID, kSubmenu, 25},
		MenuItemDef{kInSubmenu, kSubmenu, 1},
		MenuItemDef{kOfUnmadeComponent, kMenu, 40},
		MenuItemDef{kFirst, kPanelMenu, 1},
		MenuItemDef{kPopupItem, kPopupMenu, 1},
	};
	r.dynamicMenus = {DynamicMenuDef{kDynamicMenu, kFakeComponentBoss}};
	// Completed before the view is built, because the list of children takes a copy; a later
	// change to button would not reach the panel.
	WidgetDef button{.id = kPopupButton, .kind = WidgetKind::kPopupMenuButton, .frame = PMRect(110, 10, 130, 30)};
	button.popupMenu = kPopupMenu;
	button.associatedWidget = kPopupField;
	r.views = {ViewDef{kMenuPanelRsrcID,
					   WidgetDef{.id = kMenuPanelWidgetID,
								 .kind = WidgetKind::kPalettePanel,
								 .frame = PMRect(0, 0, 200, 100),
								 .children = {WidgetDef{.id = kPopupField, .kind = WidgetKind::kEditBox,
														.frame = PMRect(10, 10, 100, 30)},
											  button}}}};
	// The palette finds its view by the resource ID, and its widget ID is the same as that of the
	// view's root widget.
	r.palettes = {PaletteDef{kMenuPanelWidgetID, kInvalidClass, kMenuPanelRsrcID, "Menu panel", kPanelMenu}};
	// Gives the first action a name that differs from its key, so a test can tell a translated
	// menu name from a raw one.
	r.strings = {{"qy14f7kFakeFirstKey", "First"}, {"Fakes", "Fakes"}};
	return {r};
}

}  // namespace menufakes

// The registrations stand in the same file as the classes because an unnamed namespace hides those
// from other files.
REGISTER_PMINTERFACE(menufakes::FakeComponent, menufakes::kFakeComponentImpl);
REGISTER_PMINTERFACE(menufakes::FakeDynamicMenu, menufakes::kFakeDynamicMenuImpl);
