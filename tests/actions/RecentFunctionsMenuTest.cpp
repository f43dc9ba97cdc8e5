// The recently used functions menu, built afresh from the usage list each time it comes up. The usage list here is
// the test's own, so that it can hold more functions than the model keeps.
#include "ActionsFixture.h"
#include "CPMUnknown.h"
#include "IMenuManager.h"
#include "INumoFunction.h"
#include "INumoFunctionRegistry.h"
#include "INumoFunctionUsage.h"
#include "PlugInRegistration.h"

namespace {

constexpr ImplementationID kScriptedUsageImpl{0x9BF0};

std::vector<std::string>& UsedFunctions() {
	static std::vector<std::string> names;
	return names;
}

class ScriptedUsage : public CPMUnknown<INumoFunctionUsage> {
public:
	using CPMUnknown::CPMUnknown;
	int32 GetCount() const override { return static_cast<int32>(UsedFunctions().size()); }
	INumoFunction* QueryNthFunction(int32 index) const override {
		if (index < 0 || index >= GetCount()) return nullptr;
		InterfacePtr<INumoFunctionRegistry> registry(GetExecutionContextSession(), IID_INUMOFUNCTIONREGISTRY);
		return registry ? registry->QueryFunction(PMString(UsedFunctions()[static_cast<size_t>(index)].c_str())) : nullptr;
	}
	void AddFunction(const PMString&) override {}
	void Clear() override {}
};

class RecentFunctionsMenuTest : public ActionsFixture {
protected:
	std::vector<PlugInResources> Fakes() const override {
		PlugInResources r;
		r.name = "scripted function usage";
		r.addIns = {AddInDef{kWorkspaceBoss, {{IID_INUMOFUNCTIONUSAGE, kScriptedUsageImpl}}}};
		return {r};
	}
	void TearDown() override {
		UsedFunctions().clear();
		ActionsFixture::TearDown();
	}
	// The menu as it comes up, one line per item, the name and the action's ID; "-" first while the menu holds
	// its separator (the host shows no separator above the first item).
	std::vector<std::string> Menu() {
		std::vector<std::string> lines;
		const testkit::MenuView view = testkit::UserMenus::Open(kNumoUIFunctionsIconPopupMenuNameKey);
		InterfacePtr<IMenuManager> menus(host::menus::ActionManagerImpl::Get(), IID_IMENUMANAGER);
		const std::string separators = std::string(kNumoUIFunctionsIconPopupMenuNameKey) + kMenuSeparatorSuffix;
		if (menus->HasMenuItem(PMString(separators.c_str()), kNumoUIRecentFunctionsSeparatorActionID))
			lines.push_back("-");
		for (const testkit::MenuItemView& item : view.items) {
			char id[16];
			std::snprintf(id, sizeof id, "%X", static_cast<unsigned>(item.action.Get()));
			lines.push_back(item.name + " " + id);
		}
		return lines;
	}
};

}  // namespace

REGISTER_PMINTERFACE(ScriptedUsage, kScriptedUsageImpl);

TEST_F(RecentFunctionsMenuTest, EachBuildShowsTheUsageListOfThatMoment) {
	using Lines = std::vector<std::string>;
	struct Case {
		std::vector<std::string> used;
		Lines menu;
	};
	// Each case builds on the menu the one before left.
	const std::vector<Case> cases{
		{{}, {}},
		{{"SUM"}, {"-", "SUM 14F739"}},
		{{"SUM"}, {"-", "SUM 14F739"}},
		{{"MAX", "SUM"}, {"-", "MAX 14F739", "SUM 14F73A"}},
		{{"AVERAGE"}, {"-", "AVERAGE 14F739"}},
		// More functions than the two IDs of the range: the ones past them are not offered, and no item takes an ID
		// of another action.
		{{"MIN", "MAX", "SUM", "ABS"}, {"-", "MIN 14F739", "MAX 14F73A"}},
		{{"MIN", "MAX", "SUM", "ABS"}, {"-", "MIN 14F739", "MAX 14F73A"}},
		{{}, {}},
	};
	for (std::size_t i = 0; i < cases.size(); ++i) {
		UsedFunctions() = cases[i].used;
		EXPECT_EQ(Menu(), cases[i].menu) << "case " << i;
	}
	EXPECT_FALSE(host::menus::ActionManagerImpl::Get()->IsValidAction(ActionID(0x14F73B)));
	EXPECT_TRUE(host::menus::ActionManagerImpl::Get()->IsValidAction(kNumoUIFormulaOptionsActionID));
}

// Every item of the menu inserts its own function.
TEST_F(RecentFunctionsMenuTest, EveryItemInsertsItsOwnFunction) {
	UsedFunctions() = {"MIN", "MAX", "SUM"};
	MakeFormula(GridAddress(0, 3), "A1*2");
	ASSERT_TRUE(SelectCells(GridArea(0, 3, 1, 4)));
	for (const char* function : {"MIN", "MAX"}) {
		ASSERT_TRUE(ui->SetText(kPanel, kNumoUIEditFormulaWidgetID, ""));
		ASSERT_TRUE(testkit::UserMenus::Choose(kNumoUIFunctionsIconPopupMenuNameKey, function)) << function;
		EXPECT_EQ(ui->ReadWidget(kPanel, kNumoUIEditFormulaWidgetID)->text, std::string(function) + "()");
	}
	EXPECT_FALSE(testkit::UserMenus::Choose(kNumoUIFunctionsIconPopupMenuNameKey, "SUM"));
}
