#pragma once

#include <string>
#include <vector>

#include "ActionIDs.h"
#include "IPMUnknown.h"
#include "PMPoint.h"
#include "PlugInResources.h"

// A fake action component with its actions and menus, and a dynamic menu, that the tests of the host's menus declare
// in their own resources.
namespace menufakes {

constexpr PluginID kFakeMenuPluginID{0x9BA0};
constexpr ClassID kFakeComponentBoss{0x9BA1};
constexpr ClassID kUnmadeComponentBoss{0x9BA2};  // declared with no IActionComponent
constexpr ClassID kFakePopupButtonBoss{0x9BA3};

constexpr ActionID kFirst{0x9BB0};
constexpr ActionID kSecond{0x9BB1};
constexpr ActionID kDisabledByComponent{0x9BB2};
constexpr ActionID kRenamed{0x9BB3};
constexpr ActionID kUntouchedCustom{0x9BB4};
constexpr ActionID kOfUnmadeComponent{0x9BB5};
constexpr ActionID kInSubmenu{0x9BB6};
constexpr ActionID kCleared{0x9BB7};
constexpr ActionID kPopupItem{0x9BB8};
constexpr ActionID kDynamicFirst{0x9BC0};  // the dynamic menu's items count up from here

// A panel with a field and a button that pops up kPopupMenu for it; the panel's menu is kPanelMenu.
constexpr WidgetID kMenuPanelWidgetID{0x9BE0};
constexpr WidgetID kPopupButton{0x9BE1};
constexpr WidgetID kPopupField{0x9BE2};
constexpr RsrcID kMenuPanelRsrcID = 400;

constexpr const char* kMenu = "Main:Fakes";
constexpr const char* kSubmenu = "Main:Fakes:More";
constexpr const char* kPanelMenu = "FakePanelMenu";
constexpr const char* kPopupMenu = "FakePopup";
constexpr const char* kDynamicMenu = "FakeDynamic";

// What the fakes were asked; reset by each test.
struct MenuFakeState {
	struct Call {
		std::string what;  // "update" or "do"
		std::vector<ActionID> actions;
		std::vector<int16> states;  // the states the host gave, for updates
		bool hadContext = false;
		IPMUnknown* widget = nullptr;
		PMPoint where;
	};
	std::vector<Call> calls;
	std::vector<std::string> dynamicItems;  // the dynamic menu's items as it rebuilds
	int32 rebuilds = 0;
	static MenuFakeState& Get();
	void Reset() { *this = MenuFakeState(); }
};

std::vector<PlugInResources> Resources();

}  // namespace menufakes
