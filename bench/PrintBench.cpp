// Printing a document of 5 to 20 pages into a PDF file, each page a table of 500 formulas (10,000 at 20 pages): as
// the screen shows it, and with each cell showing its result and its formula.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "CreateObject.h"
#include "DocumentBuilder.h"
#include "INumoFormulaPrintData.h"
#include "InterfacePtr.h"
#include "NumoModelIDs.h"
#include "Session.h"
#include "TestHost.h"
#include "drawing/Printing.h"

namespace {

constexpr int32 kRows = 25;
constexpr int32 kFormulaColumns = 20;

// Pages of one frame each, in it a table whose column A holds numbers and whose other columns read them.
struct Document {
	testkit::TestHost host;
	std::string pdf = "/tmp/numo-print-bench-" + std::to_string(::getpid()) + ".pdf";
	explicit Document(int32 pages) {
		host.Start();
		std::ostringstream out, err;
		testkit::RunSession(host, "new\n", "bench", {}, out, err);
		testkit::DocumentBuilder builder(::GetUIDRef(host.FrontDocument()));
		builder.EnsurePages(pages);
		for (int32 page = 0; page < pages; ++page) {
			const UIDRef story = builder.StoryOf(builder.NewTextFrame("", 1, ICreateFrameData::kDefaultCapacity, PMRect(), page));
			std::vector<std::vector<std::string>> numbers(kRows, std::vector<std::string>(kFormulaColumns + 1));
			for (int32 r = 0; r < kRows; ++r) numbers[r][0] = std::to_string(r + page);
			const UIDRef table = builder.PlaceTable(story, kRows, kFormulaColumns + 1, numbers);
			for (int32 r = 0; r < kRows; ++r)
				for (int32 c = 1; c <= kFormulaColumns; ++c)
					builder.NewFormula(story, builder.CellRange(table, GridAddress(r, c)).End(),
									   "A" + std::to_string(r + 1) + "*" + std::to_string(c));
		}
	}
	~Document() {
		std::remove(pdf.c_str());
		host.Quit();
	}
	void Print(benchmark::State& state) {
		IDataBase* db = ::GetDataBase(host.FrontDocument());
		std::string error;
		for (auto _ : state)
			if (!host::drawing::PrintDocument(db, pdf, &error)) state.SkipWithError(error.c_str());
		state.SetComplexityN(state.range(0));
		state.counters["formulas"] = static_cast<double>(state.range(0) * kRows * kFormulaColumns);
	}
};

void BM_PrintAsShown(benchmark::State& state) {
	Document doc(static_cast<int32>(state.range(0)));
	doc.Print(state);
}
BENCHMARK(BM_PrintAsShown)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Complexity();

void BM_PrintResultsWithFormulas(benchmark::State& state) {
	Document doc(static_cast<int32>(state.range(0)));
	InterfacePtr<INumoFormulaPrintData> settings(doc.host.FrontDocument(), IID_INUMOFORMULAPRINTDATA);
	settings->SetPrintFormulas(kTrue);
	settings->SetMode(2);
	doc.Print(state);
}
BENCHMARK(BM_PrintResultsWithFormulas)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
