// numohost as a user starts it: its options, its exit status and its messages.
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "AppTestUtils.h"

namespace {

using apptest::TempFolder;
using apptest::WriteFile;

struct Result {
	int status = -1;
	std::string output;  // standard output and standard error together
};

Result Numohost(const std::string& arguments) {
	Result result;
	const std::string command = std::string(NUMOHOST) + " " + arguments + " 2>&1";
	std::FILE* pipe = ::popen(command.c_str(), "r");
	if (!pipe) return result;
	char buffer[4096];
	for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
	const int status = ::pclose(pipe);
	result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	return result;
}

struct Invocation {
	std::string name;
	std::string arguments;
	std::string session;  // written to a file that the arguments name as {session}
	int status;
	std::string says;
};

// Test listings name a case by its name rather than its bytes.
void PrintTo(const Invocation& c, std::ostream* os) { *os << c.name; }

class NumohostTest : public ::testing::TestWithParam<Invocation> {};

TEST_P(NumohostTest, ExitsAndSays) {
	const Invocation& c = GetParam();
	TempFolder folder;
	std::string arguments = c.arguments;
	if (const std::size_t at = arguments.find("{session}"); at != std::string::npos) {
		WriteFile(folder / "s.session", c.session);
		arguments.replace(at, 9, folder / "s.session");
	}
	const Result result = Numohost(arguments);
	EXPECT_EQ(result.status, c.status) << result.output;
	EXPECT_NE(result.output.find(c.says), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(
	Runs, NumohostTest,
	::testing::Values(
		Invocation{"Help", "--help", "", 0, "usage: numohost [options] [SESSION-FILE]"},
		Invocation{"Widgets", "--widgets", "", 0, "Formulas.formula             0x14F707  the formula being edited"},
		Invocation{"UnknownOption", "--fast", "", 2, "numohost: unknown option --fast"},
		Invocation{"PluginsWithoutFolder", "--plugins", "", 2, "numohost: --plugins needs the folder of the plug-in modules"},
		Invocation{"TwoSessions", "a.session b.session", "", 2, "one session at a time, not also b.session"},
		Invocation{"MissingSession", "/nonexistent/s.session", "", 2, "/nonexistent/s.session: the session file cannot be read"},
		Invocation{"NoPlugins", "--plugins /nonexistent {session}", "new\n", 1,
			"numohost: the host cannot start: cannot load plug-in /nonexistent/NumoModel.so"},
		Invocation{"Passes", "{session}", "new\nframe F \"hello\"\nexpect story F \"hello\"\n", 0, "the session ran to its end"},
		Invocation{"CheckFails", "{session}", "new\nframe F \"hello\"\nexpect story F \"bye\"\n", 1,
			"s.session:3: expected the text of F\n  expected: \"bye\"\n  actual:   \"hello\""},
		Invocation{"LineNotUnderstood", "{session}", "new\nframe\n", 2, "s.session:2: missing the frame's name"},
		Invocation{"KeepGoing", "--keep-going {session}", "new\ncell X.A1 \"1\"\nframe F \"went on\"\nexpect story F \"went on\"\n",
			2, "ok: the text of F is \"went on\""}),
	[](const ::testing::TestParamInfo<Invocation>& param) { return param.param.name; });

// Inputs that would take the machine down or give nothing to act on: each gets a clear refusal (exit 2) or a result,
// at once. The document, when there is one, stands beside the session as d.numo.
TEST(NumohostInputsTest, EachInputGetsAClearRefusalOrAResult) {
	std::string doubling = R"({"format": "numora-document", "version": 1, "stories": [{"text": [{"table": {"name": "T",
		"rows": 1, "columns": 40, "cells": [["ab")";
	for (int i = 1; i < 40; ++i) {
		const std::string before = i <= 26 ? std::string(1, static_cast<char>('A' + i - 1))
										   : "A" + std::string(1, static_cast<char>('A' + i - 27));
		doubling += R"(, {"formula": ")" + before + "1&" + before + R"(1"})";
	}
	doubling += "]]}}]}]}";
	const struct {
		const char* name;
		std::string document;
		std::string session;
		int status;
		std::string says;
	} cases[] = {
		{"texts that double", doubling, "open d.numo\nexpect cell T.AN1 \"The text is longer than 32767 characters, the most a result holds\"\n",
		 0, "the session ran to its end"},
		{"a member twice", R"({"format": "numora-document", "version": 1, "version": 1})", "open d.numo\n", 2,
		 "d.numo: line 1, column 45: the member \"version\" is given twice"},
		{"a number beyond range", R"({"format": "numora-document", "version": 1e400})", "open d.numo\n", 2,
		 "d.numo: line 1, column 42: the member \"version\" holds the number 1e400"},
		{"one cell merged", "", "new\nframe F\ntable T 2x2 in F\nmerge T.A1:A1\n", 2,
		 "s.session:4: the cells T.A1:A1 cannot be merged: they are one cell already"},
		{"a session too large", "", "#" + std::string(std::size_t{16} << 20, ' ') + "\n", 2,
		 "s.session: the session file is larger than 16 MB, the most a session may be"},
	};
	for (const auto& c : cases) {
		SCOPED_TRACE(c.name);
		TempFolder folder;
		WriteFile(folder / "s.session", c.session);
		if (!c.document.empty()) WriteFile(folder / "d.numo", c.document);
		const Result result = Numohost(folder / "s.session");
		EXPECT_EQ(result.status, c.status) << result.output;
		EXPECT_NE(result.output.find(c.says), std::string::npos) << result.output;
	}
}

// Stopped by SIGINT or SIGTERM in the middle of a run, numohost leaves no folder of its own behind and ends by the
// signal. The session file is a pipe that no one writes, so the run waits at reading it with its folder made.
TEST(NumohostSignalTest, AnInterruptedOrTerminatedRunRemovesItsFolder) {
	for (const int signal : {SIGINT, SIGTERM}) {
		TempFolder folder;
		const std::string temp = folder / "tmp";
		ASSERT_EQ(::mkdir(temp.c_str(), 0700), 0);
		ASSERT_EQ(::mkfifo((folder / "s.session").c_str(), 0600), 0);
		const std::string tmpdir = "TMPDIR=" + temp;
		std::vector<char*> environment{const_cast<char*>(tmpdir.c_str())};
		for (char** variable = environ; *variable; ++variable)
			if (std::string(*variable).rfind("TMPDIR=", 0) != 0) environment.push_back(*variable);
		environment.push_back(nullptr);
		const std::string session = folder / "s.session";
		char* arguments[] = {const_cast<char*>(NUMOHOST), const_cast<char*>(session.c_str()), nullptr};
		pid_t pid = 0;
		ASSERT_EQ(::posix_spawn(&pid, NUMOHOST, nullptr, nullptr, arguments, environment.data()), 0);

		// Waits for the run's folder, at most half a minute.
		bool made = false;
		for (int i = 0; i < 3000 && !made; ++i) {
			made = std::filesystem::directory_iterator(temp) != std::filesystem::directory_iterator();
			if (!made) std::this_thread::sleep_for(std::chrono::milliseconds(10));
		}
		EXPECT_TRUE(made) << "numohost made no folder of its own";
		ASSERT_EQ(::kill(pid, signal), 0);
		int status = 0;
		ASSERT_EQ(::waitpid(pid, &status, 0), pid);
		EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "signal " << signal << ", status " << status;
		EXPECT_TRUE(std::filesystem::is_empty(temp)) << "signal " << signal << " left the run's folder";
	}
}

}  // namespace
