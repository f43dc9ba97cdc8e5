#include "PdfText.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

extern char** environ;

namespace testkit {

std::string PdfText(const std::string& pdf) {
	const std::string out = pdf + ".txt";
	// No shell between the paths and the reader: a path is one argument, whatever it holds.
	std::string program = "pdftotext", layout = "-layout", in = pdf, text = out;
	char* argv[] = {program.data(), layout.data(), in.data(), text.data(), nullptr};
	pid_t pid = 0;
	if (posix_spawnp(&pid, "pdftotext", nullptr, nullptr, argv, environ) != 0) return "(pdftotext cannot be run)";
	int status = 0;
	if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
		return "(pdftotext cannot read " + pdf + ")";
	std::ifstream file(out);
	std::stringstream read;
	read << file.rdbuf();
	file.close();
	std::remove(out.c_str());
	return read.str();
}

}  // namespace testkit
