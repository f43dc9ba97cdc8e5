// Icon buttons that keep an on/off state: each click flips it, as the user sees it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogFixture.h"
#include "DialogIDs.h"
#include "ITriStateControlData.h"
#include "InterfacePtr.h"
#include "NumoUIID.h"

namespace {

constexpr PluginID kTestPlugin{0x9BA0};
constexpr ClassID kNoStateButtonBoss{0x9BA1};
constexpr WidgetID kTestDialog{0x9BA2};
constexpr WidgetID kToggle{0x9BA3};
constexpr WidgetID kNoState{0x9BA4};
constexpr RsrcID kTestDialogRsrcID = 300;

// A dialog with one of the plug-in's tri-state icon buttons, and a button that carries the plug-in's handler but
// keeps no state.
PlugInResources TestDialog() {
	PlugInResources r;
	r.pluginID = kTestPlugin;
	r.name = "icon button test";
	// The class adds the plug-in's event handler to the basic widget and nothing else, so a click
	// reaches the handler but its query for ITriStateControlData finds no interface.
	r.classes.push_back(ClassDef{kNoStateButtonBoss, kWidgetBoss, {{IID_IEVENTHANDLER, kNumoUIIconButtonEventHandlerImpl}}, "kNoStateButtonBoss"});
	WidgetDef root{.id = kTestDialog, .kind = WidgetKind::kDialog, .frame = PMRect(0, 0, 200, 100)};
	root.children = {
		WidgetDef{.id = kToggle, .kind = WidgetKind::kTriStateIconButton, .frame = PMRect(10, 10, 30, 30), .boss = kNumoUITriStateIconButtonBoss},
		WidgetDef{.id = kNoState, .kind = WidgetKind::kIconButton, .frame = PMRect(40, 10, 60, 30), .boss = kNoStateButtonBoss},
	};
	r.views.push_back(ViewDef{kTestDialogRsrcID, root});
	return r;
}

// Fakes supplies the plug-in that holds the dialog's layout, and SetUp opens the dialog under that
// plug-in's ID instead of the default one. The base SetUp has to run first, since it creates the
// user interface that opens dialogs.
class IconButtonTest : public DialogFixture {
protected:
	std::vector<PlugInResources> Fakes() const override { return {TestDialog()}; }
	void SetUp() override {
		DialogFixture::SetUp();
		ASSERT_TRUE(Open(kTestDialogRsrcID, false, kTestPlugin));
	}
	// The pointer is returned without a reference of its own, so use it while the dialog is open
	// and do not keep it.
	ITriStateControlData* Toggle() const {
		InterfacePtr<ITriStateControlData> state(ui->Widget(kTestDialog, kToggle), IID_ITRISTATECONTROLDATA);
		return state.get();  // the widget keeps it
	}
};

}  // namespace

TEST_F(IconButtonTest, EachClickFlipsTheState) {
	using S = ITriStateControlData;
	struct Case {
		S::TriState before, afterOne, afterTwo;
	} cases[] = {
		{S::kUnselected, S::kSelected, S::kUnselected},
		{S::kSelected, S::kUnselected, S::kSelected},
		{S::kIndeterminate, S::kSelected, S::kUnselected},
	};
	// Two clicks per case show that an indeterminate button first becomes selected and from then
	// on alternates like the others. The state is set directly before each case, so no case
	// depends on the last.
	for (const Case& c : cases) {
		Toggle()->SetState(c.before, kTrue, kFalse);
		ASSERT_TRUE(ui->Click(kTestDialog, kToggle));
		EXPECT_EQ(Toggle()->GetState(), c.afterOne) << c.before;
		ASSERT_TRUE(ui->Click(kTestDialog, kToggle));
		EXPECT_EQ(Toggle()->GetState(), c.afterTwo) << c.before;
	}
	// The last case ends unselected, which is the value expected here; reordering the cases can
	// change it.
	EXPECT_EQ(ui->ReadWidget(kTestDialog, kToggle)->state, S::kUnselected) << "the user sees the state";
}

// The handler logs the missing interface and gives up on the click. The dialog still being open
// shows that the click did no further harm.
TEST_F(IconButtonTest, AButtonWithoutAStateTakesTheClickAndLogsIt) {
	ASSERT_TRUE(ui->Click(kTestDialog, kNoState));
	EXPECT_TRUE(LogHas("triStateControlData == nil"));
	EXPECT_TRUE(ui->IsDialogOpen());
}
