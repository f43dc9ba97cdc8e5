// In a test program, a host that goes away leaving objects alive, when the test did not ask, fails the test.
#include <gtest/gtest.h>

#include "TestHost.h"

namespace {

const bool gInstalled = [] {
	testkit::TestHost::SetLeakReport(
		[](int32 objectsLeft) { ADD_FAILURE() << "the host went away leaving " << objectsLeft << " objects alive"; });
	return true;
}();

}  // namespace
