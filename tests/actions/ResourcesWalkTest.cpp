// A walk through the plug-in's resources: every action is carried out by its component, every menu item holds an
// action, every string key the plug-in uses has a text, and the IDs other plug-ins and the host rely on are there.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "ActionsFixture.h"
#include "NumoUINamesPanelID.h"
#include "core/HostContext.h"
#include "treeviews/TreeViewImpl.h"

namespace {

class ResourcesWalkTest : public ActionsFixture {
protected:
	const PlugInResources& Plugin() const {
		for (const PlugInResources* r : host::HostContext::Current()->Resources())
			if (r->pluginID == kNumoUIPluginID) return *r;
		static const PlugInResources none;
		ADD_FAILURE() << "the plug-in's resources are not loaded";
		return none;
	}
	static bool HasText(const std::string& key) { return host::HostContext::Current()->LookupString(key) != nullptr; }
	static bool IsKey(const std::string& text) {
		return text.rfind("qy14f7k", 0) == 0 || text.rfind("qy14f6k", 0) == 0 || text.rfind("kNumoUI", 0) == 0;
	}

	// What the user and the model can see: a change in any of it shows that the action did something.
	std::string Footprint() {
		std::ostringstream out;
		out << "commands " << host->Commands().size() << " dialogs " << ui->Dialogs().size() << " alerts "
			<< ui->Alerts().size() << " formulas " << FormulaCount() << " show " << Flag(IID_INUMOSHOWFORMULASBOOLDATA)
			<< " live " << Flag(IID_INUMOENABLEUPDATEBOOLDATA) << " labels " << LabelOption() << "\n"
			<< ui->Describe(kPanel);
		return out.str();
	}
	IControlView* Row(int32 row) {
		host::ui::TreeViewMgrImpl* tree = host::ui::TreeViewOf(ui->Widget(kPanel, kList));
		return tree ? tree->GetRowWidget(row - tree->GetFirstVisibleRow()) : nullptr;
	}
};

void CollectViewKeys(const WidgetDef& widget, std::vector<std::string>& keys) {
	keys.push_back(widget.text);
	keys.push_back(widget.popupMenu);
	for (const WidgetDef& child : widget.children) CollectViewKeys(child, keys);
}

void CollectWidgetIDs(const WidgetDef& widget, std::set<uint32>& ids) {
	ids.insert(widget.id.Get());
	for (const WidgetDef& child : widget.children) CollectWidgetIDs(child, ids);
}

// Where a widget of the plug-in's own IDs stands: the layout, and what it is.
struct WidgetUse {
	RsrcID layout;
	WidgetKind kind;
	bool root;
};

void CollectWidgetUses(const WidgetDef& widget, RsrcID layout, bool root, std::map<uint32, std::vector<WidgetUse>>& uses) {
	if ((widget.id.Get() & 0xFFFFFF00u) == (kNumoUIPluginID.Get() & 0xFFFFFF00u))
		uses[widget.id.Get()].push_back(WidgetUse{layout, widget.kind, root});
	for (const WidgetDef& child : widget.children) CollectWidgetUses(child, layout, false, uses);
}

void CollectIconUses(const WidgetDef& widget, std::set<RsrcID>& icons) {
	if (widget.iconID != 0) icons.insert(widget.iconID);
	for (const WidgetDef& child : widget.children) CollectIconUses(child, icons);
}

std::vector<std::string> PathParts(const std::string& path) {
	std::vector<std::string> parts;
	std::istringstream in(path);
	for (std::string part; std::getline(in, part, ':');) parts.push_back(part);
	return parts;
}

}  // namespace

