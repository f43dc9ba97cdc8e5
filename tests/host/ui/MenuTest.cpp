/*
 * Drives the host's menus through a fake action component and a fake dynamic menu whose resources
 * the fixture adds to the host's. The tests open menus or choose items through UserMenus as a user
 * would, and the fakes note each request in the shared MenuFakeState: an "update" when states are
 * set, a "do" when an action is carried out. A test then compares the menu the user would see with
 * the calls noted. That state is one global object, so the fixture resets it before and after each
 * test; otherwise one test's calls would count in the next.
 */
#include <string>
#include <vector>

#include "CreateObject.h"
#include "IActionManager.h"
#include "IApplication.h"
#include "IMenuManager.h"
#include "ISession.h"
#include "IWidgetIDData.h"
#include "InterfacePtr.h"
#include "MenuFakes.h"
#include "UIFixture.h"
#include "UserMenus.h"
#include "menus/ActionManager.h"

using menufakes::MenuFakeState;
using testkit::MenuItemView;
using testkit::MenuView;
using testkit::UserMenus;

namespace {

class MenuTest : public UIFixture {
protected:
	// The fakes' resources are appended to the base fixture's, not put in their place, so the
	// uifakes panels are still there for the last test. Resources() returns a temporary that lives
	// until the loop ends, so its elements may be moved out.
	testkit::TestHostOptions Options() override {
		testkit::TestHostOptions options = UIFixture::Options();
		for (PlugInResources& r : menufakes::Resources()) options.resources.push_back(std::move(r));
		return options;
	}
	void SetUp() override {
		// Reset before the base's SetUp, so that whatever the fakes are asked during it stays
		// noted.
		MenuFakeState::Get().Reset();
		UIFixture::SetUp();
	}
	void TearDown() override {
		// The base goes first, so that calls noted while it tears down are wiped as well.
		UIFixture::TearDown();
		MenuFakeState::Get().Reset();
	}

	// Hands out a borrowed pointer: the InterfacePtr gives its reference back on return, so
	// callers must neither release the result nor keep it beyond the application's life.
	IActionManager* Actions() {
		InterfacePtr<IApplication> application(host->Session()->QueryApplication());
		InterfacePtr<IActionManager> actions(application, IID_IACTIONMANAGER);
		return actions.get();  // the application keeps it
	}
	// The menu manager is queried from the action manager's own object; the result is borrowed in
	// the same way.
	IMenuManager* Menus() {
		InterfacePtr<IMenuManager> menus(Actions(), IID_IMENUMANAGER);
		return menus.get();
	}
	// Returns copies in the order the calls were made, so a result taken earlier does not grow
	// with later calls.
	std::vector<MenuFakeState::Call> Calls(const std::string& what) const {
		std::vector<MenuFakeState::Call> found;
		for (const auto& call : MenuFakeState::Get().calls)
			if (call.what == what) found.push_back(call);
		return found;
	}
};

// Turns a menu into plain strings, so that one comparison covers the order, names and kinds of its
// items. Submenus show only as "More >": what they hold, and whether items are enabled, must be
// checked separately.
std::vector<std::string> Names(const std::vector<MenuItemView>& items) {
	std::vector<std::string> names;
	for (const MenuItemView& item : items)
		names.push_back(item.kind == MenuItemView::Kind::kSeparator ? "-"
						: item.kind == MenuItemView::Kind::kSubMenu ? item.name + " >"
																	: item.name);
	return names;
}

}  // namespace

