// The loader refuses a module that is no plug-in of this host, with a message that names the module and the fault,
// and leaves the host unstarted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestHost.h"
#include "runtime/HostRuntime.h"

namespace {

struct RefusedModule {
	const char* name;
	const char* file;  // in the fixtures' folder
	std::string says;  // "{path}" stands for the module's path
};

void PrintTo(const RefusedModule& module, std::ostream* out) { *out << module.name; }

std::string WithPath(std::string text, const std::string& path) {
	if (const std::size_t at = text.find("{path}"); at != std::string::npos) text.replace(at, 6, path);
	return text;
}

class LoaderTest : public ::testing::TestWithParam<RefusedModule> {};

TEST_P(LoaderTest, RefusesTheModuleAndStartsNothing) {
	const std::string path = std::string(NUMO_REFUSED_MODULE_DIR) + "/" + GetParam().file;
	ASSERT_TRUE(std::filesystem::exists(path)) << path;
	{
		host::HostRuntime runtime(host::HostOptions{{path}, std::string(), {}, {}});
		std::string error;
		EXPECT_FALSE(runtime.Start(&error));
		EXPECT_THAT(error, ::testing::StartsWith(WithPath(GetParam().says, path)));
		EXPECT_FALSE(runtime.IsRunning());
		EXPECT_EQ(host::HostContext::Current(), nullptr);
	}
	testkit::TestHost host;
	std::string error;
	EXPECT_TRUE(host.Start(&error)) << "a refused module leaves nothing behind: " << error;
}

INSTANTIATE_TEST_SUITE_P(
	Modules, LoaderTest,
	::testing::Values(
		RefusedModule{"NoEntryPoint", "RefusedNoEntry.so", "plug-in {path} has no entry point HostPlugInEntry"},
		RefusedModule{"WrongVersion", "RefusedWrongVersion.so", "plug-in {path} was built for another version of the host"},
		RefusedModule{"NoDescriptor", "RefusedNoDescriptor.so", "plug-in {path} was built for another version of the host"},
		RefusedModule{"ImplementationTaken", "RefusedClashing.so",
			"implementation 0x9032 (ClashingStream) of clashing is registered already by the host (host::MemoryStream)"},
		// The dynamic loader's own reason follows.
		RefusedModule{"NotAModule", "NotAModule.so", "cannot load plug-in {path}: "}),
	[](const ::testing::TestParamInfo<RefusedModule>& param) { return param.param.name; });

}  // namespace
