#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestHost.h"

namespace testkit {

// A test with a started host; it fails when the test leaves objects alive after the host has quit.
class HostTest : public ::testing::Test {
protected:
	virtual TestHostOptions Options() { return {}; }

	void SetUp() override {
		host = std::make_unique<TestHost>(Options());
		std::string error;
		ASSERT_TRUE(host->Start(&error)) << error;
	}

	void TearDown() override {
		host->Quit();
		EXPECT_EQ(host->ObjectsLeft(), 0) << "the test left objects alive";
		host.reset();
	}

	std::unique_ptr<TestHost> host;
};

}  // namespace testkit
