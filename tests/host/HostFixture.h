#pragma once

#include "HostFakes.h"
#include "HostTest.h"

// A host with both plug-ins and the fakes of the host tests.
class HostFixture : public testkit::HostTest {
protected:
	testkit::TestHostOptions Options() override {
		testkit::TestHostOptions options;
		options.resources = hostfakes::Resources();
		return options;
	}
};
