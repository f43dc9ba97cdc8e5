/*
 * Pins the exact text of a log line and what a failed check does to the code around it. The
 * formatter is called directly with a fixed time, while the other tests provoke a real failure in
 * the document observer and read the log back from the host. With or without a writable folder,
 * the failure must cause no redraw.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <regex>

#include "HostTest.h"
#include "IDocument.h"
#include "ISubject.h"
#include "InterfacePtr.h"
#include "NumoCheck.h"

namespace {

// The local-time stamp the log writes for a second, to compare with.
std::string Stamp(long seconds) {
	std::time_t t = seconds;
	std::tm local{};
	localtime_r(&t, &local);
	char buffer[40];
	std::strftime(buffer, sizeof buffer, "%y.%m.%d %X", &local);
	return buffer;
}

}  // namespace

// Microseconds are cut to milliseconds, not rounded: 7000 gives 007 and 999999 gives 999. Of the
// path only what follows the last slash is kept, and a name without a slash stays whole.
TEST(LogLineTest, FormsStampAndFileName) {
	struct Case {
		numo::LogForm form;
		long micros;
		const char* file;
		const char* expectedTail;
	} cases[] = {
		{numo::LogForm::kNil, 7000, "/a/b/NumoUIResponder.cpp", ":007 NumoUIResponder.cpp(12): signalMgr == nil\r\n"},
		{numo::LogForm::kFailed, 999999, "Plain.cpp", ":999 Plain.cpp(12): signalMgr failed\r\n"},
		{numo::LogForm::kNotSuccess, 0, "x/y.cpp", ":000 y.cpp(12): signalMgr != kSuccess\r\n"},
		{numo::LogForm::kFalse, 123456, "/z.cpp", ":123 z.cpp(12): signalMgr == false\r\n"},
	};
	const long seconds = 1798372800;  // a fixed instant
	for (const Case& c : cases) {
		std::string line = numo::FormatLogLine(seconds, c.micros, c.form, c.file, 12, "signalMgr");
		EXPECT_EQ(line, Stamp(seconds) + c.expectedTail);
	}
	// %X depends on the locale, so the helper's own output is checked for the expected shape.
	EXPECT_TRUE(std::regex_match(Stamp(seconds), std::regex(R"(\d\d\.\d\d\.\d\d \d\d:\d\d:\d\d)")));
}

namespace {

// Broadcasting a table change without the command that made it is a failure the document observer logs.
void TriggerOneLoggedFailure(testkit::TestHost& host) {
	UIDRef document = host.NewDocument();
	InterfacePtr<ISubject> subject(document, IID_ISUBJECT);
	subject->Change(kTableChangedMessage, IID_ITABLECHANGE, nullptr);
}

}  // namespace

using LogTest = testkit::HostTest;

TEST_F(LogTest, AFailedCheckAppendsOneLineAfterTheLinesThereAre) {
	host->ClearLog();
	TriggerOneLoggedFailure(*host);
	TriggerOneLoggedFailure(*host);
	std::vector<std::string> lines = host->LogLines();
	ASSERT_EQ(lines.size(), 2u);
	for (const std::string& line : lines) {
		// regex_match must cover the whole line. The \r is part of it because the lines are split
		// at \n alone.
		EXPECT_TRUE(std::regex_match(line, std::regex(R"(\d\d\.\d\d\.\d\d \d\d:\d\d:\d\d:\d{3} NumoUIDocumentObserver\.cpp\(\d+\): changedBy == nil\r)")))
			<< line;
	}
	EXPECT_EQ(host->TotalRedraws(), 0);
}

TEST(LogNoFolderTest, WithoutAFolderNothingIsWrittenAndTheCallerGoesOn) {
	for (std::string folder : {std::string(), std::string("/nonexistent/numora-logs")}) {
		testkit::TestHostOptions options;
		options.logFolder = folder;
		// The folder is an option given before Start, so each case needs a host of its own.
		testkit::TestHost host(options);
		ASSERT_TRUE(host.Start());
		TriggerOneLoggedFailure(host);
		EXPECT_TRUE(host.LogLines().empty());
		EXPECT_EQ(host.TotalRedraws(), 0) << "the same neutral result as when the line is written";
	}
}