TEST_F(ResourcesWalkTest, EveryMenuItemHoldsAnActionAndEveryActionSitsInAMenu) {
	const PlugInResources& r = Plugin();
	std::set<uint32> declared;
	for (const ActionDef& action : r.actions) {
		declared.insert(action.id.Get());
		EXPECT_EQ(action.component, kNumoUIActionComponentBoss) << std::hex << action.id.Get();
	}
	std::set<uint32> placed;
	std::set<std::string> dynamic;
	for (const DynamicMenuDef& menu : r.dynamicMenus) dynamic.insert(menu.path);
	for (const MenuItemDef& item : r.menuItems) {
		const bool separator = item.path.size() >= 2 && item.path.compare(item.path.size() - 2, 2, ":-") == 0;
		if (!item.action.IsValid()) continue;  // a submenu or a separator
		EXPECT_FALSE(separator) << item.path;
		EXPECT_TRUE(declared.count(item.action.Get())) << "the item of " << item.path << " holds no action: " << std::hex
													   << item.action.Get();
		placed.insert(item.action.Get());
	}
	for (uint32 id : declared) EXPECT_TRUE(placed.count(id)) << "no menu holds the action " << std::hex << id;
	EXPECT_TRUE(dynamic.count(kNumoUIFunctionsIconPopupMenuNameKey));
	// The component's boss carries the action component and the recently used functions menu.
	bool component = false;
	for (const ClassDef& c : r.classes)
		if (c.id == kNumoUIActionComponentBoss)
			for (const InterfaceEntry& entry : c.interfaces) component = component || entry.iid == IID_IACTIONCOMPONENT;
	EXPECT_TRUE(component);
}

// The action IDs the menus, the host and the model rely on, from the first to the last.
TEST_F(ResourcesWalkTest, EveryActionOfTheRangeIsDeclared) {
	std::set<uint32> declared;
	for (const ActionDef& action : Plugin().actions) declared.insert(action.id.Get());
	std::vector<uint32> expected{0x14F715, 0x14F716, 0x14F717, 0x14F718, 0x14F719, 0x14F71A, 0x14F71B, 0x14F71C,
								 0x14F71D, 0x14F71E, 0x14F71F, 0x14F720, 0x14F721, 0x14F722, 0x14F723, 0x14F724,
								 0x14F725, 0x14F727, 0x14F728, 0x14F729, 0x14F72A, 0x14F72D, 0x14F72E, 0x14F72F,
								 0x14F730, 0x14F737, 0x14F74C, 0x14F782, 0x14F783, 0x14F784, 0x14F78C, 0x14F78D};
	for (uint32 id = 0x14F752; id <= 0x14F76E; ++id)
		if (id != 0x14F75A && id != 0x14F75F && id != 0x14F768 && id != 0x14F76D) expected.push_back(id);
	for (uint32 id : expected) EXPECT_TRUE(declared.count(id)) << std::hex << id;
	for (uint32 id : declared) EXPECT_TRUE(std::find(expected.begin(), expected.end(), id) != expected.end()) << std::hex << id;
	// The recently used functions are made while their menu is rebuilt, never declared.
	EXPECT_FALSE(declared.count(kNumoUIFirstRecentFunctionActionID.Get()));
}

// The widgets that other code finds by their IDs.
TEST_F(ResourcesWalkTest, TheWidgetsFoundByIDAreInTheLayouts) {
	std::set<uint32> ids;
	for (const ViewDef& view : Plugin().views) CollectWidgetIDs(view.root, ids);
	for (const WidgetID& id : {kNumoUIFormulasPanelWidgetID, kNumoUITreeViewWidgetID, kNumoUIEditFormulaWidgetID,
							   kNumoUIFormulaResultTextWidgetID, kNumoUIFormulaPositionTextWidgetID,
							   kNumoUIFormulaCountInfoTextWidgetID, kNumoUIInsertFunctionButtonWidgetID,
							   kNumoUINewFormulaButtonWidgetID, kNumoUIGoToFormulaButtonWidgetID,
							   kNumoUIDeleteFormulaButtonWidgetID, kNumoUISelectCellsButtonWidgetID,
							   kNumoUINamesPanelWidgetID, kNumoUINamesTreeViewWidgetID, kNumoUINamesNodeWarningIconWidgetID})
		EXPECT_TRUE(ids.count(id.Get())) << std::hex << id.Get();
	for (uint32 id = 0x14F73C; id <= 0x14F741; ++id) EXPECT_TRUE(ids.count(id)) << "format radio " << std::hex << id;
	for (uint32 id : {0x14F743u, 0x14F746u, 0x14F747u, 0x14F74Au, 0x14F74Du, 0x14F74Eu, 0x14F74Fu, 0x14F751u, 0x14F752u,
					  0x14F75Cu, 0x14F754u})
		EXPECT_TRUE(ids.count(id)) << "format widget " << std::hex << id;
}

