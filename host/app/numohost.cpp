// numohost: the headless host. It starts the host with both plug-ins and runs a session as a user would: the one in
// the file it is given, or the built-in demonstration on its sample document.
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "Session.h"
#include "TestHost.h"

extern const unsigned char kDemoSession[];
extern const std::size_t kDemoSessionSize;
extern const unsigned char kDemoDocument[];
extern const std::size_t kDemoDocumentSize;

namespace {

// The demonstration opens its sample under this name, in a folder of its own.
constexpr const char* kDemoDocumentName = "priced-table.numo";

// A session is a script of what a user does; a larger file (or an endless one, such as /dev/zero) is refused before
// it takes the machine's memory.
constexpr std::size_t kMaxSessionBytes = std::size_t{16} << 20;

void PrintUsage(std::FILE* to) {
	std::fprintf(to,
				 "usage: numohost [options] [SESSION-FILE]\n"
				 "  Starts the host with the Numora plug-ins and runs the session in SESSION-FILE, printing each\n"
				 "  step and what the user sees. Without a file it runs the built-in demonstration.\n"
				 "options:\n"
				 "  --keep-going   report a line that fails or cannot be carried out, and go on\n"
				 "  --widgets      list the names of the windows and widgets that sessions use\n"
				 "  --plugins DIR  load the plug-in modules from DIR\n"
				 "  --out DIR      the folder of @out/ names: the pictures the session renders\n"
				 "  --help         this text\n"
				 "exit status: 0 all went well, 1 a check failed or the host cannot start,\n"
				 "             2 a line could not be understood or carried out\n");
}

void PrintWidgets() {
	for (const testkit::SessionWidgetName& name : testkit::SessionWidgetNames()) {
		const bool window = name.widget == name.window;
		std::printf("%-28s 0x%06X  %s%s\n", name.name.c_str(), name.widget.Get(),
					window ? (name.dialog ? "dialog: " : "panel: ") : "", name.about.c_str());
	}
}

// The run's own folder: the session's "@temp" and the demonstration's sample document. It goes when the run ends,
// also when the run is interrupted (SIGINT) or terminated (SIGTERM).
class RunFolder {
public:
	RunFolder() = default;
	RunFolder(const RunFolder&) = delete;
	RunFolder& operator=(const RunFolder&) = delete;
	~RunFolder() { Remove(fPath); }

	bool Make() {
		// The signals wait from before the folder is made, so none can end the run between the two.
		sigset_t signals;
		sigemptyset(&signals);
		sigaddset(&signals, SIGINT);
		sigaddset(&signals, SIGTERM);
		pthread_sigmask(SIG_BLOCK, &signals, nullptr);
		std::string pattern = (std::filesystem::temp_directory_path() / "numohost-XXXXXX").string();
		if (!mkdtemp(pattern.data())) return false;
		fPath = pattern;
		RemoveOnSignals(signals);
		return true;
	}
	const std::string& Path() const { return fPath; }

private:
	static void Remove(const std::string& path) {
		if (path.empty()) return;
		// The session may be adding a file while the folder goes.
		std::error_code ec;
		for (int attempt = 0; attempt < 3 && std::filesystem::exists(path, ec); ++attempt)
			std::filesystem::remove_all(path, ec);
	}

	// The two signals wait for a thread of their own, which removes the folder and then ends the process by the
	// same signal, so whoever started the run learns how it ended.
	void RemoveOnSignals(sigset_t signals) const {
		std::thread([signals, path = fPath] {
			int signal = 0;
			if (sigwait(&signals, &signal) != 0) return;
			Remove(path);
			std::signal(signal, SIG_DFL);
			pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
			std::raise(signal);
		}).detach();
	}

