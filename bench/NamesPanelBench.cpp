// The Names panel on documents of 100 to 1,000 names over 10 to 100 contexts: opening the panel, the rebuild after
// one broadcast of the model, and one rename through the Edit Name dialog that rewrites the 1,000 to 10,000 formulas
// that read the name.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "DocumentBuilder.h"
#include "IObserver.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "NumoModelIDs.h"
#include "NumoUIID.h"
#include "NumoUINamesPanelID.h"
#include "SharedDocument.h"
#include "TestHost.h"
#include "UIDNodeID.h"
#include "UserInterface.h"
#include "treeviews/TreeViewImpl.h"

namespace {

constexpr WidgetID kPanel = kNumoUINamesPanelWidgetID;
constexpr WidgetID kTree = kNumoUINamesTreeViewWidgetID;
constexpr int32 kNamesPerContext = 10;
constexpr int32 kFormulasPerName = 10;
constexpr int32 kColumns = 10;

// A host with a document of n names, ten in each context (the document's own and named tables), the last table
// holding 10 n formulas that all read the global name Rate; the Names panel shown.
class NamesDocument {
public:
	explicit NamesDocument(int32 names) : fNames(names) {
		fHost = std::make_unique<testkit::TestHost>();
		if (!fHost->Start()) return;
		fDocument = fHost->NewDocument();
		testkit::DocumentBuilder builder(fDocument);
		const UIDRef story = builder.StoryOf(builder.NewTextFrame("Names"));
		const int32 formulas = names * kFormulasPerName;
		fHost->AsOneEntry([&] {
			// The document's own context and named tables, the last of them the sheet of formulas.
			const UIDRef global(fDocument.GetDataBase(), UID(1));
			fRate = builder.AddName(global, "Rate", "0.5", "read by every formula");
			for (int32 j = 1; j < kNamesPerContext; ++j)
				builder.AddName(global, "Global_" + std::to_string(j), std::to_string(j));
			const int32 tables = names / kNamesPerContext - 1;
			for (int32 t = 1; t <= tables; ++t) {
				const UIDRef table = t < tables ? builder.PlaceTable(story, 1, 1)
												: builder.PlaceTable(story, formulas / kColumns, kColumns);
				builder.NameTable(table, "T" + std::to_string(t));
				for (int32 j = 0; j < kNamesPerContext; ++j)
					builder.AddName(table, "T" + std::to_string(t) + "_" + std::to_string(j),
									"Rate*" + std::to_string(j));
				if (t < tables) continue;
				const UIDRef sheetStory = builder.StoryOfTable(table);
				for (int32 r = 0; r < formulas / kColumns; ++r)
					for (int32 c = 0; c < kColumns; ++c)
						builder.NewFormula(sheetStory, builder.CellRange(table, GridAddress(r, c)).End(),
										   "Rate*" + std::to_string(c + 1));
			}
		});
		fUI = std::make_unique<testkit::UserInterface>(*fHost);
		fUI->ShowPanel(kPanel);
	}
	~NamesDocument() {
		fUI.reset();
		if (fHost) fHost->Quit();
	}

	bool Ready() const { return fUI && fDocument.GetDataBase(); }
	testkit::TestHost& Host() { return *fHost; }
	testkit::UserInterface& UI() { return *fUI; }
	const UIDRef& Document() const { return fDocument; }
	int32 Names() const { return fNames; }
	// The row of Rate, by whatever name it goes now.
	int32 renames = 0;  // Rate goes by Factor after an odd number
	int32 RateRow() const { return Tree() ? Tree()->GetRowOfNode(UIDNodeID::Create(fRate)) : -1; }

	// The one document of its size that the benchmarks share, made once.
	using Shared = numobench::SharedDocument<NamesDocument, int32>;
	static NamesDocument& Of(int32 names) { return Shared::Of(names); }
	static void Drop() { Shared::Drop(); }

