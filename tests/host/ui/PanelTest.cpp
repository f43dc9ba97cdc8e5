/*
 * Shows, hides, resizes and searches one fake panel and checks what the host does with its
 * observers, widgets, states and sizes. The tests act through the fixture's user object and look
 * at the result through IPalettePanelUtils or the widgets' own interfaces, while State() counts
 * how often the fake's observers were attached and detached. The host makes no panel before it is
 * shown, so a test that reaches into the panel shows it first.
 */
#include "CreateObject.h"
#include "DialogIDs.h"
#include "IControlView.h"
#include "IPalettePanelUtils.h"
#include "IPanelControlData.h"
#include "ISubject.h"
#include "IWidgetParent.h"
#include "InterfacePtr.h"
#include "UIFixture.h"
#include "UtilsBoss.h"

using namespace uifakes;

using PanelTest = UIFixture;

namespace {

// Gives -1 for a widget without a subject, so that a missing subject is not taken for one with no
// observers.
int32 Attachments(testkit::UserInterface& user, const WidgetID& widget, const PMIID& protocol) {
	InterfacePtr<ISubject> subject(user.Widget(kFakePanelWidgetID, widget), IID_ISUBJECT);
	return subject ? subject->CountAttachments(protocol) : -1;
}

}  // namespace

TEST_F(PanelTest, ShowingAttachesTheObserversAndHidingDetachesThem) {
	EXPECT_EQ(Utils<IPalettePanelUtils>()->QueryPanelByWidgetID(kFakePanelWidgetID), nullptr)
		<< "a panel never shown is not made";
	ASSERT_TRUE(user->ShowPanel(kFakePanelWidgetID));
	EXPECT_EQ(State().attaches, 1);
	// Attachments are counted by protocol: one attach covers both the button and the tree, each
	// under its own.
	EXPECT_EQ(Attachments(*user, kButton, IID_ITRISTATECONTROLDATA), 1);
	EXPECT_EQ(Attachments(*user, kTree, IID_ITREEVIEWCONTROLLER), 1);

	EXPECT_TRUE(user->ShowPanel(kFakePanelWidgetID));
	EXPECT_EQ(State().attaches, 1) << "showing a shown panel attaches nothing more";

	ASSERT_TRUE(user->HidePanel(kFakePanelWidgetID));
	EXPECT_EQ(State().detaches, 1);
	// 0 and not -1: the hidden panel keeps its widgets and their subjects, and only the observers
	// have gone.
	EXPECT_EQ(Attachments(*user, kButton, IID_ITRISTATECONTROLDATA), 0);
	EXPECT_EQ(Attachments(*user, kFieldA, IID_IKEYFOCUS), 0);
	InterfacePtr<IPanelControlData> hidden(Utils<IPalettePanelUtils>()->QueryPanelByWidgetID(kFakePanelWidgetID));
	EXPECT_NE(hidden, nullptr) << "a hidden panel is still there";
	EXPECT_FALSE(Utils<IPalettePanelUtils>()->IsPanelShown(kFakePanelWidgetID));

	ASSERT_TRUE(user->ShowPanel(kFakePanelWidgetID));
	EXPECT_EQ(State().attaches, 2);
	// The total of attaches is now 2, but the button has one attachment, as hiding took the first
	// away.
	EXPECT_EQ(Attachments(*user, kButton, IID_ITRISTATECONTROLDATA), 1);
}

TEST_F(PanelTest, AnUnknownPanelIsNeitherShownNorFound) {
	EXPECT_FALSE(user->ShowPanel(WidgetID(0x9BFF)));
	EXPECT_EQ(Utils<IPalettePanelUtils>()->QueryPanelByWidgetID(WidgetID(0x9BFF)), nullptr);
}

TEST_F(PanelTest, FindWidgetSearchesAsDeepAsItIsAsked) {
	ASSERT_TRUE(user->ShowPanel(kFakePanelWidgetID));
	InterfacePtr<IPanelControlData> panel(Utils<IPalettePanelUtils>()->QueryPanelByWidgetID(kFakePanelWidgetID));
	ASSERT_NE(panel, nullptr);
	// 9999 is deep enough to reach everything. Depth 1 means the panel's direct children, so the
	// text is at depth 3: kGroup, kNestedGroup, kNestedText.
	IControlView* deep = panel->FindWidget(kNestedText, 9999);
	ASSERT_NE(deep, nullptr);
	EXPECT_EQ(deep->GetWidgetID(), kNestedText);
	EXPECT_EQ(panel->FindWidget(kNestedText, 2), nullptr) << "the text is three levels down";
	EXPECT_NE(panel->FindWidget(kNestedText, 3), nullptr);
	EXPECT_NE(panel->FindWidget(kButton, 1), nullptr);
	IControlView* self = panel->FindWidget(kFakePanelWidgetID, 9999);
	ASSERT_NE(self, nullptr) << "the panel finds itself";
	EXPECT_TRUE(IsSameObject(self, panel));
	EXPECT_EQ(panel->FindWidget(WidgetID(0x9BFF), 9999), nullptr);
}

