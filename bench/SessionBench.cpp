// Sessions on a large document: a document of N tables with 100 formulas each is opened, its formulas are edited
// and it is saved, all as session steps; and the same document built step by step and edited. Reports the time, the
// heap the document takes and the process's peak memory, for 10, 30 and 100 tables (1,000 to 10,000 formulas), with
// the growth Google Benchmark fits.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "Session.h"
#include "TestHost.h"

namespace {

constexpr int kRows = 11;
constexpr int kColumns = 10;
constexpr int kFormulasPerTable = (kRows - 1) * kColumns;

std::string Column(int c) { return std::string(1, static_cast<char>('A' + c)); }

// Tables T0 ... in frames of their own: a row of numbers, then rows of formulas that each read the cell above; the
// first formula of each table also reads the table before it.
std::string DocumentText(int tables) {
	std::ostringstream out;
	out << "{\"format\": \"numora-document\", \"version\": 1, \"stories\": [\n";
	for (int t = 0; t < tables; ++t) {
		out << (t ? ",\n" : "") << "{\"text\": [\"Table " << t << "\\r\", {\"table\": {\"name\": \"T" << t
			<< "\", \"rows\": " << kRows << ", \"columns\": " << kColumns << ", \"cells\": [[";
		for (int c = 0; c < kColumns; ++c) out << (c ? ", " : "") << "\"" << c + 1 << "\"";
		out << "]";
		for (int r = 2; r <= kRows; ++r) {
			out << ", [";
			for (int c = 0; c < kColumns; ++c) {
				out << (c ? ", " : "") << "{\"formula\": \"";
				if (r == 2 && c == 0 && t > 0) out << "T" << t - 1 << ".A1 + " << Column(c) << r - 1;
				else out << Column(c) << r - 1 << " + 1";
				out << "\"}";
			}
			out << "]";
		}
		out << "]}}]}";
	}
	out << "\n]}\n";
	return out.str();
}

// Ten formulas changed across the document, and a check of one result.
std::string Edits(int tables) {
	std::ostringstream out;
	for (int i = 0; i < 10; ++i) {
		const int t = (i * 7) % tables;
		out << "cell T" << t << "." << Column(i % kColumns) << 3 + i % 8 << " \"=" << Column(i % kColumns) << 2 + i % 8
			<< " * 2\"\n";
	}
	out << "expect cell T0.A3 \"4\"\n";
	return out.str();
}

class Fixture {
public:
	explicit Fixture(int tables) : Fixture(DocumentText(tables)) {}
	explicit Fixture(const std::string& document) {
		std::string pattern = (std::filesystem::temp_directory_path() / "numo-bench-XXXXXX").string();
		if (mkdtemp(pattern.data())) fFolder = pattern;
		std::ofstream(fFolder + "/large.numo") << document;
		std::string error;
		if (!fHost.Start(&error)) std::fprintf(stderr, "the host cannot start: %s\n", error.c_str());
	}
	~Fixture() {
		fHost.Quit();
		std::error_code ec;
		std::filesystem::remove_all(fFolder, ec);
	}
	// Runs the session; false (with what it said) when it did not pass.
	bool Run(const std::string& session, benchmark::State& state) {
		std::ostringstream out, err;
		testkit::SessionOptions options;
		options.folder = fFolder;
		if (testkit::RunSession(fHost, session, "bench.session", options, out, err).ExitCode() == 0) return true;
		state.SkipWithError(("the session failed: " + err.str()).c_str());
		return false;
	}

private:
	testkit::TestHost fHost;
	std::string fFolder;
};

double HeapMB() {
	const struct mallinfo2 info = mallinfo2();
	return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

double PeakRssMB() {
	struct rusage usage {};
	getrusage(RUSAGE_SELF, &usage);
	return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void Report(benchmark::State& state, int tables, double documentMB) {
	state.SetComplexityN(tables * kFormulasPerTable);
	state.counters["tables"] = tables;
	state.counters["formulas"] = tables * kFormulasPerTable;
	state.counters["document_MB"] = documentMB;
	state.counters["peak_rss_MB"] = PeakRssMB();
}

// The whole session: open, ten edits, save, close.
void BM_Session(benchmark::State& state) {
	const int tables = static_cast<int>(state.range(0));
	Fixture fixture(tables);
	double documentMB = 0;
	for (auto _ : state) {
		const double before = HeapMB();
		if (!fixture.Run("open large.numo\n", state)) break;
		documentMB = HeapMB() - before;
		if (!fixture.Run(Edits(tables) + "save @temp/large.numo\nclose\n", state)) break;
	}
	Report(state, tables, documentMB);
}

// Opening alone.
void BM_Open(benchmark::State& state) {
	const int tables = static_cast<int>(state.range(0));
	Fixture fixture(tables);
	for (auto _ : state) {
		if (!fixture.Run("open large.numo\n", state)) break;
		state.PauseTiming();
		fixture.Run("close\n", state);
		state.ResumeTiming();
	}
	Report(state, tables, 0);
}

// Opens the document with what `setup` adds, then runs one edit a time; the edits change a factor so that each
// changes the formula.
void EditOnce(benchmark::State& state, const std::string& setup, const std::function<std::string(const std::string&)>& edit) {
	const int tables = static_cast<int>(state.range(0));
	Fixture fixture(tables);
	const double before = HeapMB();
	if (!fixture.Run("open large.numo\n" + setup, state)) return;
	const double documentMB = HeapMB() - before;
	int n = 0;
	for (auto _ : state)
		if (!fixture.Run(edit(std::to_string(++n % 5 + 2)), state)) break;
	Report(state, tables, documentMB);
}

// One formula edited in the open document: every other formula of the document follows it.
void BM_EditFormula(benchmark::State& state) {
	EditOnce(state, "", [](const std::string& factor) { return "cell T0.B3 \"=B2 * " + factor + "\"\n"; });
}

// One formula edited as the user does it: in the Formulas panel, which lists every formula of the document.
void BM_EditInFormulasPanel(benchmark::State& state) {
	EditOnce(state, "panel show Formulas\n", [](const std::string& factor) {
		return "select cell T0.C3\nset Formulas.formula \"C2*" + factor + "\"\nkey Return\n";
	});
}

// The same tables made by session steps, row by row, then edited as BM_Session edits them: every formula made
// has the model bring up to date only what reads its cell, so building grows with the document.
void BM_BuildBySteps(benchmark::State& state) {
	const int tables = static_cast<int>(state.range(0));
	std::ostringstream session;
	session << "new Steps\n";
	for (int t = 0; t < tables; ++t) {
		session << "frame F" << t << "\ntable T" << t << " " << kRows << "x" << kColumns << " in F" << t << "\nrow T" << t
				<< " 1";
		for (int c = 0; c < kColumns; ++c) session << " \"" << c + 1 << "\"";
		for (int r = 2; r <= kRows; ++r) {
			session << "\nrow T" << t << " " << r;
			for (int c = 0; c < kColumns; ++c) {
				session << " \"=";
				if (r == 2 && c == 0 && t > 0) session << "T" << t - 1 << ".A1 + ";
				session << Column(c) << r - 1 << "+1\"";
			}
		}
		session << "\n";
	}
	session << Edits(tables);
	Fixture fixture(1);
	double documentMB = 0;
	for (auto _ : state) {
		const double before = HeapMB();
		if (!fixture.Run(session.str(), state)) break;
		documentMB = HeapMB() - before;
		state.PauseTiming();
		fixture.Run("close\n", state);
		state.ResumeTiming();
	}
	Report(state, tables, documentMB);
}

// The page of a document of N stories, each in a frame of its own on the first page, shown as numohost shows it:
// every frame with the name it goes by.
void BM_ShowPageOfFrames(benchmark::State& state) {
	const int frames = static_cast<int>(state.range(0));
	std::ostringstream document;
	document << "{\"format\": \"numora-document\", \"version\": 1, \"stories\": [";
	for (int i = 0; i < frames; ++i) document << (i ? ", " : "") << "{\"text\": \"story " << i << "\"}";
	document << "]}\n";
	Fixture fixture(document.str());
	if (!fixture.Run("open large.numo\n", state)) return;
	for (auto _ : state)
		if (!fixture.Run("show page 1\n", state)) break;
	state.SetComplexityN(frames);
	state.counters["frames"] = frames;
}

}  // namespace

BENCHMARK(BM_ShowPageOfFrames)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_BuildBySteps)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Session)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_Open)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_EditFormula)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_EditInFormulasPanel)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();
