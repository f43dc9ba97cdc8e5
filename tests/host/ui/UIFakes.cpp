/*
 * Supplies the plug-in that the user interface tests run against: a panel with one widget of many
 * kinds, two trees, a row and a dialog. Resources() declares them as data, with boss classes that
 * replace single interfaces of the host's own bosses by implementation ID, and the registrations
 * at the end tie those IDs to the classes here. All the fakes share the one FakeState: the
 * adapters and handlers take their data and answers from it, and what they are asked or told is
 * counted or logged there for the tests to check.
 */
#include "UIFakes.h"

#include <cstdio>

#include "CDialogController.h"
#include "CTreeViewWidgetMgr.h"
#include "CWidgetObserver.h"
#include "DialogIDs.h"
#include "HostIDs.h"
#include "IControlView.h"
#include "IPMPersist.h"
#include "IPMStream.h"
#include "IPanelControlData.h"
#include "IPanelDetailController.h"
#include "IStringData.h"
#include "ISubject.h"
#include "ITextControlData.h"
#include "ITip.h"
#include "ITreeNodeIDData.h"
#include "IWidgetParent.h"
#include "InLineEditObserver.h"
#include "IntNodeID.h"
#include "InterfacePtr.h"
#include "ListTreeViewAdapter.h"
#include "MEditBoxEventHandler.h"
#include "MErasablePanelView.h"
#include "PlugInRegistration.h"
#include "TwoLevelTreeViewAdapter.h"