// One ID names one thing: a layout, an icon, a window, a kind of widget. The same widget may stand in several
// layouts (each panel's list, a row's icon in two lists), but a window's ID stands nowhere else and a widget's ID is
// one kind of widget.
TEST_F(ResourcesWalkTest, NoTwoResourcesOrWidgetsShareAnID) {
	const PlugInResources& r = Plugin();
	std::map<std::pair<RsrcType, RsrcID>, int> layouts;
	std::map<uint32, std::vector<WidgetUse>> widgets;
	std::set<RsrcID> shownIcons;
	for (const ViewDef& view : r.views) {
		const std::pair<RsrcType, RsrcID> key{view.type, view.id};
		EXPECT_EQ(++layouts[key], 1) << "two layouts are resource " << view.id;
		CollectWidgetUses(view.root, view.id, true, widgets);
		CollectIconUses(view.root, shownIcons);
	}
	std::map<RsrcID, int> icons;
	for (const IconDef& icon : r.icons) EXPECT_EQ(++icons[icon.id], 1) << "two icons are resource " << icon.id;
	for (RsrcID icon : shownIcons) EXPECT_TRUE(icons.count(icon)) << "a widget shows icon " << icon << ", which is not there";
	for (const auto& [id, uses] : widgets) {
		SCOPED_TRACE(testing::Message() << "WidgetID " << std::hex << id);
		for (const WidgetUse& use : uses) {
			EXPECT_EQ(use.kind, uses.front().kind) << "in layouts " << std::dec << uses.front().layout << " and " << use.layout;
			if (use.root || uses.front().root) {
				EXPECT_EQ(uses.size(), 1u) << "a window's ID stands in another layout too: " << std::dec << uses.front().layout
										   << " and " << uses.back().layout;
			}
		}
	}
}

// Each string key of the resources, and each one the plug-in's code names, has a text.
TEST_F(ResourcesWalkTest, EveryStringKeyHasAText) {
	const PlugInResources& r = Plugin();
	std::vector<std::string> keys;
	for (const ActionDef& action : r.actions) keys.push_back(action.name);
	for (const MenuItemDef& item : r.menuItems)
		for (const std::string& part : PathParts(item.path)) keys.push_back(part);
	for (const ViewDef& view : r.views) CollectViewKeys(view.root, keys);
	for (const PaletteDef& palette : r.palettes) {
		keys.push_back(palette.title);
		keys.push_back(palette.menu);
	}
	for (const ErrorStringDef& error : r.errorStrings) keys.push_back(error.key);
	// The keys the code hands to menus, alerts, dialogs and panels.
	const std::regex literal("\"((qy14f7k|qy14f6k)[A-Za-z0-9]+Key)\"");
	std::size_t fromCode = 0;
	for (const auto& entry : std::filesystem::recursive_directory_iterator(NUMO_SOURCE_DIR "/src")) {
		if (!entry.is_regular_file()) continue;
		std::ifstream in(entry.path());
		const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
		for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it, ++fromCode)
			keys.push_back((*it)[1]);
	}
	EXPECT_GT(fromCode, 20u);
	// The keys other parts of the system name.
	for (const char* key :
		 {"qy14f7kNumoUIConvertFormulaToTextYMenuItemKey", "qy14f7kNumoUIConvertFormulasToTextYMenuItemKey",
		  "qy14f7kNumoUIConvertFormulaFormulaMenuItemKey", "qy14f7kNumoUIConvertFormulasToTextFormulaMenuItemKey",
		  "qy14f7kNumoUIToTextFormulaMenuItemKey", "qy14f7kNumoUIUpdateFormulaMenuItemKey",
		  "qy14f7kNumoUIUpdateFormulasMenuItemKey", "qy14f7kNumoUIDeleteFormulaMenuItemKey",
		  "qy14f7kNumoUIDeleteFormulasMenuItemKey", "qy14f7kNumoUITransposeAreaInTableMenuItemKey",
		  "qy14f7kNumoUITransposeTableMenuItemKey", "qy14f7kNumoUINewNameDialogKey", "qy14f7kNumoUIEditNameDialogKey",
		  "qy14f7kNumoUIIncorrectCurrencyFormatAlertKey", "qy14f7kNumoUIIncorrectPercentageFormatAlertKey",
		  "qy14f7kNumoCantLoadNamesKey", "qy14f7kNumoNoGlobalNamesKey", "qy14f7kNumoNamesLoadSuccessfullyKey",
		  "qy14f7kNumoUIFormulaTreeNodeContextMenuKey", "kNumoUIFunctionsIconPopupMenuNameKey",
		  "qy14f6kNumoHideFormulasCmdKey", "qy14f6kNumoShowFormulasCmdKey", "qy14f6kNumoDisableLiveUpdatesCmdKey",
		  "qy14f6kNumoEnableLiveUpdatesCmdKey"})
		keys.push_back(key);
	std::set<std::string> missing;
	for (const std::string& key : keys)
		if (IsKey(key) && !HasText(key)) missing.insert(key);
	EXPECT_TRUE(missing.empty()) << [&] {
		std::string list;
		for (const std::string& key : missing) list += " " + key;
		return "keys without a text:" + list;
	}();
}

