// The printing example run by numohost as a user runs it: what each print put into its PDF file.
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "AppTestUtils.h"
#include "PdfText.h"

namespace {

TEST(PrintingSessionTest, EachPrintShowsTheCellsAsItsModeSays) {
	apptest::TempFolder out;
	// The single quotes keep a path with spaces one shell argument, and 2>&1 puts the run's error
	// messages into the text that a failed status check reports.
	const std::string command =
		std::string(NUMOHOST) + " --out '" + out.Path() + "' '" + NUMO_EXAMPLES + "/printing.session' 2>&1";
	std::FILE* pipe = ::popen(command.c_str(), "r");
	ASSERT_TRUE(pipe);
	std::string output;
	char buffer[4096];
	// The pipe is read to its end before pclose waits, so a run with much output cannot block on a
	// full pipe.
	for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
	const int status = ::pclose(pipe);
	ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;

	struct Printed {
		const char* file;
		std::vector<std::string> shows;
		std::vector<std::string> lacks;
	};
	// Each text in the two "both" rows is searched for whole, so a result and its formula must
	// stand side by side in that order; finding "$9.00" and "=B3 * C3" apart would not pass.
	const Printed printed[] = {
		{"printed-results.pdf", {"Paper", "$9.00", "$12.00"}, {"=B3"}},
		{"printed-formulas.pdf", {"=B3 * C3", "=B4 * C4"}, {"$9.00", "$12.00"}},
		{"printed-both.pdf", {"$9.00 (=B3 * C3)", "$12.00 (=B4 * C4)"}, {}},
		{"printed-both-again.pdf", {"$9.00 (=B3 * C3)", "$12.00 (=B4 * C4)"}, {}},
	};
	for (const Printed& p : printed) {
		SCOPED_TRACE(p.file);
		const std::string text = testkit::PdfText(out / p.file);
		for (const std::string& shown : p.shows)
			EXPECT_NE(text.find(shown), std::string::npos) << shown << " in\n" << text;
		for (const std::string& hidden : p.lacks)
			EXPECT_EQ(text.find(hidden), std::string::npos) << hidden << " in\n" << text;
	}
	// An input stream does not create its file, so good() is true here only if a print wrote
	// never.pdf.
	EXPECT_FALSE(std::ifstream(out / "never.pdf").good()) << "the cancelled dialogs printed nothing";
}

}  // namespace
