// Sorting a table of 1,000 to 10,000 rows by two levels while as many formulas in another table read its cells: the
// rows move and every reference follows them.
#include <benchmark/benchmark.h>

#include <sstream>

#include "CmdUtils.h"
#include "IDocument.h"
#include "IGridAreaData.h"
#include "INumoContextMgr.h"
#include "INumoSortData.h"
#include "ITableModel.h"
#include "InterfacePtr.h"
#include "NumoModelIDs.h"
#include "Session.h"
#include "TestHost.h"

namespace {

// The table T of rows x 2, a number and a word in each row, and the table U whose row r reads T's row r.
struct Document {
	testkit::TestHost host;
	UIDRef table;
	explicit Document(int32 rows) {
		host.Start();
		std::string text = "new\nframe F at 36 36 540 700\ntable T " + std::to_string(rows) + "x2 in F\n";
		for (int32 r = 1; r <= rows; ++r)
			text += "row T " + std::to_string(r) + " \"" + std::to_string((r * 7919) % 1000) + "\" \"w" +
					std::to_string((r * 104729) % 97) + "\"\n";
		text += "table U " + std::to_string(rows) + "x1 in F\n";
		for (int32 r = 1; r <= rows; ++r) text += "cell U.A" + std::to_string(r) + " \"=T.A" + std::to_string(r) + "*2\"\n";
		std::ostringstream out, err;
		testkit::RunSession(host, text, "bench", {}, out, err);
		InterfacePtr<INumoContextMgr> contexts(host.FrontDocument(), IID_INUMOCONTEXTMGR);
		table = contexts->FindContext(WideString("T"));
	}
	~Document() { host.Quit(); }
};

void BM_SortTwoLevels(benchmark::State& state) {
	Document doc(static_cast<int32>(state.range(0)));
	InterfacePtr<ITableModel> model(doc.table, IID_ITABLEMODEL);
	int16 order = 0;
	for (auto _ : state) {
		InterfacePtr<ICommand> sort(CmdUtils::CreateCommand(kNumoSortTableCmdBoss));
		InterfacePtr<IGridAreaData>(sort, IID_IGRIDAREADATA)->Set(model->GetBodyArea());
		InterfacePtr<INumoSortData> keys(sort, IID_INUMOSORTDATA);
		keys->AddKey(NumoSortKey{1, order, 1});
		keys->AddKey(NumoSortKey{0, 1, 0});
		sort->SetItemList(UIDList(doc.table));
		doc.host.AsOneEntry([&] { benchmark::DoNotOptimize(CmdUtils::ProcessCommand(sort)); });
		order = static_cast<int16>(1 - order);
	}
	state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SortTwoLevels)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
