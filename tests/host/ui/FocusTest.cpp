/*
 * Checks which widget holds the key focus, how it moves and when it may not. Each test starts with
 * the fake panel shown, moves the focus by clicks, Tab or the keyboard interface, and reads it
 * back through FocusedWidget. The log in State() tells a focus that moved with messages from one
 * that was lost silently, so tests clear it just before the step they measure. The refuseFocus
 * flag there makes the focused edit box decline to let go.
 */
#include <string>
#include <vector>

#include "IApplication.h"
#include "IControlView.h"
#include "IKeyBoard.h"
#include "IKeyFocus.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "UIFixture.h"

using namespace uifakes;

namespace {

class FocusTest : public UIFixture {
protected:
	void SetUp() override {
		// The base has to run first, as the next line already uses the user. If the panel cannot
		// be shown, the fatal failure here keeps the test body from running.
		UIFixture::SetUp();
		ASSERT_TRUE(user->ShowPanel(kFakePanelWidgetID));
	}
};

}  // namespace

TEST_F(FocusTest, TheKeyboardNamesTheWidgetWithTheFocus) {
	ASSERT_TRUE(user->Focus(kFakePanelWidgetID, kFieldB));
	InterfacePtr<IApplication> app(host->Session()->QueryApplication());
	InterfacePtr<IKeyBoard> keyboard(app, IID_IKEYBOARD);
	ASSERT_NE(keyboard, nullptr);
	InterfacePtr<IKeyFocus> focus(keyboard->QueryKeyFocus());
	ASSERT_NE(focus, nullptr);
	InterfacePtr<IKeyFocus> widget(focus, IID_IKEYFOCUS);
	// The focus comes back as an interface without an ID, so the widget is identified through its
	// control view.
	InterfacePtr<IControlView> view(widget, IID_ICONTROLVIEW);
	ASSERT_NE(view, nullptr);
	EXPECT_EQ(view->GetWidgetID(), kFieldB);
	EXPECT_TRUE(focus->HasKeyFocus());
	// Null takes the focus away without giving it to another widget, and the query then returns
	// null as well.
	ASSERT_TRUE(keyboard->SetKeyFocus(nullptr));
	EXPECT_EQ(keyboard->QueryKeyFocus(), nullptr);
}

TEST_F(FocusTest, TheFocusMovesWithMessagesToTheOldWidgetAndTheNew) {
	ASSERT_TRUE(user->Focus(kFakePanelWidgetID, kFieldA));
	ASSERT_TRUE(user->Focus(kFakePanelWidgetID, kFieldB));
	// The first entry comes from focusing kFieldA, when no widget had to be asked. The move then
	// goes in a fixed order: the old widget is asked, told of its loss, and after that the new one
	// is told of its gain.
	EXPECT_EQ(State().log, (std::vector<std::string>{Heard(kFieldA, IID_IKEYFOCUS, kGotKeyFocusMessage),
													  "asked: lets go",
													  Heard(kFieldA, IID_IKEYFOCUS, kLostKeyFocusMessage),
													  Heard(kFieldB, IID_IKEYFOCUS, kGotKeyFocusMessage)}));
	EXPECT_EQ(user->FocusedWidget(), kFieldB);
	State().log.clear();
	ASSERT_TRUE(user->Focus(kFakePanelWidgetID, kFieldB));
	EXPECT_TRUE(State().log.empty()) << "the widget with the focus is told nothing again";
}

TEST_F(FocusTest, AWidgetUnwillingToGiveUpTheFocusKeepsIt) {
	ASSERT_TRUE(user->Focus(kFakePanelWidgetID, kFieldA));
	// Set after kFieldA has the focus, since the widget that holds it is the one asked.
	State().refuseFocus = true;
	State().log.clear();
	EXPECT_FALSE(user->Focus(kFakePanelWidgetID, kFieldB));
	EXPECT_EQ(user->FocusedWidget(), kFieldA);
	EXPECT_EQ(State().log, std::vector<std::string>{"asked: keeps the focus"}) << "the click on the other box is lost";
	// Moving the focus out of the panel to the document asks the same widget and is refused in the
	// same way.
	EXPECT_FALSE(user->FocusDocument());
	EXPECT_EQ(user->FocusedWidget(), kFieldA);
	user->Type("x");
	EXPECT_EQ(user->ReadWidget(kFakePanelWidgetID, kFieldA)->text, "x") << "the keys still go to it";

	State().refuseFocus = false;
	EXPECT_TRUE(user->Focus(kFakePanelWidgetID, kFieldB));
	EXPECT_EQ(user->FocusedWidget(), kFieldB);
}