TEST_F(MenuTest, ActionsComeFromTheResourcesAndCanBeAddedAndRemoved) {
	IActionManager* actions = Actions();
	ASSERT_TRUE(actions);
	EXPECT_TRUE(actions->IsValidAction(menufakes::kFirst));
	// The action manager gives the name as the resource has it, untranslated; the opened menu
	// shows "First" for the same action.
	EXPECT_EQ(actions->GetActionName(menufakes::kFirst).GetUTF8String(), "qy14f7kFakeFirstKey");
	EXPECT_EQ(actions->GetActionComponent(menufakes::kSecond), menufakes::kFakeComponentBoss);
	EXPECT_FALSE(actions->IsValidAction(ActionID(0x9BFF)));

	actions->AddAction(menufakes::kFakeComponentBoss, ActionID(0x9BFF), PMString("Late"), PMString("Fakes"), 0,
					   IActionManager::kAlwaysEnabled, kInvalidInterfaceID, 0);
	EXPECT_TRUE(actions->IsValidAction(ActionID(0x9BFF)));
	// Removing names the component: another's action of that ID stays.
	actions->RemoveAction(ActionID(0x9BFF), 0, menufakes::kUnmadeComponentBoss);
	EXPECT_TRUE(actions->IsValidAction(ActionID(0x9BFF)));
	// kInvalidClass ties the removal to no component, so the action goes although
	// kFakeComponentBoss owns it.
	actions->RemoveAction(ActionID(0x9BFF), 0, kInvalidClass);
	EXPECT_FALSE(actions->IsValidAction(ActionID(0x9BFF)));
}

TEST_F(MenuTest, AMenuShowsItsItemsByPositionAsTheComponentSetThem) {
	// Opening this menu logs a line about the component that cannot be made. The capture has to
	// end before another one starts, as only one may run at a time.
	testing::internal::CaptureStderr();
	const MenuView view = UserMenus::Open(menufakes::kMenu);
	EXPECT_NE(testing::internal::GetCapturedStderr().find("class 0x9BA2 cannot be made"), std::string::npos);
	ASSERT_TRUE(view.exists);
	EXPECT_EQ(view.title, "Fakes");
	// Two separators with nothing between them show as one.
	EXPECT_EQ(Names(view.items), (std::vector<std::string>{"First", "-", "Second", "More >", "Disabled", "Renamed",
															 "Untouched", "Keeps its name", "Of no component"}));
	const auto updates = Calls("update");
	ASSERT_EQ(updates.size(), 1u) << "one component, asked once for all its items";
	// The order is that of the menu read depth first: kInSubmenu stands between "Second" and
	// "Disabled", so opening the parent also updates its submenu's items in the same call. Of the
	// eight actions in the menu seven are asked about; the one of the unmade component is left
	// out.
	EXPECT_EQ(updates[0].actions,
			  (std::vector<ActionID>{menufakes::kFirst, menufakes::kSecond, menufakes::kInSubmenu,
									 menufakes::kDisabledByComponent, menufakes::kRenamed, menufakes::kUntouchedCustom,
									 menufakes::kCleared}));
	EXPECT_TRUE(updates[0].hadContext);
	EXPECT_EQ(updates[0].widget, nullptr);
	// The host's states come first: a custom-enabled action is disabled until its component says otherwise.
	EXPECT_EQ(updates[0].states, std::vector<int16>(7, 0));
	// These items went in with state 0, so the enabled ones show that the component's answer
	// reached the menu.
	EXPECT_TRUE(UserMenus::Find(view, menufakes::kFirst)->IsEnabled());
	EXPECT_FALSE(UserMenus::Find(view, menufakes::kDisabledByComponent)->IsEnabled());
	EXPECT_FALSE(UserMenus::Find(view, menufakes::kUntouchedCustom)->IsEnabled()) << "keeps the host's state";
	EXPECT_TRUE(UserMenus::Find(view, menufakes::kInSubmenu)->IsEnabled());
	// A component the host cannot make is not asked: its item keeps the host's state.
	EXPECT_TRUE(UserMenus::Find(view, menufakes::kOfUnmadeComponent)->IsEnabled());
	// The description goes into submenus, with two spaces of indent, and marks disabled items,
	// which Names() leaves out.
	EXPECT_EQ(testkit::DescribeMenu(view),
			  "First\n-\nSecond\nMore >\n  Deeper\nDisabled  (disabled)\nRenamed\nUntouched  (disabled)\n"
			  "Keeps its name\nOf no component\n");
}

