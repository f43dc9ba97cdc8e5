// The states of the plug-in's menu as the host asks for them each time the menu is shown, with a cell of a 200 x 50
// table selected: the transpose and sort rules walk the table for merged cells. Beside it 0 to 10,000 formulas in
// another table, which a menu's states must not grow with; and the table with a merged cell at its far corner, so
// that the walk goes to its end.
#include <benchmark/benchmark.h>

#include <sstream>

#include "CreateObject.h"
#include "IActionComponent.h"
#include "IActionStateList.h"
#include "IActiveContext.h"
#include "ISession.h"
#include "InterfacePtr.h"
#include "NumoUIActionID.h"
#include "Session.h"
#include "TestHost.h"
#include "UserMenus.h"
#include "menus/ActionManager.h"

namespace {

struct Document {
	testkit::TestHost host;
	Document(int32 formulas, bool merged) {
		host.Start();
		std::string text = "new\nframe F at 36 36 540 700\ntable T 200x50 in F\n";
		if (merged) text += "merge T.AW199:AX200\n";
		if (formulas > 0) {
			text += "frame Other at 36 36 540 100\ntable U " + std::to_string(formulas) + "x1 in Other\n";
			for (int32 r = 1; r <= formulas; ++r) text += "cell U.A" + std::to_string(r) + " \"=" + std::to_string(r) + "\"\n";
		}
		text += "panel show Formulas\nselect cell T.B2\n";
		std::ostringstream out, err;
		testkit::RunSession(host, text, "bench", {}, out, err);
	}
	~Document() { host.Quit(); }
};

// The user opens the plug-in's menu: every item's state and name set for the selection, the menu built to show.
void BM_MainMenuShown(benchmark::State& state) {
	Document doc(static_cast<int32>(state.range(0)), state.range(1) != 0);
	for (auto _ : state) {
		const testkit::MenuView view = testkit::UserMenus::Open(kNumoUIMainMenuPath);
		benchmark::DoNotOptimize(view.items.size());
	}
}
BENCHMARK(BM_MainMenuShown)
	->ArgNames({"formulas", "merged"})
	->Args({0, 0})
	->Args({0, 1})
	->Args({1000, 1})
	->Args({10000, 1})
	->Unit(benchmark::kMicrosecond);

// The component alone, asked for the two rules that walk the table: transpose and sort.
void BM_TableRules(benchmark::State& state) {
	Document doc(static_cast<int32>(state.range(0)), state.range(1) != 0);
	InterfacePtr<IActionStateList> list(
		static_cast<IActionStateList*>(CreateObject(kActionStateListBoss, IID_IACTIONSTATELIST)));
	list->AddAction(kNumoUITransposeTableActionID, 0, PMString());
	list->AddAction(kNumoUISortTableActionID, 0, PMString());
	InterfacePtr<IActionComponent> component(
		host::menus::ActionManagerImpl::Get()->BossOf(kNumoUIActionComponentBoss), IID_IACTIONCOMPONENT);
	IActiveContext* context = doc.host.Session()->GetActiveContext();
	for (auto _ : state) {
		component->UpdateActionStates(context, list, kInvalidMousePoint, nullptr);
		benchmark::DoNotOptimize(list->GetNthActionState(0));
	}
}
BENCHMARK(BM_TableRules)
	->ArgNames({"formulas", "merged"})
	->Args({0, 0})
	->Args({0, 1})
	->Args({10000, 1})
	->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