// Every declared action, chosen where it is enabled, changes something that the user or the model sees.
TEST_F(ResourcesWalkTest, EveryActionIsCarriedOut) {
	enum class Setup { kCells, kTextCell, kRow, kSpecialField };
	auto setupOf = [](ActionID id) {
		if (id == kNumoUIConvertTextToFormulaActionID) return Setup::kTextCell;
		if (id >= kNumoUIFormulaTreeNodeUpdateActionID && id <= kNumoUIFormulaTreeNodeDeleteActionID) return Setup::kRow;
		if (id >= kNumoUIFirstSpecialCharacterActionID && id <= kNumoUILastSpecialCharacterActionID)
			return Setup::kSpecialField;
		return Setup::kCells;
	};
	std::vector<ActionID> actions;
	for (const ActionDef& action : Plugin().actions) actions.push_back(action.id);
	ASSERT_FALSE(actions.empty());
	for (const ActionID& action : actions) {
		SCOPED_TRACE(testing::Message() << "action " << std::hex << action.Get());
		// A fresh table each time: a formula in the last column and a square of cells around it.
		for (int32 row = 0; row < 4; ++row)
			for (int32 col = 0; col < 4; ++col)
				ASSERT_TRUE(builder->SetCellText(table, GridAddress(row, col), std::to_string(4 * row + col + 1)));
		InterfacePtr<INumoFormulaList> list(document, IID_INUMOFORMULALIST);
		while (list->GetCount() > 0) {
			InterfacePtr<ICommand> remove(CmdUtils::CreateCommand(kNumoDeleteFormulaCmdBoss));
			remove->SetItemList(UIDList(UIDRef(document.GetDataBase(), list->GetNthUID(0))));
			ASSERT_EQ(CmdUtils::ProcessCommand(remove), kSuccess);
		}
		ASSERT_NE(MakeFormula(GridAddress(0, 3), "A1*2"), kInvalidUID);
		// A label option other than the one the action chooses.
		if (action >= kNumoUILabelsSelectedTableActionID && action <= kNumoUILabelsOffActionID)
			Do(action == kNumoUILabelsOffActionID ? kNumoUILabelsAllTablesActionID : kNumoUILabelsOffActionID);
		IPMUnknown* widget = nullptr;
		switch (setupOf(action)) {
			case Setup::kCells:
				ASSERT_TRUE(SelectCells(GridArea(0, 1, 3, 4)));
				break;
			case Setup::kTextCell:
				ASSERT_TRUE(SelectCells(GridArea(3, 1, 4, 2)));
				break;
			case Setup::kRow:
				ASSERT_TRUE(SelectCells(GridArea(0, 1, 3, 4)));
				widget = Row(0);
				ASSERT_TRUE(widget);
				break;
			case Setup::kSpecialField:
				ASSERT_TRUE(SelectCells(GridArea(0, 1, 3, 4)));
				widget = ui->Widget(kPanel, kNumoUIUserDefinedSpecialCharButtonWidgetID);
				ASSERT_TRUE(widget);
				break;
		}
		EXPECT_NE(Update(action, widget).state, 0) << "disabled where it should do something";
		host->ClearCommands();
		const std::string before = Footprint();
		Do(action, widget);
		EXPECT_NE(Footprint(), before) << "choosing it changed nothing";
		// Whatever it opened is closed before the next one.
		while (ui->IsDialogOpen()) ui->AnswerOpenDialog(testkit::UserAnswer::Cancel());
	}
}