TEST_F(MenuTest, ChoosingAnEnabledItemCarriesOutItsActionAndADisabledOneNothing) {
	testing::internal::CaptureStderr();
	// Items are found by the name the user sees, at any depth tried here: "Deeper" is in the
	// submenu, though the path given is the parent's.
	EXPECT_TRUE(UserMenus::Choose(menufakes::kMenu, "Deeper"));
	EXPECT_FALSE(UserMenus::Choose(menufakes::kMenu, "Disabled"));
	EXPECT_FALSE(UserMenus::Choose(menufakes::kMenu, "Untouched"));
	EXPECT_FALSE(UserMenus::Choose(menufakes::kMenu, "No such item"));
	testing::internal::GetCapturedStderr();
	const auto done = Calls("do");
	// Four choices, one call: neither the two disabled items nor the unknown name got as far as
	// the component.
	ASSERT_EQ(done.size(), 1u);
	EXPECT_EQ(done[0].actions, std::vector<ActionID>{menufakes::kInSubmenu});
	EXPECT_TRUE(done[0].hadContext);
	EXPECT_EQ(done[0].widget, nullptr);
}

TEST_F(MenuTest, AnActionTheHostCannotCarryOutIsRefusedWithALine) {
	host::menus::ActionManagerImpl* actions = host::menus::ActionManagerImpl::Get();
	ASSERT_TRUE(actions);
	struct Case {
		ActionID action;
		const char* line;
	};
	// Two ways to fail: an ID that no action has, and a known action whose component boss has no
	// IActionComponent. Each case has a capture of its own, so a line logged for one cannot
	// satisfy the other.
	for (const Case& c : {Case{ActionID(0x9BFE), "no action 0x9BFE is known"},
						  Case{menufakes::kOfUnmadeComponent, "cannot be made with interface"}}) {
		testing::internal::CaptureStderr();
		EXPECT_FALSE(actions->Perform(c.action));
		const std::string log = testing::internal::GetCapturedStderr();
		EXPECT_NE(log.find(c.line), std::string::npos) << log;
	}
	EXPECT_TRUE(Calls("do").empty());
}

TEST_F(MenuTest, ADynamicMenuIsRebuiltEachTimeItIsShown) {
	MenuFakeState::Get().dynamicItems = {"one", "two"};
	EXPECT_EQ(Names(UserMenus::Open(menufakes::kDynamicMenu).items), (std::vector<std::string>{"one", "two"}));
	MenuFakeState::Get().dynamicItems = {"three"};
	// Only "three" is left: a rebuild replaces the earlier items and does not add to them.
	EXPECT_EQ(Names(UserMenus::Open(menufakes::kDynamicMenu).items), std::vector<std::string>{"three"});
	EXPECT_EQ(MenuFakeState::Get().rebuilds, 2);
	// The first showing used 0x9BC0 and 0x9BC1, the second only 0x9BC0. The action of the item
	// that went must be gone too, not just its place in the menu.
	EXPECT_FALSE(Actions()->IsValidAction(ActionID(menufakes::kDynamicFirst.Get() + 1)));
}

TEST_F(MenuTest, MenuItemsAreAddedOnceAndRemovedByPath) {
	IMenuManager* menus = Menus();
	const PMString path(menufakes::kPanelMenu);
	menus->AddMenuItem(menufakes::kSecond, path, 0.5, 0, 0);
	// The same action at the same path again, with another position: no second entry appears, and
	// "Second" stays ahead of "First".
	menus->AddMenuItem(menufakes::kSecond, path, 3, 0, 0);
	EXPECT_EQ(Names(UserMenus::Open(menufakes::kPanelMenu).items), (std::vector<std::string>{"Second", "First"}));
	menus->RemoveMenuItem(path, menufakes::kSecond);
	EXPECT_FALSE(menus->HasMenuItem(path, menufakes::kSecond));
	EXPECT_TRUE(menus->HasMenuItem(path, menufakes::kFirst));
	// A separator has a path of its own.
	menus->AddMenuItem(ActionID(0x9BFD), PMString("FakePanelMenu:-"), 2, 0, 0);
	EXPECT_TRUE(menus->HasMenuItem(PMString("FakePanelMenu:-"), ActionID(0x9BFD)));
	menus->RemoveMenuItem(PMString("FakePanelMenu:-"), ActionID(0x9BFD));
	EXPECT_FALSE(menus->HasMenuItem(PMString("FakePanelMenu:-"), ActionID(0x9BFD)));
}

