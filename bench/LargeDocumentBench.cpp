// Documents of 1,000 to 100,000 formulas in three shapes (LargeDocument.h): opening each in the host and as a whole
// numohost process that shows every result (with its peak memory); a commit in the Formulas panel that every formula
// follows and one that none follows; the panel's list rebuilt with a row selected; a keystroke's live result; and
// the format of a 320 x 320 selected area read through the plug-in's table suite.
//
// `largedocument_bench --write FOLDER` writes the documents, their sessions and CSV files of the same formulas for
// the spreadsheets they are compared with (bench/compare-with-peers.sh), and runs nothing.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "AttributeBossList.h"
#include "DocumentBuilder.h"
#include "IDocumentCommands.h"
#include "INumoContextMgr.h"
#include "INumoUISelectionSuite.h"
#include "ISelectionManager.h"
#include "ISubject.h"
#include "ITableModel.h"
#include "InterfacePtr.h"
#include "LargeDocument.h"
#include "NumoModelIDs.h"
#include "NumoUIFormulasPanelID.h"
#include "SharedDocument.h"
#include "TestHost.h"
#include "UserInterface.h"
#include "UserSelection.h"
#include "UtilsBoss.h"

extern char** environ;

namespace {

using numobench::LargeDocument;
using numobench::Place;
using numobench::Shape;

std::string TempFolder() {
	std::string pattern = (std::filesystem::temp_directory_path() / "numo-large-XXXXXX").string();
	return mkdtemp(pattern.data()) ? pattern : std::string();
}

double HeapMB() {
	const struct mallinfo2 info = mallinfo2();
	return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

Shape ShapeOf(int64_t arg) { return static_cast<Shape>(arg); }

// A started host and a folder with one document file.
class Files {
public:
	Files() : fFolder(TempFolder()) {}
	~Files() {
		std::error_code ec;
		std::filesystem::remove_all(fFolder, ec);
	}
	std::string Write(const std::string& name, const std::string& text) const {
		const std::string path = fFolder + "/" + name;
		std::ofstream(path) << text;
		return path;
	}
	const std::string& Folder() const { return fFolder; }

private:
	std::string fFolder;
};

UIDRef OpenFile(const std::string& path) {
	UIDRef document;
	Utils<IDocumentCommands> commands;
	if (!commands || commands->Open(&document, IDFile(path)) != kSuccess) return UIDRef();
	return document;
}

void CloseFile(const UIDRef& document) {
	if (Utils<IDocumentCommands> commands; commands && document.GetDataBase()) commands->Close(document);
}

// One document of a shape and size opened in a host with the Formulas panel shown, shared by the benchmarks that
// edit it; made again for another shape or size.
class OpenDocument {
public:
	OpenDocument(Shape shape, int formulas) : fContent(shape, formulas) {
		if (!fHost.Start()) return;
		fDocument = OpenFile(fFiles.Write("large.numo", fContent.Json()));
		if (!fDocument.GetDataBase()) return;
		fUI = std::make_unique<testkit::UserInterface>(fHost);
		fSelection = std::make_unique<testkit::UserSelection>(fDocument);
		fUI->ShowPanel(kNumoUIFormulasPanelWidgetID);
	}
	~OpenDocument() {
		fSelection.reset();
		fUI.reset();
		fHost.Quit();
	}

	// The one document of its size that the benchmarks share, made once.
	using Shared = numobench::SharedDocument<OpenDocument, Shape, int>;
	static OpenDocument& Of(Shape shape, int formulas) { return Shared::Of(shape, formulas); }
	static void Drop() { Shared::Drop(); }

	bool Ready() const { return fUI != nullptr; }
	const LargeDocument& Content() const { return fContent; }
	testkit::TestHost& Host() { return fHost; }
	testkit::UserInterface& UI() { return *fUI; }
	testkit::UserSelection& Selection() { return *fSelection; }
	const UIDRef& Document() const { return fDocument; }

	UIDRef Table(int table) const {
		InterfacePtr<INumoContextMgr> contexts(fDocument, IID_INUMOCONTEXTMGR);
		return contexts ? contexts->FindContext(WideString(LargeDocument::TableName(table).c_str())) : UIDRef();
	}
	// The user picks the cell and clicks into the Formulas panel's edit box.
	void StartEditing(const Place& at) {
		fUI->FocusDocument();
		fSelection->SelectCell(Table(at.table), GridAddress(at.row, at.column));
		fUI->Focus(kNumoUIFormulasPanelWidgetID, kNumoUIEditFormulaWidgetID);
	}

private:
	LargeDocument fContent;
	Files fFiles;
	testkit::TestHost fHost;
	UIDRef fDocument;
	std::unique_ptr<testkit::UserInterface> fUI;
	std::unique_ptr<testkit::UserSelection> fSelection;
};

void Count(benchmark::State& state, const LargeDocument& content) {
	state.counters["formulas"] = content.Formulas();
	state.SetLabel(content.ShapeName());
}

// Opening the document file in a running host; closing it again is not counted.
void BM_Open(benchmark::State& state) {
	const LargeDocument content(ShapeOf(state.range(0)), static_cast<int>(state.range(1)));
	OpenDocument::Drop();  // one host at a time
	Files files;
	const std::string path = files.Write("large.numo", content.Json());
	testkit::TestHost host;
	if (!host.Start()) return state.SkipWithError("the host cannot start");
	double documentMB = 0;
	for (auto _ : state) {
		const double before = HeapMB();
		const UIDRef document = OpenFile(path);
		if (!document.GetDataBase()) return state.SkipWithError("the document cannot be opened");
		state.PauseTiming();
		documentMB = HeapMB() - before;
		CloseFile(document);
		state.ResumeTiming();
	}
	Count(state, content);
	state.counters["document_MB"] = documentMB;
	host.Quit();
}

// Runs a program with its output dropped; its wall time and peak memory. Meant for a fresh process: a child made
// by a large process counts that process's pages as its own until it runs its program.
bool RunMeasured(char* const argv[], double* seconds, double* peakMB) {
	const auto start = std::chrono::steady_clock::now();
	posix_spawn_file_actions_t actions;
	posix_spawn_file_actions_init(&actions);
	posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
	pid_t child = 0;
	const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv, environ);
	posix_spawn_file_actions_destroy(&actions);
	if (spawned != 0) return false;
	int status = 0;
	struct rusage usage {};
	if (wait4(child, &status, 0, &usage) != child) return false;
	*seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
	*peakMB = static_cast<double>(usage.ru_maxrss) / 1024.0;
	return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// `--measure PROGRAM ARGS...`: runs the program and prints its seconds and peak megabytes.
int Measure(char* const argv[]) {
	double seconds = 0, peakMB = 0;
	if (!RunMeasured(argv, &seconds, &peakMB)) return 1;
	std::printf("%.6f %.3f\n", seconds, peakMB);
	return 0;
}

// numohost as a user starts it: it opens the document and shows every table (its output is dropped). Reports the
// process's peak memory. It is started through a fresh process of this program, which measures it.
void BM_Process(benchmark::State& state) {
	const LargeDocument content(ShapeOf(state.range(0)), static_cast<int>(state.range(1)));
	Files files;
	files.Write("large.numo", content.Json());
	const std::string session = files.Write("large.session", content.Session("large.numo"));
	const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
	const std::string command = "'" + self + "' --measure '" + NUMO_HOST_PROGRAM + "' '" + session + "'";
	double peakMB = 0;
	for (auto _ : state) {
		FILE* out = popen(command.c_str(), "r");
		double seconds = 0;
		const bool read = out && std::fscanf(out, "%lf %lf", &seconds, &peakMB) == 2;
		if (!out || pclose(out) != 0 || !read) return state.SkipWithError("the session failed");
		state.SetIterationTime(seconds);
	}
	Count(state, content);
	state.counters["peak_rss_MB"] = peakMB;
}

// A changed formula committed with Return in the Formulas panel; the text is typed before, uncounted.
void Commit(benchmark::State& state, Shape shape, const Place& at, const std::string& before,
			const std::string& after) {
	OpenDocument& doc = OpenDocument::Of(shape, static_cast<int>(state.range(0)));
	if (!doc.Ready()) return state.SkipWithError("no document");
	int n = 0;
	for (auto _ : state) {
		state.PauseTiming();
		doc.StartEditing(at);
		doc.UI().SetText(kNumoUIFormulasPanelWidgetID, kNumoUIEditFormulaWidgetID, before + std::to_string(++n % 2 + 2) + after);
		state.ResumeTiming();
		doc.UI().PressKey(testkit::UserInterface::Key::kReturn);
	}
	Count(state, doc.Content());
	state.counters["commits"] = doc.Host().CountCommands(kNumoModifyFormulaCmdBoss);
	doc.Host().ClearCommands();
}

// The chain's first formula: every other formula follows.
void BM_CommitAllFollow(benchmark::State& state) {
	const LargeDocument content(Shape::kChain, static_cast<int>(state.range(0)));
	Commit(state, Shape::kChain, content.Head(), "A1+", "");
}

// A formula of the grid that nothing reads: only it is evaluated and shown again.
void BM_CommitNoneFollow(benchmark::State& state) {
	const LargeDocument content(Shape::kGrid, static_cast<int>(state.range(0)));
	const Place at = content.Unread();
	Commit(state, Shape::kGrid, at, "A" + std::to_string(at.row + 1) + "*", "");
}

// The model tells that the document's formulas changed while a row of the list is selected: the panel rebuilds its
// list, as the regular and the lazy notification each ask.
void BM_ListRebuildRowSelected(benchmark::State& state) {
	OpenDocument& doc = OpenDocument::Of(Shape::kGrid, static_cast<int>(state.range(0)));
	if (!doc.Ready()) return state.SkipWithError("no document");
	doc.UI().SelectRows(kNumoUIFormulasPanelWidgetID, kNumoUITreeViewWidgetID, {doc.Content().Formulas() / 2});
	InterfacePtr<ISubject> subject(doc.Document(), IID_ISUBJECT);
	for (auto _ : state)
		doc.Host().AsOneEntry([&] { subject->Change(kNumoFormulaEvaluatedMessage, IID_INUMOFORMULA, nullptr); });
	Count(state, doc.Content());
}

// One key typed into the edit box and one taken back while a formula is edited: each shows its live result.
void BM_Keystroke(benchmark::State& state) {
	OpenDocument& doc = OpenDocument::Of(Shape::kGrid, static_cast<int>(state.range(0)));
	if (!doc.Ready()) return state.SkipWithError("no document");
	doc.StartEditing(doc.Content().Unread());
	for (auto _ : state) {
		doc.UI().PressChar('1');
		doc.UI().PressKey(testkit::UserInterface::Key::kBackspace);
	}
	state.SetItemsProcessed(state.iterations() * 2);
	Count(state, doc.Content());
}

// A square table of formulas, each reading the cell to its left or above.
std::string SquareTable(int side) {
	std::ostringstream out;
	out << "{\"format\": \"numora-document\", \"version\": 1, \"stories\": [{\"text\": [{\"table\": {\"name\": \"Square\", "
		<< "\"rows\": " << side << ", \"columns\": " << side << ", \"cells\": [";
	for (int r = 0; r < side; ++r) {
		out << (r ? ",\n[" : "\n[");
		for (int c = 0; c < side; ++c) out << (c ? ", " : "") << "{\"formula\": \"" << r << "+" << c << "\"}";
		out << "]";
	}
	out << "]}}]}]}\n";
	return out.str();
}

// The whole table selected: the plug-in's table suite reads the format attributes its cells share. With `mixed`, the
// middle cell has decimal places of its own, so that attribute is read cell by cell.
void BM_TableSuiteFormats(benchmark::State& state) {
	const int side = static_cast<int>(state.range(0));
	const bool mixed = state.range(1) != 0;
	OpenDocument::Drop();  // one host at a time
	Files files;
	testkit::TestHost host;
	if (!host.Start()) return state.SkipWithError("the host cannot start");
	const UIDRef document = OpenFile(files.Write("square.numo", SquareTable(side)));
	UIDRef table;
	{
		// Let go before the host quits, which counts what is still held.
		InterfacePtr<INumoContextMgr> contexts(document, IID_INUMOCONTEXTMGR);
		if (contexts) table = contexts->FindContext(WideString("Square"));
	}
	if (!table.GetDataBase()) return state.SkipWithError("no table");
	if (mixed) {
		testkit::DocumentBuilder builder(document);
		InterfacePtr<ITableModel> model(table, IID_ITABLEMODEL);
		builder.ApplyAttributes(model ? model->GetStoryRef() : UIDRef(), builder.CellRange(table, GridAddress(side / 2, side / 2)),
								testkit::AttributesOf({testkit::NewInt16Attribute(kNumoFormulaDecimalPlacesAttrBoss, 4)}));
	}
	{
		testkit::UserSelection selection(document);
		selection.SelectCells(table, GridArea(0, 0, side, side));
		InterfacePtr<INumoUISelectionSuite> suite(selection.Manager(), IID_INUMOUISELECTIONSUITE);
		if (!suite) return state.SkipWithError("no suite");
		auto attributes = std::make_shared<AttributeBossList>();
		for (auto _ : state) {
			suite->GetFormulaAttributes(attributes);
			benchmark::DoNotOptimize(attributes->CountBosses());
		}
		state.counters["cells"] = side * side;
		state.counters["uniform"] = attributes->CountBosses();
	}
	host.Quit();
}

// Shapes by number, so that a filter can pick them: 0 grid, 1 chain, 2 sum.
void Shapes(benchmark::internal::Benchmark* b) {
	for (int shape = 0; shape < 3; ++shape)
		for (int size : {1000, 10000, 100000}) b->Args({shape, size});
}

}  // namespace

BENCHMARK(BM_Open)->Apply(Shapes)->ArgNames({"shape", "formulas"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Process)->Apply(Shapes)->ArgNames({"shape", "formulas"})->UseManualTime()->Unit(benchmark::kMillisecond);
// By size, so that each document is opened once.
#define NUMO_LARGE_BENCHMARKS(size)                                                                              \
	BENCHMARK(BM_CommitAllFollow)->ArgName("formulas")->Arg(size)->Unit(benchmark::kMillisecond);                \
	BENCHMARK(BM_CommitNoneFollow)->ArgName("formulas")->Arg(size)->Unit(benchmark::kMillisecond);               \
	BENCHMARK(BM_ListRebuildRowSelected)->ArgName("formulas")->Arg(size)->Unit(benchmark::kMillisecond);         \
	BENCHMARK(BM_Keystroke)->ArgName("formulas")->Arg(size)->Unit(benchmark::kMicrosecond)
NUMO_LARGE_BENCHMARKS(1000);
NUMO_LARGE_BENCHMARKS(10000);
NUMO_LARGE_BENCHMARKS(100000);
BENCHMARK(BM_TableSuiteFormats)->ArgNames({"side", "mixed"})->Args({32, 0})->Args({320, 0})->Args({320, 1})->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
	if (argc >= 3 && std::strcmp(argv[1], "--measure") == 0) return Measure(argv + 2);
	if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
		if (numobench::WriteAll(argv[2], {1000, 10000, 100000})) return 0;
		std::fprintf(stderr, "cannot write into %s\n", argv[2]);
		return 1;
	}
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
	benchmark::RunSpecifiedBenchmarks();
	OpenDocument::Drop();
	benchmark::Shutdown();
	return 0;
}