TEST_F(PanelTest, TheParentChainLeadsFromAWidgetToItsPanel) {
	ASSERT_TRUE(user->ShowPanel(kFakePanelWidgetID));
	IControlView* text = user->Widget(kFakePanelWidgetID, kNestedText);
	InterfacePtr<IWidgetParent> parent(text, IID_IWIDGETPARENT);
	ASSERT_NE(parent, nullptr);
	InterfacePtr<IControlView> nested(parent->GetParent(), IID_ICONTROLVIEW);
	ASSERT_NE(nested, nullptr);
	EXPECT_EQ(nested->GetWidgetID(), kNestedGroup);
	InterfacePtr<IWidgetParent> up(nested, IID_IWIDGETPARENT);
	InterfacePtr<IControlView> group(up->GetParent(), IID_ICONTROLVIEW);
	EXPECT_EQ(group->GetWidgetID(), kGroup);
	// QueryParentFor climbs until a parent has the interface asked for, and gives null when none
	// has. The InterfacePtr takes over the reference it returns.
	InterfacePtr<IControlView> panel(static_cast<IControlView*>(parent->QueryParentFor(IID_IDIALOG)));
	EXPECT_EQ(panel, nullptr) << "no dialog holds it";
	InterfacePtr<IPanelControlData> holder(static_cast<IPanelControlData*>(parent->QueryParentFor(IID_IPANELCONTROLDATA)));
	// The panel has this interface too, but kNestedGroup is nearer, so the climb ends there.
	EXPECT_TRUE(IsSameObject(holder, nested)) << "the nearest holder answers";
	InterfacePtr<IWidgetParent> top(user->Window(kFakePanelWidgetID), IID_IWIDGETPARENT);
	EXPECT_EQ(top->GetParent(), nullptr);
	EXPECT_EQ(text->GetBBox(), PMRect(120, 140, 220, 160)) << "frames add up to the window's coordinates";
}

TEST_F(PanelTest, DisablingAGroupDisablesWhatItHoldsAndKeepsTheirOwnState) {
	ASSERT_TRUE(user->ShowPanel(kFakePanelWidgetID));
	IControlView* group = user->Widget(kFakePanelWidgetID, kGroup);
	IControlView* field = user->Widget(kFakePanelWidgetID, kGroupField);
	group->Disable();
	// The field itself was not disabled: IsEnabled() also takes account of the widgets that hold
	// it.
	EXPECT_FALSE(field->IsEnabled());
	EXPECT_FALSE(user->Focus(kFakePanelWidgetID, kGroupField)) << "a disabled field takes no clicks";
	EXPECT_FALSE(user->ReadWidget(kFakePanelWidgetID, kGroupField)->enabled);
	group->Enable();
	EXPECT_TRUE(field->IsEnabled());
	// Now the field's own state is off, so enabling the group, which brought the field back above,
	// no longer does.
	field->Disable();
	group->Enable();
	EXPECT_FALSE(field->IsEnabled()) << "enabling the group leaves the field's own state";

	group->Hide();
	// Visibility goes down in the same way: the text is two levels below the hidden group.
	EXPECT_FALSE(user->ReadWidget(kFakePanelWidgetID, kNestedText)->visible);
	group->Show();
	EXPECT_TRUE(user->ReadWidget(kFakePanelWidgetID, kNestedText)->visible);
}

TEST_F(PanelTest, TheUserReadsTextsTranslated) {
	ASSERT_TRUE(user->ShowPanel(kFakePanelWidgetID));
	EXPECT_EQ(user->ReadWidget(kFakePanelWidgetID, kLabel)->text, "Label");
	EXPECT_EQ(user->Read(kFakePanelWidgetID).title, "Fake panel");
	const std::string described = user->Describe(kFakePanelWidgetID);
	EXPECT_NE(described.find("0x9B8C text \"Label\""), std::string::npos) << described;
}

TEST_F(PanelTest, ResizingAsksThePanelsViewForTheSizeItTakes) {
	ASSERT_TRUE(user->ShowPanel(kFakePanelWidgetID));
	ASSERT_TRUE(user->ResizePanel(kFakePanelWidgetID, 500, 50));
	// The panel's view decides: the width comes out as 300 whether 500 or 10 is asked, and the
	// height of 50 is raised to 100. ResizePanel still succeeds when the size differs from the one
	// asked.
	EXPECT_EQ(user->Window(kFakePanelWidgetID)->GetFrame().Dimensions(), PMPoint(300, 100));
	ASSERT_TRUE(user->ResizePanel(kFakePanelWidgetID, 10, 180));
	// A height of 180 is above that minimum and is taken as asked.
	EXPECT_EQ(user->Window(kFakePanelWidgetID)->GetFrame().Dimensions(), PMPoint(300, 180));
}