TEST_F(FocusTest, AClickOnAButtonLeavesTheFocusInTheEditBox) {
	ASSERT_TRUE(user->Focus(kFakePanelWidgetID, kFieldA));
	// With refusal on, a click that tried to move the focus would leave an "asked" entry in the
	// log. The two state messages alone show that none did; the tree click adds no entry.
	State().refuseFocus = true;
	State().log.clear();
	ASSERT_TRUE(user->Click(kFakePanelWidgetID, kButton));
	ASSERT_TRUE(user->Click(kFakePanelWidgetID, kCheckBox));
	ASSERT_TRUE(user->Click(kFakePanelWidgetID, kTree));
	EXPECT_EQ(user->FocusedWidget(), kFieldA);
	EXPECT_EQ(State().log, (std::vector<std::string>{Heard(kButton, IID_ITRISTATECONTROLDATA, kTrueStateMessage),
													  Heard(kCheckBox, IID_ITRISTATECONTROLDATA, kTrueStateMessage)}))
		<< "the edit box is not even asked";
}

TEST_F(FocusTest, TheFocusLeavesAWidgetThatIsDisabledOrHiddenWithoutAWord) {
	struct Case {
		const char* what;
		// The widget acted on: either the focused field itself or the group around it. The focus
		// starts in kGroupField in each case.
		WidgetID changed;
		std::function<void(IControlView*)> act;
		std::function<void(IControlView*)> undo;
	};
	const std::vector<Case> cases{
		{"the field disabled", kGroupField, [](IControlView* v) { v->Disable(); }, [](IControlView* v) { v->Enable(); }},
		{"the field hidden", kGroupField, [](IControlView* v) { v->Hide(); }, [](IControlView* v) { v->Show(); }},
		{"its group disabled", kGroup, [](IControlView* v) { v->Disable(); }, [](IControlView* v) { v->Enable(); }},
		{"its group hidden", kGroup, [](IControlView* v) { v->Hide(); }, [](IControlView* v) { v->Show(); }},
	};
	for (const Case& c : cases) {
		ASSERT_TRUE(user->Focus(kFakePanelWidgetID, kGroupField)) << c.what;
		// Removes the message from gaining the focus, so that an empty log means the loss itself
		// was silent.
		State().log.clear();
		IControlView* changed = user->Widget(kFakePanelWidgetID, c.changed);
		c.act(changed);
		EXPECT_EQ(user->FocusedWidget(), kInvalidWidgetID) << c.what;
		EXPECT_TRUE(State().log.empty()) << c.what;
		// The next case must be able to focus the same field again, which a hidden or disabled
		// group would prevent.
		c.undo(changed);
	}
	ASSERT_TRUE(user->Focus(kFakePanelWidgetID, kGroupField));
	user->Widget(kFakePanelWidgetID, kNestedGroup)->Disable();
	EXPECT_EQ(user->FocusedWidget(), kGroupField) << "a group beside it changes nothing";
}

TEST_F(FocusTest, HidingThePanelTakesTheFocusFromItsWidgets) {
	ASSERT_TRUE(user->Focus(kFakePanelWidgetID, kFieldB));
	ASSERT_TRUE(user->HidePanel(kFakePanelWidgetID));
	EXPECT_EQ(user->FocusedWidget(), kInvalidWidgetID);
	EXPECT_FALSE(user->Focus(kFakePanelWidgetID, kFieldB)) << "a hidden panel takes no clicks";
}

TEST_F(FocusTest, TabMovesTheFocusAlongTheWidgetsThatWantIt) {
	ASSERT_TRUE(user->Focus(kFakePanelWidgetID, kFieldA));
	user->PressKey(testkit::UserInterface::Key::kTab);
	EXPECT_EQ(user->FocusedWidget(), kFieldB);
	user->PressKey(testkit::UserInterface::Key::kTab);
	// Tab does not stop at group borders: from kFieldB it goes on to a field inside a group. With
	// Shift it returns one step, to kFieldB.
	EXPECT_EQ(user->FocusedWidget(), kGroupField);
	Modifiers shift;
	shift.shift = true;
	user->PressKey(testkit::UserInterface::Key::kTab, shift);
	EXPECT_EQ(user->FocusedWidget(), kFieldB);
}
