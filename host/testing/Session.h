#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "TestHost.h"

// Sessions: plain-text scripts of what a user does and expects to see, one step a line (docs/numohost.md). numohost
// runs them; tests and benchmarks can too.
namespace testkit {

struct SessionOptions {
	// Report a line that fails or cannot be carried out, and go on with the next.
	bool keepGoing = false;
	// The folder that relative file names of the session start from.
	std::string folder = ".";
	// The folder of "@temp/..." names, kept by the caller; empty: one is made when first named and removed when the
	// session ends.
	std::string tempFolder;
	// The folder of "@out/..." names (pictures a session renders); empty: the folder of "@temp/".
	std::string outFolder;
};

struct SessionResult {
	int errors = 0;    // lines that could not be understood or carried out
	int failures = 0;  // checks that failed
	// 0 when all went well, 1 when a check failed, 2 when a line could not be understood or carried out.
	int ExitCode() const { return errors > 0 ? 2 : failures > 0 ? 1 : 0; }
};

// Runs a session's text on a started host. Each step and what the user sees go to out, each error and failed check
// (file:line: why) to err. No line runs when one cannot be understood, unless keepGoing says so.
SessionResult RunSession(TestHost& host, const std::string& text, const std::string& fileName,
						 const SessionOptions& options, std::ostream& out, std::ostream& err);

// The readable names of the windows and widgets that sessions use.
struct SessionWidgetName {
	std::string name;  // "Formulas" for a window, "Formulas.formula" for a widget
	WidgetID window;
	WidgetID widget;   // the window's own for a window
	bool dialog = false;
	std::string about;
};
std::vector<SessionWidgetName> SessionWidgetNames();

}  // namespace testkit