	std::string fPath;
};

int Run(int argc, char** argv) {
	testkit::SessionOptions options;
	std::string sessionFile;
	for (int i = 1; i < argc; ++i) {
		const char* arg = argv[i];
		if (std::strcmp(arg, "--plugins") == 0) {
			if (i + 1 == argc) {
				std::fprintf(stderr, "numohost: --plugins needs the folder of the plug-in modules\n");
				PrintUsage(stderr);
				return 2;
			}
			setenv("NUMO_PLUGIN_DIR", argv[++i], 1);
		} else if (std::strcmp(arg, "--out") == 0) {
			if (i + 1 == argc) {
				std::fprintf(stderr, "numohost: --out needs the folder for the pictures the session renders\n");
				PrintUsage(stderr);
				return 2;
			}
			options.outFolder = argv[++i];
		} else if (std::strcmp(arg, "--keep-going") == 0) {
			options.keepGoing = true;
		} else if (std::strcmp(arg, "--widgets") == 0) {
			PrintWidgets();
			return 0;
		} else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
			PrintUsage(stdout);
			return 0;
		} else if (arg[0] == '-' || !sessionFile.empty()) {
			std::fprintf(stderr, "numohost: %s %s\n", arg[0] == '-' ? "unknown option" : "one session at a time, not also",
						 arg);
			PrintUsage(stderr);
			return 2;
		} else {
			sessionFile = arg;
		}
	}

	RunFolder folder;
	if (!folder.Make()) {
		std::fprintf(stderr, "numohost: no folder for the run's own files can be made\n");
		return 1;
	}
	options.tempFolder = folder.Path();

	std::string text, name;
	if (!sessionFile.empty()) {
		std::ifstream in(sessionFile, std::ios::binary);
		if (!in || std::filesystem::is_directory(sessionFile)) {
			std::fprintf(stderr, "numohost: %s: the session file cannot be read\n", sessionFile.c_str());
			return 2;
		}
		char buffer[65536];
		while (text.size() <= kMaxSessionBytes && in.read(buffer, sizeof buffer).gcount() > 0)
			text.append(buffer, static_cast<std::size_t>(in.gcount()));
		if (text.size() > kMaxSessionBytes) {
			std::fprintf(stderr, "numohost: %s: the session file is larger than %zu MB, the most a session may be\n",
						 sessionFile.c_str(), kMaxSessionBytes >> 20);
			return 2;
		}
		if (in.bad()) {
			std::fprintf(stderr, "numohost: %s: the session file cannot be read\n", sessionFile.c_str());
			return 2;
		}
		name = sessionFile;
		options.folder = std::filesystem::path(sessionFile).parent_path().string();
	} else {
		std::ofstream(folder.Path() + "/" + kDemoDocumentName, std::ios::binary)
			.write(reinterpret_cast<const char*>(kDemoDocument), static_cast<std::streamsize>(kDemoDocumentSize));
		text.assign(reinterpret_cast<const char*>(kDemoSession), kDemoSessionSize);
		name = "demo.session";
		options.folder = folder.Path();
	}

	testkit::TestHost host;
	std::string error;
	if (!host.Start(&error)) {
		std::fprintf(stderr, "numohost: the host cannot start: %s\n", error.c_str());
		return 1;
	}
	std::cout << "host started; plug-ins loaded:";
	for (const std::string& module : host.Runtime().LoadedModules()) std::cout << " " << module;
	std::cout << "\n";
	if (sessionFile.empty()) std::cout << "the built-in demonstration, on its sample document " << kDemoDocumentName << "\n";

	const testkit::SessionResult result = testkit::RunSession(host, text, name, options, std::cout, std::cerr);
	host.Quit();
	std::cout.flush();
	if (host.ObjectsLeft() != 0) {
		std::fprintf(stderr, "numohost: %d objects were left alive when the host quit\n", host.ObjectsLeft());
		return result.ExitCode() == 0 ? 1 : result.ExitCode();
	}
	if (result.ExitCode() == 0) std::cout << "the session ran to its end; host quit\n";
	return result.ExitCode();
}

}  // namespace

int main(int argc, char** argv) {
	try {
		return Run(argc, argv);
	} catch (const std::exception& e) {
		std::fprintf(stderr, "numohost: the host failed: %s\n", e.what());
	} catch (...) {
		std::fprintf(stderr, "numohost: the host failed\n");
	}
	return 1;
}