namespace uifakes {

namespace {

// Each ID appears twice more, in a ClassDef of Resources() and in a REGISTER_PMINTERFACE line. A
// new fake needs all three, with an ID of its own.
constexpr ImplementationID kFakePanelObserverImpl{0x9B60};
constexpr ImplementationID kFakeDetailControllerImpl{0x9B61};
constexpr ImplementationID kRefusingEditHandlerImpl{0x9B62};
constexpr ImplementationID kFakeListAdapterImpl{0x9B63};
constexpr ImplementationID kFakeRowMgrImpl{0x9B64};
constexpr ImplementationID kFakeTipImpl{0x9B65};
constexpr ImplementationID kFakeDialogControllerImpl{0x9B66};
constexpr ImplementationID kFakeTwoLevelAdapterImpl{0x9B67};
constexpr ImplementationID kFakePanelViewImpl{0x9B68};
constexpr ImplementationID kFakeRowTextObserverImpl{0x9B69};

// The widgets the panel's observer hears, with the protocol of each.
const std::vector<std::pair<WidgetID, PMIID>>& Attachments() {
	// Attaching and detaching both walk this one list, so whatever is attached is also detached.
	// The two edit fields appear twice because their text and their key focus are separate
	// protocols.
	static const std::vector<std::pair<WidgetID, PMIID>> attachments{
		{kFieldA, IID_ITEXTCONTROLDATA}, {kFieldA, IID_IKEYFOCUS},         {kFieldB, IID_ITEXTCONTROLDATA},
		{kFieldB, IID_IKEYFOCUS},        {kButton, IID_ITRISTATECONTROLDATA}, {kCheckBox, IID_ITRISTATECONTROLDATA},
		{kRadio0, IID_ITRISTATECONTROLDATA}, {kRadio1, IID_ITRISTATECONTROLDATA}, {kRadio2, IID_ITRISTATECONTROLDATA},
		{kTriState, IID_ITRISTATECONTROLDATA}, {kTree, IID_ITREEVIEWCONTROLLER}, {kTwoLevelTree, IID_ITREEVIEWCONTROLLER},
	};
	return attachments;
}

class FakePanelObserver : public CWidgetObserver {
public:
	explicit FakePanelObserver(IPMUnknown* boss) : CWidgetObserver(boss) {}
	void AutoAttach() override {
		++FakeState::Get().attaches;
		for (const auto& [widget, protocol] : Attachments()) AttachToWidget(widget, protocol);
	}
	void AutoDetach() override {
		++FakeState::Get().detaches;
		for (const auto& [widget, protocol] : Attachments()) DetachFromWidget(widget, protocol);
	}
	// Logs one line in the form that Heard() builds, so tests can compare with Heard() and need
	// not know the format. A subject without a view is logged under kInvalidWidgetID and not
	// dropped.
	void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void*) override {
		InterfacePtr<IControlView> view(subject, IID_ICONTROLVIEW);
		FakeState::Get().log.push_back(Heard(view ? view->GetWidgetID() : kInvalidWidgetID, protocol, change));
	}
};

// Hears the commits of a row's text.
class FakeRowTextObserver : public InLineEditObserver {
public:
	explicit FakeRowTextObserver(IPMUnknown* boss) : InLineEditObserver(boss) {}
	// The observer sits on the text widget's own boss, so it attaches to the subject beside it and
	// not to a child. The call is counted even if there is no subject; tests compare these counts
	// with the number of rows.
	void AutoAttach() override {
		++FakeState::Get().rowAttaches;
		if (InterfacePtr<ISubject> subject(this, IID_ISUBJECT); subject) subject->AttachObserver(this, IID_ITEXTCONTROLDATA);
	}
	void AutoDetach() override {
		++FakeState::Get().rowDetaches;
		if (InterfacePtr<ISubject> subject(this, IID_ISUBJECT); subject) subject->DetachObserver(this, IID_ITEXTCONTROLDATA);
	}
	// A commit is logged with the text as it stands at that moment, for example "commit Two".
	// Other changes are ignored, so they cannot disturb the tests that count commits.
	void Update(const ClassID& change, ISubject* subject, const PMIID& protocol, void*) override {
		if (change != kTextCommittedMessage) return;
		InterfacePtr<ITextControlData> text(subject, IID_ITEXTCONTROLDATA);
		FakeState::Get().log.push_back("commit " + (text ? text->GetString().GetUTF8String() : std::string()));
	}
};

// Three detail levels, each a height of the panel; the level is the panel's saved data.
class FakeDetailController : public CPMUnknown<IPanelDetailController>, public IPMPersist {
public:
	explicit FakeDetailController(IPMUnknown* boss) : CPMUnknown<IPanelDetailController>(boss) {}
	// Goes round the three levels: 0, 1, 2 and back to 0.
	void RotateDetailLevel() override { ShowDetailLevel(static_cast<int16>((fLevel + 1) % 3)); }
	void ShowDetailLevel(int16 level) override {
		// Showing the current level again neither marks the panel dirty nor resizes it, so
		// detailDirtied counts real changes only.
		if (level == fLevel) return;
		// Called before fLevel changes, so that the object is announced as about to change while
		// it still holds its old state.
		PreDirty(this);
		++FakeState::Get().detailDirtied;
		fLevel = level;
		InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
		// Only the height follows the level: 400, 250 or 100, with the width kept. The smallest of
		// them is also the least height that FakePanelView allows.
		if (view) view->Resize(PMPoint(view->GetFrame().Width(), kHeights[level % 3]));
	}
	int16 GetDetailLevel() const override { return fLevel; }
	int16 GetNumDetailLevels() const override { return 3; }
	int16 GetDefaultDetailLevel() const override { return fDefault; }
	// One body serves both directions. When writing, fDefault takes the current level and that is
	// stored; when reading, the stored value replaces it. Reading leaves fLevel alone, so the
	// saved level is seen only through GetDefaultDetailLevel.
	void ReadWrite(IPMStream* stream, ImplementationID) override {
		fDefault = fLevel;
		stream->XferInt16(fDefault);
	}

private:
	static constexpr PMReal kHeights[3] = {400, 250, 100};
	int16 fLevel = 0;
	int16 fDefault = 0;
};

// A panel as wide as it was made, and at least 100 high.
class FakePanelView : public MErasablePanelView {
public:
	explicit FakePanelView(IPMUnknown* boss) : MErasablePanelView(boss) {}
	// A wish for 500 by 60 becomes 300 by 100. There is no upper limit on the height.
	PMPoint ConstrainDimensions(const PMPoint& desired) const override {
		return PMPoint(300, desired.y < 100 ? 100 : desired.y);
	}
};

class RefusingEditHandler : public MEditBoxEventHandler {
public:
	explicit RefusingEditHandler(IPMUnknown* boss) : MEditBoxEventHandler(boss) {}
	// Logs the question together with the answer, so a test can see both that the field was asked
	// and what it said. The flag is read on each call and can be switched while the panel is
	// shown.
	bool16 WillingToGiveUpKeyFocus() override {
		FakeState::Get().log.push_back(FakeState::Get().refuseFocus ? "asked: keeps the focus" : "asked: lets go");
		return !FakeState::Get().refuseFocus;
	}
};

// Presents FakeState's items as a flat list. The stored values are the node numbers themselves, so
// they should be distinct and not -1, which is the root. Nothing is cached here: a change to the
// items shows in the next call.
class FakeListAdapter : public ListTreeViewAdapter {
public:
	explicit FakeListAdapter(IPMUnknown* boss) : ListTreeViewAdapter(boss) {}
	NodeID GetRootNode() const override { return IntNodeID::Create(-1); }
	int32 GetNumListItems() const override { return static_cast<int32>(FakeState::Get().items.size()); }
	NodeID GetNthListItem(const int32& nth) const override {
		// at() throws for an index out of range, so a tree that asks for a row past the end fails
		// loudly.
		return IntNodeID::Create(FakeState::Get().items.at(static_cast<std::size_t>(nth)));
	}
};

// Groups are 1000, 2000 ...; the items of group g are 1000g + 1, 1000g + 2 ...
class FakeTwoLevelAdapter : public TwoLevelTreeViewAdapter {
public:
	explicit FakeTwoLevelAdapter(IPMUnknown* boss) : TwoLevelTreeViewAdapter(boss) {}
	NodeID GetRootNode() const override { return IntNodeID::Create(-1); }
	int32 GetNumGroups() const override { return static_cast<int32>(FakeState::Get().groups.size()); }
	// Groups count from 0 but their numbers start at 1000, so the first is 1000 and the fifth is
	// 5000. A group must stay below 1000 items, or its item numbers would run into the next
	// group's number.
	NodeID GetNthGroup(int32 nth) const override { return IntNodeID::Create(1000 * (nth + 1)); }
	int32 GetNumItems(const NodeID& group) const override {
		// The root, an item or an unknown group gives -1 from Group() and so has no items.
		const int32 g = Group(group);
		return g < 0 ? 0 : static_cast<int32>(FakeState::Get().groups[static_cast<std::size_t>(g)].size());
	}
	NodeID GetNthItem(const NodeID& group, int32 nth) const override {
		// For group 2000 and nth 2, Group() gives 1, and 1000 * 2 + 2 + 1 is 2003. The group has
		// to be an existing one; neither it nor nth is checked here.
		return IntNodeID::Create(1000 * (Group(group) + 1) + nth + 1);
	}
	NodeID GetGroupOfItem(const NodeID& item) const override {
		TreeNodePtr<IntNodeID> n(item);
		// Groups are multiples of 1000 and the root is negative, so neither has a group above it.
		// For an item, integer division drops the last three digits: 2003 gives 2000. Whether that
		// group exists is not checked.
		if (!n || n->Get() <= 0 || n->Get() % 1000 == 0) return kInvalidNodeID;
		return IntNodeID::Create(n->Get() / 1000 * 1000);
	}

private:
	// Turns a group's node into its index in FakeState's groups: 3000 gives 2. Returns -1 for
	// anything that is not a group, and for a group past the end, such as 9000 when there are
	// five.
	static int32 Group(const NodeID& group) {
		TreeNodePtr<IntNodeID> n(group);
		if (!n || n->Get() <= 0 || n->Get() % 1000 != 0) return -1;
		const int32 g = n->Get() / 1000 - 1;
		return g < static_cast<int32>(FakeState::Get().groups.size()) ? g : -1;
	}
};

// Both trees use this class, so their rows look alike and rowsFilled counts the fills of either. A
// test that counts the flat tree's fills therefore leaves the groups empty.
class FakeRowMgr : public CTreeViewWidgetMgr {
public:
	explicit FakeRowMgr(IPMUnknown* boss) : CTreeViewWidgetMgr(boss, kTree) {}
	// One style for every node: groups and items are all made from the same row resource.
	void RegisterStyles() override { RegisterStyleWidget(kInvalidWidgetID, kFakeRowRsrcID, kFakeUIPluginID); }
	bool16 ApplyDataToWidget(const NodeID& node, IPanelControlData* row, int32) const override {
		++FakeState::Get().rowsFilled;
		TreeNodePtr<IntNodeID> n(node);
		PMString text("Item ");
		text.AppendNumber(n ? n->Get() : -1);
		// The text is finished and not a key, so it must not be looked up in the string tables.
		// The tip below does the same.
		text.SetTranslatable(kFalse);
		SetNodeName(row, text, kRowText);
		return kTrue;
	}
};

// The tip of a row's cell: its node, read from the row that holds the cell.
class FakeTip : public CPMUnknown<ITip> {
public:
	explicit FakeTip(IPMUnknown* boss) : CPMUnknown<ITip>(boss) {}
	// Goes from this cell to its parent, the row, and reads the node there, so one implementation
	// serves every row: node 7 gives "tip of #7". If the parent or its node data is missing the
	// tip is "tip of nothing", which a test can tell from having no tip at all.
	PMString GetTipText(const PMPoint&, TipWindowPlacementAdvice*) override {
		InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
		InterfacePtr<ITreeNodeIDData> data(parent ? parent->GetParent() : nullptr, IID_ITREENODEIDDATA);
		PMString tip("tip of ");
		tip.Append(data ? data->Get().Describe() : PMString("nothing"));
		tip.SetTranslatable(kFalse);
		return tip;
	}
};

// Fills its field from the dialog's string data, refuses an empty field, and gives the field back on OK.
class FakeDialogController : public CDialogController {
public:
	explicit FakeDialogController(IPMUnknown* boss) : CDialogController(boss) {}
	void InitializeDialogFields(IActiveContext*) override {
		FakeState::Get().log.push_back("initialize");
		// The string data lies on the dialog's own boss and carries the text in and out: it is
		// read here and written in ApplyDialogFields. Without it the field starts empty.
		InterfacePtr<IStringData> data(this, IID_ISTRINGDATA);
		SetTextControlData(kDialogField, data ? data->GetString() : PMString(), nil, kTrue, kFalse);
	}
	WidgetID ValidateDialogFields(IActiveContext*) override {
		FakeState::Get().log.push_back("validate");
		// Returning a widget's ID refuses the dialog and names the field at fault;
		// kInvalidWidgetID accepts it.
		return GetTextControlData(kDialogField).IsEmpty() ? kDialogField : kInvalidWidgetID;
	}
	void ApplyDialogFields(IActiveContext*, const WidgetID&) override {
		FakeState::Get().log.push_back("apply");
		InterfacePtr<IStringData> data(this, IID_ISTRINGDATA);
		if (data) data->Set(GetTextControlData(kDialogField));
		// Runs last, so the callback already finds the new text in the string data. The test is
		// needed because calling an empty std::function throws.
		if (FakeState::Get().onApply) FakeState::Get().onApply();
	}
};

WidgetDef Text(WidgetID id, PMRect frame, std::string text = {}, ClassID boss = kInvalidClass) {
	return WidgetDef{.id = id, .kind = WidgetKind::kStaticText, .frame = frame, .text = std::move(text), .boss = boss};
}

WidgetDef Of(WidgetKind kind, WidgetID id, PMRect frame, std::string text = {}, ClassID boss = kInvalidClass,
			 std::vector<WidgetDef> children = {}) {
	// Designated initializers have to follow the order in which WidgetDef declares its members.
	return WidgetDef{
		.id = id, .kind = kind, .frame = frame, .text = std::move(text), .boss = boss, .children = std::move(children)};
}

}  // namespace