TEST_F(MenuTest, APopUpComesUpForItsWidgetAndGoesWithTheUsersNextAction) {
	ASSERT_TRUE(user->ShowPanel(menufakes::kMenuPanelWidgetID));
	// The click returns with the pop-up still open, so the test can look at it before choosing.
	ASSERT_TRUE(user->Click(menufakes::kMenuPanelWidgetID, menufakes::kPopupButton));
	ASSERT_TRUE(UserMenus::PopUp());
	EXPECT_EQ(Names(UserMenus::PopUp()->items), std::vector<std::string>{"Pop"});
	IControlView* button = user->Widget(menufakes::kMenuPanelWidgetID, menufakes::kPopupButton);
	const auto updates = Calls("update");
	ASSERT_EQ(updates.size(), 1u);
	EXPECT_TRUE(IsSameObject(updates[0].widget, button)) << "the states are set for the invoking widget";
	// The component is handed the button, not the field. The button's widget ID data names the
	// field it serves, and that is how an action can find it.
	InterfacePtr<IWidgetIDData> field(button, IID_IWIDGETIDDATA);
	ASSERT_TRUE(field);
	EXPECT_EQ(field->Get(), menufakes::kPopupField);

	EXPECT_TRUE(UserMenus::ChooseFromPopUp("Pop"));
	ASSERT_EQ(Calls("do").size(), 1u);
	// The action is carried out for the same widget as the update, although the pop-up is closed
	// by the choice.
	EXPECT_TRUE(IsSameObject(Calls("do")[0].widget, button));
	EXPECT_FALSE(UserMenus::PopUp()) << "choosing closes the pop-up";

	// Popped up again, as the choice above closed the first one; this time the user moves to the
	// field instead of choosing.
	user->Click(menufakes::kMenuPanelWidgetID, menufakes::kPopupButton);
	ASSERT_TRUE(UserMenus::PopUp());
	user->Focus(menufakes::kMenuPanelWidgetID, menufakes::kPopupField);
	EXPECT_FALSE(UserMenus::PopUp()) << "any other action closes it";
	EXPECT_FALSE(UserMenus::ChooseFromPopUp("Pop"));

	testing::internal::CaptureStderr();
	// A menu name that nothing declares gives false. The log is captured only to keep it out of
	// the test's output.
	EXPECT_FALSE(Menus()->PopUpMenu(PMString("NoSuchMenu"), PMPoint(), PMPoint(), 1, nullptr));
	testing::internal::GetCapturedStderr();
}

TEST_F(MenuTest, APanelsMenuIsNamedByItsPalette) {
	ASSERT_TRUE(user->ShowPanel(menufakes::kMenuPanelWidgetID));
	// The test gives only the panel's ID; the menu that opens is kPanelMenu, whose one item is
	// "First".
	EXPECT_EQ(Names(UserMenus::OpenPanelMenu(menufakes::kMenuPanelWidgetID).items), std::vector<std::string>{"First"});
	EXPECT_TRUE(UserMenus::ChoosePanelMenuItem(menufakes::kMenuPanelWidgetID, "First"));
	EXPECT_FALSE(UserMenus::OpenPanelMenu(uifakes::kFakePanelWidgetID).exists) << "a panel without a menu";
}
