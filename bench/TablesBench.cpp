// The Tables panel on documents of 100 to 1,000 named tables: opening it, and its rebuild after a rename; and a
// report in the Create Report dialog over 1,000 to 10,000 formulas of one table.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "CmdUtils.h"
#include "DocumentBuilder.h"
#include "ICommand.h"
#include "IPlaceGun.h"
#include "IStringData.h"
#include "InterfacePtr.h"
#include "NumoModelIDs.h"
#include "NumoUIDialogID.h"
#include "NumoUIFormulasPanelID.h"
#include "NumoUIID.h"
#include "NumoUITablesPanelID.h"
#include "SharedDocument.h"
#include "TestHost.h"
#include "UserInterface.h"
#include "treeviews/TreeViewImpl.h"

namespace {

constexpr WidgetID kPanel = kNumoUITablesPanelWidgetID;
constexpr int32 kColumns = 10;

// A host with a document of tables named T1 to Tn, and, when formulas are asked for, a last table Sheet whose cells
// hold that many formulas; the Tables panel shown.
class TablesDocument {
public:
	TablesDocument(int32 tables, int32 formulas) : fTables(tables), fFormulas(formulas) {
		fHost = std::make_unique<testkit::TestHost>();
		if (!fHost->Start()) return;
		fDocument = fHost->NewDocument();
		testkit::DocumentBuilder builder(fDocument);
		const UIDRef story = builder.StoryOf(builder.NewTextFrame("Tables"));
		fHost->AsOneEntry([&] {
			for (int32 t = 1; t <= tables; ++t) {
				const UIDRef table = builder.PlaceTable(story, 1, 1);
				builder.NameTable(table, "T" + std::to_string(t));
				if (t == 1) fFirst = table;
			}
			if (formulas == 0) return;
			const UIDRef sheet = builder.PlaceTable(story, formulas / kColumns, kColumns);
			builder.NameTable(sheet, "Sheet");
			const UIDRef sheetStory = builder.StoryOfTable(sheet);
			for (int32 r = 0; r < formulas / kColumns; ++r)
				for (int32 c = 0; c < kColumns; ++c)
					builder.NewFormula(sheetStory, builder.CellRange(sheet, GridAddress(r, c)).End(),
									   std::to_string(r) + "*" + std::to_string(c + 1));
		});
		fUI = std::make_unique<testkit::UserInterface>(*fHost);
		fUI->ShowPanel(kPanel);
	}
	~TablesDocument() {
		fUI.reset();
		if (fHost) fHost->Quit();
	}

	bool Ready() const { return fUI && fDocument.GetDataBase(); }
	testkit::TestHost& Host() { return *fHost; }
	testkit::UserInterface& UI() { return *fUI; }
	const UIDRef& Document() const { return fDocument; }
	const UIDRef& First() const { return fFirst; }

	// The one document of its size that the benchmarks share, made once.
	using Shared = numobench::SharedDocument<TablesDocument, int32, int32>;
	static TablesDocument& Of(int32 tables, int32 formulas) { return Shared::Of(tables, formulas); }
	static void Drop() { Shared::Drop(); }
	host::ui::TreeViewMgrImpl* List() const { return host::ui::TreeViewOf(fUI->Widget(kPanel, kNumoUITreeViewWidgetID)); }
	void CountRows(benchmark::State& state) const {
		state.counters["tables"] = static_cast<double>(fTables);
		state.counters["rows"] = List() ? List()->GetRowCount() : 0;
	}

private:
	std::unique_ptr<testkit::TestHost> fHost;
	std::unique_ptr<testkit::UserInterface> fUI;
	UIDRef fDocument, fFirst;
	int32 fTables, fFormulas;
};

// The panel closed and shown again: it is made anew, follows the front document and lists its tables.
void BM_OpenTablesPanel(benchmark::State& state) {
	TablesDocument& doc = TablesDocument::Of(static_cast<int32>(state.range(0)), 0);
	if (!doc.Ready()) return state.SkipWithError("no document");
	for (auto _ : state) {
		state.PauseTiming();
		doc.UI().ClosePanel(kPanel);
		state.ResumeTiming();
		doc.UI().ShowPanel(kPanel);
	}
	doc.CountRows(state);
	state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenTablesPanel)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

// The first table renamed by the model's command: the context's broadcast has the panel rebuild its list once.
void BM_RebuildAfterRename(benchmark::State& state) {
	TablesDocument& doc = TablesDocument::Of(static_cast<int32>(state.range(0)), 0);
	if (!doc.Ready()) return state.SkipWithError("no document");
	int32 renames = 0;
	for (auto _ : state) {
		InterfacePtr<ICommand> rename(CmdUtils::CreateCommand(kNumoSetContextNameCmdBoss));
		rename->SetItemList(UIDList(doc.First()));
		InterfacePtr<IStringData>(rename, IID_ISTRINGDATA)->Set(PMString(renames++ % 2 ? "T1" : "First"));
		doc.Host().AsOneEntry([&] { benchmark::DoNotOptimize(CmdUtils::ProcessCommand(rename)); });
	}
	doc.CountRows(state);
	state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_RebuildAfterRename)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

// OK in the Create Report dialog with the table of n formulas ticked: the report is written, a frame made with it
// and loaded into the place gun. Opening the dialog and ticking are not timed.
void BM_Report(benchmark::State& state) {
	TablesDocument& doc = TablesDocument::Of(1, static_cast<int32>(state.range(0)));
	if (!doc.Ready()) return state.SkipWithError("no document");
	constexpr WidgetID kDialog = testkit::UserInterface::kFrontDialog;
	for (auto _ : state) {
		state.PauseTiming();
		doc.UI().OpenDialog(kNumoUIPluginID, kNumoUICreateReportDialogRsrcID);
		// The rows: the document's own context, T1, Sheet.
		doc.UI().ClickRowWidget(kDialog, kNumoUITreeViewWidgetID, 2, kNumoUIReportCheckBoxWidgetID);
		state.ResumeTiming();
		doc.UI().AnswerOpenDialog(testkit::UserAnswer::OK());
		state.PauseTiming();
		InterfacePtr<IPlaceGun> gun(doc.Document(), IID_IPLACEGUN);
		if (!gun || !gun->IsLoaded()) return state.SkipWithError("no report in the place gun");
		state.ResumeTiming();
	}
	state.counters["formulas"] = static_cast<double>(state.range(0));
	state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Report)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) {
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
	benchmark::RunSpecifiedBenchmarks();
	TablesDocument::Drop();
	benchmark::Shutdown();
	return 0;
}