FakeState& FakeState::Get() {
	// Made on the first call and then kept for the whole run, so what one test leaves would reach
	// the next without Reset().
	static FakeState state;
	return state;
}

// Assigns a fresh object in place: references from Get() stay valid, and a field added later is
// reset too. This also drops onApply and whatever it captured.
void FakeState::Reset() { *this = FakeState(); }

std::vector<PlugInResources> Resources() {
	PlugInResources r;
	r.pluginID = kFakeUIPluginID;
	r.name = "user interface test fakes";
	// Each entry names the new boss, the boss it inherits from, and only the interfaces it
	// replaces or adds. The two trees differ only in their hierarchy adapter.
	r.classes = {
		ClassDef{kFakePanelBoss, kPalettePanelBoss,
				 {{IID_IOBSERVER, kFakePanelObserverImpl},
				  {IID_IPANELDETAILCONTROLLER, kFakeDetailControllerImpl},
				  {IID_ICONTROLVIEW, kFakePanelViewImpl}},
				 "kFakePanelBoss"},
		ClassDef{kRefusingEditBoxBoss, kEditBoxWidgetBoss, {{IID_IEVENTHANDLER, kRefusingEditHandlerImpl}},
				 "kRefusingEditBoxBoss"},
		ClassDef{kFakeTreeBoss, kTreeViewWidgetBoss,
				 {{IID_ITREEVIEWHIERARCHYADAPTER, kFakeListAdapterImpl}, {IID_ITREEVIEWWIDGETMGR, kFakeRowMgrImpl}},
				 "kFakeTreeBoss"},
		ClassDef{kFakeTwoLevelTreeBoss, kTreeViewWidgetBoss,
				 {{IID_ITREEVIEWHIERARCHYADAPTER, kFakeTwoLevelAdapterImpl}, {IID_ITREEVIEWWIDGETMGR, kFakeRowMgrImpl}},
				 "kFakeTwoLevelTreeBoss"},
		ClassDef{kFakeTipTextBoss, kStaticTextWidgetBoss, {{IID_ITIP, kFakeTipImpl}}, "kFakeTipTextBoss"},
		ClassDef{kFakeRowTextBoss, kInLineEditWidgetBoss, {{IID_IOBSERVER, kFakeRowTextObserverImpl}}, "kFakeRowTextBoss"},
		ClassDef{kFakeDialogBoss, kDialogBoss,
				 {{IID_IDIALOGCONTROLLER, kFakeDialogControllerImpl}, {IID_ISTRINGDATA, kStringDataImpl}},
				 "kFakeDialogBoss"},
	};
	// Frames are relative to the parent, so the first radio button is at 0, 0 inside its cluster.
	// Tests depend on some sizes: both trees are 300 wide and 100 high and a row is 300 by 20,
	// which gives five rows in view and sideways scrolling only for indented rows.
	r.views = {
		ViewDef{kFakePanelRsrcID,
				Of(WidgetKind::kPalettePanel, kFakePanelWidgetID, PMRect(0, 0, 300, 400), {}, kInvalidClass,
				   {
					   Text(kLabel, PMRect(0, 0, 100, 20), "qy14f7kFakeLabelKey"),
					   Of(WidgetKind::kEditBox, kFieldA, PMRect(0, 30, 100, 50), {}, kRefusingEditBoxBoss),
					   Of(WidgetKind::kEditBox, kFieldB, PMRect(120, 30, 220, 50)),
					   Of(WidgetKind::kButton, kButton, PMRect(0, 60, 60, 80), "Go"),
					   Of(WidgetKind::kCheckBox, kCheckBox, PMRect(70, 60, 150, 80), "Check"),
					   Of(WidgetKind::kTriStateButton, kTriState, PMRect(160, 60, 200, 80)),
					   Of(WidgetKind::kCluster, kCluster, PMRect(0, 90, 300, 120), {}, kInvalidClass,
						  {Of(WidgetKind::kRadioButton, kRadio0, PMRect(0, 0, 50, 20), "Zero"),
						   Of(WidgetKind::kRadioButton, kRadio1, PMRect(60, 0, 110, 20), "One"),
						   Of(WidgetKind::kRadioButton, kRadio2, PMRect(120, 0, 170, 20), "Two")}),
					   Of(WidgetKind::kGroup, kGroup, PMRect(0, 130, 300, 170), {}, kInvalidClass,
						  {Of(WidgetKind::kEditBox, kGroupField, PMRect(10, 10, 110, 30)),
						   Of(WidgetKind::kGroup, kNestedGroup, PMRect(120, 10, 290, 30), {}, kInvalidClass,
							  {Text(kNestedText, PMRect(0, 0, 100, 20), "deep")})}),
					   Of(WidgetKind::kTreeView, kTree, PMRect(0, 180, 300, 280), {}, kFakeTreeBoss),
					   Of(WidgetKind::kTreeView, kTwoLevelTree, PMRect(0, 290, 300, 390), {}, kFakeTwoLevelTreeBoss),
				   })},
		ViewDef{kFakeRowRsrcID,
				Of(WidgetKind::kTreeNode, kInvalidWidgetID, PMRect(0, 0, 300, 20), {}, kInvalidClass,
				   {Of(WidgetKind::kIcon, kTreeNodeExpanderWidgetID, PMRect(0, 0, 16, 20)),
					Text(kRowText, PMRect(20, 0, 200, 20), {}, kFakeRowTextBoss), Text(kRowTip, PMRect(200, 0, 300, 20), "?", kFakeTipTextBoss)})},
		ViewDef{kFakeDialogRsrcID,
				Of(WidgetKind::kDialog, kDialogRoot, PMRect(0, 0, 300, 150), "qy14f7kFakeDialogTitleKey", kFakeDialogBoss,
				   {Of(WidgetKind::kEditBox, kDialogField, PMRect(10, 10, 200, 30)),
					Of(WidgetKind::kCheckBox, kDialogCheck, PMRect(10, 40, 200, 60), "Option"),
					Of(WidgetKind::kButton, kOKButtonWidgetID, PMRect(10, 100, 80, 120), "OK"),
					Of(WidgetKind::kButton, kCancelButton_WidgetID, PMRect(100, 100, 180, 120), "Cancel")})},
	};
	// Joins the panel's widget ID, boss and view, so that the panel can be shown by its ID alone.
	r.palettes = {PaletteDef{kFakePanelWidgetID, kFakePanelBoss, kFakePanelRsrcID, "qy14f7kFakePanelTitleKey"}};
	r.strings = {{"qy14f7kFakeLabelKey", "Label"},
				 {"qy14f7kFakePanelTitleKey", "Fake panel"},
				 {"qy14f7kFakeDialogTitleKey", "Fake dialog"},
				 {"qy14f7kFakeWarningKey", "Something is wrong"}};
	return {r};
}

}  // namespace uifakes