	// Every context expanded: the root's children that have children, at once.
	void ExpandAll() {
		if (host::ui::TreeViewMgrImpl* tree = Tree()) tree->ExpandNode(UIDNodeID::Create(kInvalidUID), kTrue);
	}
	host::ui::TreeViewMgrImpl* Tree() const { return host::ui::TreeViewOf(fUI->Widget(kPanel, kTree)); }
	void CountRows(benchmark::State& state) const {
		host::ui::TreeViewMgrImpl* tree = Tree();
		state.counters["names"] = static_cast<double>(fNames);
		state.counters["rows"] = tree ? tree->GetRowCount() : 0;
		state.counters["row widgets"] = tree ? tree->CountRowWidgets() : 0;
	}

private:
	std::unique_ptr<testkit::TestHost> fHost;
	std::unique_ptr<testkit::UserInterface> fUI;
	UIDRef fDocument;
	int32 fNames;
	UID fRate = kInvalidUID;
};

// The panel closed and shown again: it is made anew, follows the front document and builds its tree.
void BM_OpenPanel(benchmark::State& state) {
	NamesDocument& doc = NamesDocument::Of(static_cast<int32>(state.range(0)));
	if (!doc.Ready()) return state.SkipWithError("no document");
	for (auto _ : state) {
		state.PauseTiming();
		doc.UI().ClosePanel(kPanel);
		state.ResumeTiming();
		doc.UI().ShowPanel(kPanel);
	}
	doc.CountRows(state);
}

// The model tells a name table changed, every context expanded: the panel reads the sorted list again and rebuilds
// the tree from its root, and the document's formulas are evaluated again, as for an added or deleted name.
void BM_RebuildAfterBroadcast(benchmark::State& state) {
	NamesDocument& doc = NamesDocument::Of(static_cast<int32>(state.range(0)));
	if (!doc.Ready()) return state.SkipWithError("no document");
	doc.ExpandAll();
	InterfacePtr<ISubject> subject(doc.Document(), IID_ISUBJECT);
	for (auto _ : state)
		doc.Host().AsOneEntry([&] { subject->Change(kNumoNameChangedMessage, IID_INUMONAMETABLE, nullptr); });
	doc.CountRows(state);
}

// The panel's own share of a broadcast that a name table changed: its widget observer reads the sorted list again
// and rebuilds the tree from its root, every context expanded.
void BM_PanelRebuild(benchmark::State& state) {
	NamesDocument& doc = NamesDocument::Of(static_cast<int32>(state.range(0)));
	if (!doc.Ready()) return state.SkipWithError("no document");
	doc.ExpandAll();
	InterfacePtr<ISubject> subject(doc.Document(), IID_ISUBJECT);
	InterfacePtr<IObserver> observer(doc.UI().Panel(kPanel), IID_INUMOUINAMESPANELWIDGETOBSERVER);
	if (!observer) return state.SkipWithError("no widget observer on the panel");
	for (auto _ : state)
		doc.Host().AsOneEntry([&] { observer->Update(kNumoNameChangedMessage, subject, IID_INUMONAMETABLE, nullptr); });
	doc.CountRows(state);
}

// Rate renamed through the Edit Name dialog, a double-click on its row, with Yes to the question: the model rewrites
// the 10 n formulas that read it and evaluates them, and the panel rebuilds.
void BM_RenameWithRewrite(benchmark::State& state) {
	NamesDocument& doc = NamesDocument::Of(static_cast<int32>(state.range(0)));
	if (!doc.Ready()) return state.SkipWithError("no document");
	doc.ExpandAll();
	for (auto _ : state) {
		state.PauseTiming();
		const std::string name = doc.renames++ % 2 ? "Rate" : "Factor";
		doc.UI().AnswerNext(testkit::UserAnswer().SetText(kNumoUIEditNameNameEditBoxWidgetID, name).PressOK());
		doc.UI().AnswerNext(testkit::UserAnswer::Yes());
		const int32 row = doc.RateRow();
		doc.UI().ClickRow(kPanel, kTree, row);
		state.ResumeTiming();
		doc.UI().DoubleClickRow(kPanel, kTree, row);
	}
	if (doc.UI().PendingAnswers() != 0) state.SkipWithError("the dialog or its question did not come up");
	state.counters["formulas"] = static_cast<double>(state.range(0) * kFormulasPerName);
	doc.CountRows(state);
	doc.UI().ClearRecords();
}

// By size, so that each document is made once.
#define NUMO_NAMES_BENCHMARKS(size)                                                \
	BENCHMARK(BM_OpenPanel)->Arg(size)->Unit(benchmark::kMillisecond);             \
	BENCHMARK(BM_PanelRebuild)->Arg(size)->Unit(benchmark::kMillisecond);          \
	BENCHMARK(BM_RebuildAfterBroadcast)->Arg(size)->Unit(benchmark::kMillisecond); \
	BENCHMARK(BM_RenameWithRewrite)->Arg(size)->Unit(benchmark::kMillisecond)
NUMO_NAMES_BENCHMARKS(100);
NUMO_NAMES_BENCHMARKS(1000);

}  // namespace

int main(int argc, char** argv) {
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
	benchmark::RunSpecifiedBenchmarks();
	NamesDocument::Drop();
	benchmark::Shutdown();
	return 0;
}
