// numohost: the headless host. It starts the host with both plug-ins and runs a session as a user would.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "IDocument.h"
#include "TestHost.h"

namespace {

void PrintUsage() {
	std::printf(
		"usage: numohost [--plugins DIR]\n"
		"  Starts the host with the Numora plug-ins and runs its built-in session.\n"
		"  --plugins DIR  load the plug-in modules from DIR\n");
}

}  // namespace

int main(int argc, char** argv) {
	for (int i = 1; i < argc; ++i) {
		if (std::strcmp(argv[i], "--plugins") == 0 && i + 1 < argc) {
			setenv("NUMO_PLUGIN_DIR", argv[++i], 1);
		} else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
			PrintUsage();
			return 0;
		} else {
			std::fprintf(stderr, "numohost: unknown option %s\n", argv[i]);
			PrintUsage();
			return 2;
		}
	}

	testkit::TestHostOptions options;
	options.logFolder.reset();
	testkit::TestHost host(options);
	std::string error;
	if (!host.Start(&error)) {
		std::fprintf(stderr, "numohost: %s\n", error.c_str());
		return 1;
	}
	std::printf("host started; plug-ins loaded:");
	for (const std::string& name : host.Runtime().LoadedModules()) std::printf(" %s", name.c_str());
	std::printf("\n");

	UIDRef document = host.NewDocument("Sample");
	IDocument* front = host.FrontDocument();
	std::printf("new document \"%s\" is in front\n", front ? front->GetName().GetUTF8String().c_str() : "?");
	host.CloseDocument(document);
	std::printf("document closed\n");
	host.Quit();
	if (host.ObjectsLeft() != 0) {
		std::fprintf(stderr, "numohost: %d objects were left alive\n", host.ObjectsLeft());
		return 1;
	}
	std::printf("host quit\n");
	return 0;
}