// Ties each class to its implementation ID. The bosses in Resources() refer to the fakes by ID
// only, so a fake left out here could not be created.
REGISTER_PMINTERFACE(uifakes::FakePanelObserver, uifakes::kFakePanelObserverImpl);
REGISTER_PMINTERFACE(uifakes::FakeDetailController, uifakes::kFakeDetailControllerImpl);
REGISTER_PMINTERFACE(uifakes::FakePanelView, uifakes::kFakePanelViewImpl);
REGISTER_PMINTERFACE(uifakes::RefusingEditHandler, uifakes::kRefusingEditHandlerImpl);
REGISTER_PMINTERFACE(uifakes::FakeListAdapter, uifakes::kFakeListAdapterImpl);
REGISTER_PMINTERFACE(uifakes::FakeTwoLevelAdapter, uifakes::kFakeTwoLevelAdapterImpl);
REGISTER_PMINTERFACE(uifakes::FakeRowMgr, uifakes::kFakeRowMgrImpl);
REGISTER_PMINTERFACE(uifakes::FakeTip, uifakes::kFakeTipImpl);
REGISTER_PMINTERFACE(uifakes::FakeDialogController, uifakes::kFakeDialogControllerImpl);
REGISTER_PMINTERFACE(uifakes::FakeRowTextObserver, uifakes::kFakeRowTextObserverImpl);
